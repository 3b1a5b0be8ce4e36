/*
 * Asks for a leaderboard, pulses dots while waiting and fills a fixed set of rows from the answer.
 * Request clears the panel, starts the dots and sends a numbered query; Answer checks that number
 * and either hides the panel or passes the list to ShowUserTopList. Folding is separate: it
 * switches userTopContent by a flag in the profile, whatever the state of the request.
 */
#include "lessons/UserTopPanel.h"

#include "data/Profile.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TransformTween.h"
#include "platform/services/LocalizationTable.h"
#include "platform/services/NativeTextShaper.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/menus/UserMenu.h"
#include "shell/neighbours/Neighbours.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg {
namespace {

constexpr float DotScale = 1.7f;
constexpr float DotSeconds = 0.4f;

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

void UserTopPanel::Awake() {
    const bool open = Profile::instance().IsShowLessonUserTop();
    SetActive(userTopContent, open);
    UpdateUserTopExpandIcon(open);
    Ref<UserTopPanel> self(this);
    if (header)
        headerHandle_ = header->onClick.Add([self] {
            if (self) self->ToggleUserTop();
        });
}

void UserTopPanel::OnDestroy() {
    // The header may outlive this panel, so the listener is removed by its own handle.
    if (header) header->onClick.Remove(headerHandle_);
}

void UserTopPanel::ToggleUserTop() {
    Profile& profile = Profile::instance();
    // Stored with the profile's next save.
    const bool open = !profile.IsShowLessonUserTop();
    profile.SetShowLessonUserTop(open);
    SetActive(userTopContent, open);
    UpdateUserTopExpandIcon(open);
}

void UserTopPanel::UpdateUserTopExpandIcon(bool isShowUserTop) {
    if (!userTopExpandIcon) return;
    Vector2& scale = userTopExpandIcon->Transform().localScale;
    // A negative y scale turns the icon upside down, so one picture serves both states.
    scale.y = isShowUserTop ? -1.0f : 1.0f;
}

// Clears every state the panel can show but leaves topPanel itself alone. Request and Answer call
// it first and then switch on what they need.
void UserTopPanel::HideUserTopElements() {
    if (header) header->Owner().SetActive(false);
    for (const Ref<Image>& row : userTopList)
        if (row) row->Owner().SetActive(false);
    SetActive(loading, false);
    SetActive(networkError, false);
}

void UserTopPanel::ShowLoading() {
    if (!loading) return;
    // Stops a wave still running; otherwise its last dot could start a further wave beside the new
    // one.
    for (TweenHandle& tween : dotTweens_)
        if (tween) tween->Kill();
    dotTweens_.clear();
    const auto& dots = loading->Children();
    Ref<UserTopPanel> self(this);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        SceneObject& dot = *dots[i];
        // A yoyo of two loops ends where it began.
        dot.Transform().localScale = {1, 1};
        // The delays stagger the dots: the first waits 0.8 s, the second 1.0 s, the third 1.2 s.
        // Each then grows for 0.4 s and shrinks for 0.4 s.
        TweenHandle tween = TransformTween::Scale(dot, {DotScale, DotScale}, DotSeconds)
                                ->SetDelay(0.6f + 0.2f * static_cast<float>(i + 1))
                                ->SetLoops(2, LoopType::Yoyo)
                                ->SetEase(Ease::Linear);
        // The last dot's end starts the next wave while the dots are shown.
        if (i + 1 == dots.size())
            tween->OnComplete([self] {
                // Hiding the loading object is enough to end the cycle: the next wave is not
                // started once it is inactive.
                if (self && self->loading && self->loading->ActiveInHierarchy()) self->ShowLoading();
            });
        dotTweens_.push_back(std::move(tween));
    }
    loading->SetActive(true);
}

void UserTopPanel::ShowNetworkError() { SetActive(networkError, true); }

void UserTopPanel::Request(SkillType skill, int id, bool expire) {
    // An earlier empty answer may have switched the panel off, so it is switched on again here.
    SetActive(topPanel, true);
    HideUserTopElements();
    ShowLoading();
    if (expire) Neighbours::InternetManagerExpireUserTopList(skill, id);
    // Numbers the query so that late answers can be told apart: if request 1 is answered after
    // request 2 was sent, 1 no longer equals request_ and the answer is dropped.
    const std::uint64_t request = ++request_;
    Ref<UserTopPanel> self(this);
    Neighbours::InternetManagerUserTopList(
        skill, id,
        [self, request](int, std::vector<UserTop> list) {
            if (self) self->Answer(request, list);
        },
        RequestAmount);
}

void UserTopPanel::Answer(std::uint64_t request, const std::vector<UserTop>& list) {
    // A popup shown again for another lesson, or hidden, waits for nothing.
    if (request != request_ || !Owner().ActiveInHierarchy()) return;
    if (list.empty()) {
        SetActive(topPanel, false);
        return;
    }
    HideUserTopElements();
    ShowUserTopList(list);
}

void UserTopPanel::ShowUserTopList(const std::vector<UserTop>& list) {
    if (header) header->Owner().SetActive(true);
    const std::string& own = Profile::instance().user;
    const std::string& language = LocalizationTable::CurrentLanguage();
    for (std::size_t i = 0; i < userTopList.size(); ++i) {
        const Ref<Image>& row = userTopList[i];
        if (!row) continue;
        // Rows without an entry are hidden: 3 entries leave the fourth row off. Entries beyond the
        // last row are not shown.
        row->Owner().SetActive(i < list.size());
        if (i >= list.size()) continue;
        const UserTop& entry = list[i];
        const bool mine = entry.user == own;
        std::string name = entry.nick;
        if (mine) {
            name = LocalizationManager::GetTranslation("POPUP_YOUR_RESULT");
            // Only the translated label is shaped for right-to-left languages; nick names are
            // passed on as they came. The shaper's flag is true for "fa" alone.
            if (LocalizationManager::IsRightToLeft(language))
                name = NativeTextShaper::ShapeRightToLeft(name, language == "fa");
        }
        row->sprite = mine ? activePanel : normalPanel;
        const Color ink = mine ? activeColor : normalColor;
        // Names and scores are matched to rows by index. Either list may be shorter than the rows
        // or have gaps, so both are tested before use.
        if (i < userTopNameList.size() && userTopNameList[i]) {
            Text& label = *userTopNameList[i];
            // Other learners chose their nick names: never read as markup.
            label.richText = false;
            // The number is the entry's own position, not the row's index, so the learner's row
            // can show a rank far below the others.
            label.text = std::to_string(entry.pos) + ". " + name;
            label.color = ink;
        }
        if (i < userTopScoreList.size() && userTopScoreList[i]) {
            Text& label = *userTopScoreList[i];
            label.text = UserMenu::FormatNumber(entry.exp) + "XP";
            label.color = ink;
        }
    }
}

} // namespace tg
