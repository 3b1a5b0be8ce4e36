#include "shell/home/HomeRank.h"

#include <algorithm>
#include <array>

namespace tg {

int HomeRank::Of(const std::vector<LevelCondition>& ladder, int learntWords) {
    int rank = 1;
    for (const LevelCondition& condition : ladder) {
        if (condition.limit > learntWords) break;
        rank = condition.level;
    }
    return rank;
}

HomeRank::Card HomeRank::CardOf(const std::vector<LevelCondition>& ladder, int userLevel, int visibleLevel,
                                int learntWords) {
    Card card;
    card.previousVisible = visibleLevel > 1;
    card.nextVisible = visibleLevel < static_cast<int>(ladder.size());
    card.statusKey = userLevel == visibleLevel ? "MAIN_YOUR_LEVEL" : "MAIN_LEVEL";
    const auto it = std::find_if(ladder.begin(), ladder.end(), [&](const auto& c) { return c.level == visibleLevel; });
    if (it == ladder.end()) return card;
    card.nameKey = it->name;
    card.level = it->level;
    card.locked = learntWords < it->limit;
    card.words = card.locked ? it->limit - learntWords : it->limit;
    return card;
}

std::string HomeRank::AvatarPath(int level, int userLevel, ProfileEnums::GenderType gender) {
    return std::string("Level Avatar") + (userLevel < level ? "/Locked" : "/Unlocked") +
           (gender == ProfileEnums::GenderType::Female ? "/f/" : "/m/") + std::to_string(level);
}

std::string HomeRank::AvatarEmoji(int level, ProfileEnums::GenderType gender) {
    // From the cradle to the doctor's cap, one figure per rank and gender.
    static const std::array<const char*, 10> female{"👶", "👧", "🧒", "👩‍🎒", "👩‍🎓", "👩‍💼", "👩‍✈️", "👩‍🔬", "👩‍🏫", "👩‍⚕️"};
    static const std::array<const char*, 10> male{"👶", "👦", "🧒", "👨‍🎒", "👨‍🎓", "👨‍💼", "👨‍✈️", "👨‍🔬", "👨‍🏫", "👨‍⚕️"};
    const auto& figures = gender == ProfileEnums::GenderType::Female ? female : male;
    return figures[static_cast<std::size_t>(std::clamp(level, 1, 10) - 1)];
}

Color HomeRank::AvatarTint(int level, int userLevel, bool nightMode) {
    if (userLevel < level && !nightMode) return Color::Rgba(51, 47, 59);
    return Color::Rgba(255, 255, 255);
}

float HomeRank::SkillFill(int userLevel, int maxLevel) {
    if (maxLevel <= 0) return 0;
    return static_cast<float>(userLevel) / static_cast<float>(maxLevel);
}

} // namespace tg
