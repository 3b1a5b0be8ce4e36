#pragma once

#include "data/LevelCondition.h"
#include "data/ProfileEnums.h"
#include "platform/core/Geometry.h"

#include <string>
#include <vector>

namespace tg {

// The home screen's rank card and skill bars as plain values, so that the
// screen only shows them.
struct HomeRank {
    // The last rank whose limit the learnt words reach; rank 1 below the first limit.
    static int Of(const std::vector<LevelCondition>& ladder, int learntWords);

    struct Card {
        bool previousVisible = false;
        bool nextVisible = false;
        std::string statusKey; // "MAIN_YOUR_LEVEL" or "MAIN_LEVEL"
        std::string nameKey;
        bool locked = false; // the shown rank still needs words
        int words = 0;       // locked: words missing; unlocked: the rank's limit
        int level = 0;
    };
    static Card CardOf(const std::vector<LevelCondition>& ladder, int userLevel, int visibleLevel, int learntWords);

    // "Level Avatar/Locked|Unlocked/f|m/N".
    static std::string AvatarPath(int level, int userLevel, ProfileEnums::GenderType gender);
    // The emoji an avatar path is drawn from.
    static std::string AvatarEmoji(int level, ProfileEnums::GenderType gender);
    static Color AvatarTint(int level, int userLevel, bool nightMode);

    // The fill of a skill bar; empty when the course has no levels.
    static float SkillFill(int userLevel, int maxLevel);
};

} // namespace tg
