/*
 * Counts a skill's word sets in the profile and shows them as numbers, usable buttons and dots.
 * Show does the whole refresh, and a choice in the drop-down goes through SkillChange back into
 * Show, so a new skill takes the same path as the first one. The start buttons lead to
 * ShowStartCard, which uses the skill that Show stored last. Awake hooks the handlers up and
 * OnDestroy takes them off again.
 */
#include "lessons/CustomLessonPopup.h"

#include "lessons/StartCustomPopup.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/Localize.h"
#include "shell/services/RemoteValue.h"
#include "shell/services/UniversalFirebaseApp.h"
#include "shell/widgets/DropDownMenu.h"
#include "shell/widgets/SkillTypeColorChanger.h"

namespace tg {
namespace {

using SkillType = Profile::SkillType;
// Show pairs this array with its dots by index, so both must keep the same order.
constexpr SkillType Skills[] = {SkillType::Learn, SkillType::Listen, SkillType::Write};

// Like the two helpers after it, this skips a reference that is not set, so a layout may leave
// parts out.
void SetCount(const Ref<Text>& label, std::size_t count) {
    if (label) label->text = std::to_string(count);
}

void SetUsable(const Ref<ButtonAnimated>& button, bool usable) {
    if (button) button->interactable(usable);
}

void SetShown(const Ref<SceneObject>& dot, bool shown) {
    if (dot) dot->SetActive(shown);
}

} // namespace

int CustomLessonPopup::OldWordCounter(SkillType skill) {
    return Profile::instance().GetOldWordCounter(skill, DefaultOldWordsPerDay);
}

// The two sizes are simply added. A word in both lists counts twice, which makes no difference to
// a dot that asks for more than zero.
std::size_t CustomLessonPopup::Waiting(SkillType skill) {
    const Profile& profile = Profile::instance();
    return profile.GetMistakesWordIdList(skill, 0).size() + profile.GetOldWordIdList(skill, OldWordCounter(skill)).size();
}

void CustomLessonPopup::Awake() {
    Ref<CustomLessonPopup> self(this);
    // Stores each handler with its button, because Remove in OnDestroy needs the handle that Add
    // returned.
    const auto wire = [&](const Ref<ButtonAnimated>& button, void (CustomLessonPopup::*open)()) {
        if (!button) return;
        wired_.emplace_back(button, button->onClick.Add([self, open] {
            if (self) ((*self).*open)();
        }));
    };
    wire(mistakesStartButton, &CustomLessonPopup::ShowMistakesLessonPopup);
    wire(oldStartButton, &CustomLessonPopup::ShowOldLessonPopup);
    wire(difficultStartButton, &CustomLessonPopup::ShowDifficultLessonPopup);
    wire(favoriteStartButton, &CustomLessonPopup::ShowFavoriteLessonPopup);
    wire(randomStartButton, &CustomLessonPopup::ShowRandomLessonPopup);
    if (skillDropDownMenu)
        skillDropDownMenu->OnChange = [self](const std::string& value) {
            if (self) self->SkillChange(value);
        };
}

void CustomLessonPopup::OnDestroy() {
    for (auto& [button, handle] : wired_)
        if (button) button->onClick.Remove(handle);
    wired_.clear();
    // OnChange holds a single callback, not a list, so it is cleared by assignment.
    if (skillDropDownMenu) skillDropDownMenu->OnChange = nullptr;
}

// Matches by name; an unknown value is logged and leaves the shown skill as it was.
void CustomLessonPopup::SkillChange(const std::string& value) {
    for (SkillType candidate : Skills)
        if (ProfileEnums::SkillName(candidate) == value) {
            Show(candidate);
            return;
        }
    Log::Error("CustomLessonPopup:SkillChange() '" + value + "' names no skill");
}

void CustomLessonPopup::Show(SkillType skillType) {
    Profile& profile = Profile::instance();
    // While the service is not ready, the step list in the profile is left as it is.
    if (UniversalAnalytics::UniversalFirebaseApp::instance().isReady())
        profile.SetReviewStepList(RemoteValue::Read("review_steps").StringValue());
    skill = skillType;
    // Silently: a change event here would show the picker again inside this show.
    if (skillDropDownMenu) skillDropDownMenu->SetValueSilently(ProfileEnums::SkillName(skill));
    if (skillTitle)
        if (const auto key = skillTitleTrnKeyDict.find(skill); key != skillTitleTrnKeyDict.end())
            skillTitle->SetStringParameter("skill", LocalizationManager::GetTranslation(key->second));
    if (skillColors) skillColors->UpdateColor(skill);

    // Each count serves both its label and its button below, so a shown 0 goes with a disabled
    // button. Old words are the exception: their button asks the profile separately.
    const std::size_t mistakes = profile.GetMistakesWordIdList(skill, 0).size();
    const std::size_t difficult = profile.GetDifficultWordIdList(skill, 0).size();
    const std::size_t old = profile.GetOldWordIdList(skill, OldWordCounter(skill)).size();
    const std::size_t favorite = profile.GetFavoriteWordIdList(skill, 0).size();
    const std::size_t random = profile.GetRandomWordIdList(skill, StartCardWords).size();
    SetCount(mistakesCounterLabel, mistakes);
    SetCount(difficultCounterLabel, difficult);
    SetCount(oldCounterLabel, old);
    SetCount(favoriteCounterLabel, favorite);
    SetCount(randomCounterLabel, random);
    SetUsable(mistakesStartButton, mistakes > 0);
    SetUsable(difficultStartButton, difficult > 0);
    // Due words stay trainable once today's reviews are used up.
    SetUsable(oldStartButton, !profile.GetOldWordIdList(skill, -1).empty());
    SetUsable(favoriteStartButton, favorite > 0);
    SetUsable(randomStartButton, random > 0);

    SetShown(mistakesWordsNotification, mistakes > 0);
    SetShown(oldWordsNotification, old > 0);
    const Ref<SceneObject>* dots[] = {&learnNotification, &listenNotification, &writeNotification};
    // Sums over the skills, not just the shown one: with 0, 3 and 2 waiting the total is 5, and
    // the skill button gets its dot although Learn has none.
    std::size_t all = 0;
    for (std::size_t i = 0; i < std::size(Skills); ++i) {
        const std::size_t waiting = Waiting(Skills[i]);
        SetShown(*dots[i], waiting > 0);
        all += waiting;
    }
    SetShown(skillButtonNotification, all > 0);
    SingletonPopup::Show();
}

// The card goes into the picker's own layer, and the picker hides once the card is shown. With no
// layer or Template the picker stays open.
void CustomLessonPopup::ShowStartCard(LessonType type) {
    SceneObject* layer = Owner().Parent();
    if (!layer || !startCustomPrefab) return;
    StartCustomPopup::CreateInstance(startCustomPrefab, *layer).Show(skill, type);
    Hide();
}

} // namespace tg
