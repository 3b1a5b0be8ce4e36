/*
 * Fills the navigation drawer for one scene and connects its buttons to scene changes and popups.
 * Awake decides whether the menu is wanted, picks the live drawer and wires the buttons; enabled_
 * is set only once a drawer is found, and Start and ShowNavigationDrawer return early without it.
 * Start docks the content panel and listens to the top bar, whose event leads to
 * ShowNavigationDrawer, which refreshes the account data and counters before the drawer slides in.
 * Subscriptions to the bar and the scroll view are undone through unsubscribe_ in OnDestroy.
 */
#include "shell/menus/NavigationMenu.h"

#include "data/Profile.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TransformTween.h"
#include "platform/services/AppTask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/frame/SceneLoader.h"
#include "shell/levelmap/LevelMap.h"
#include "shell/menus/NavigationDrawer.h"
#include "shell/menus/SideMenu.h"
#include "shell/menus/UserMenu.h"
#include "data/achievements/AchievementManager.h"
#include "shell/neighbours/Neighbours.h"
#include "shell/services/RemoteValue.h"
#include "shell/services/UniversalFirebaseApp.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg {
namespace {

using SkillType = ProfileEnums::SkillType;
constexpr SkillType Skills[] = {SkillType::Learn, SkillType::Listen, SkillType::Write};
constexpr float SwipeHintRise = 64;

void LoadScene(const char* name) {
    if (SceneLoader::instance) SceneLoader::instance->LoadScene(name, 0);
}

} // namespace

// Only the exact texts "true" and "false" override the learner's setting, and only once the
// services are ready; "True" or an empty text falls through to the setting. With ready services,
// the text "false" and a setting of true, the result is false.
bool NavigationMenu::DrawerWanted(bool servicesReady, const std::string& remoteText, bool learnerSetting) {
    if (servicesReady && remoteText == "true") return true;
    if (servicesReady && remoteText == "false") return false;
    return learnerSetting;
}

void NavigationMenu::Awake() {
    const bool ready = UniversalAnalytics::UniversalFirebaseApp::instance().isReady();
    const std::string remote = ready ? RemoteValue::Read("navigation_menu").StringValue() : std::string();
    if (!DrawerWanted(ready, remote, Profile::instance().effects.showNavigationMenu)) {
        // enabled_ is still false here, so a Start that runs before the object is gone does
        // nothing.
        Destroy(Owner());
        return;
    }
    if (!popupLayer) Log::Error("PopupLayer property of NavigationMenu cannot be null");
    // The scene's own drawer leaves when an earlier one lives on.
    if (NavigationDrawer::instance) navigationDrawer = NavigationDrawer::instance;
    if (!navigationDrawer) {
        // Without a drawer the menu has nothing to show: it stays off.
        Log::Error("NavigationDrawer property of NavigationMenu cannot be null");
        return;
    }
    enabled_ = true;
    using Panel = Neighbours::SyncPanel;
    Ref<NavigationMenu> self(this);
    // Builds the click handler for one panel of the sync popup. The popup layer is checked at the
    // click, since Awake only logs when it is missing.
    const auto sync = [self](Panel panel) {
        return [self, panel] {
            if (self && self->popupLayer) Neighbours::SyncProgressPopup(*self->popupLayer).Show(panel);
        };
    };
    Wire(loginButton, sync(Panel::LoginAccount), true);
    Wire(registerButton, sync(Panel::CreateAccount), true);
    // An empty recoverEmail is what counts as signed out; the header and the account buttons
    // follow when the drawer is next shown.
    Wire(logoutButton, [] {
        Profile::instance().recoverEmail.clear();
        Profile::instance().Save();
    }, true);
    Wire(editButton, sync(Panel::Main), true);
    Wire(homeButton, [] { LoadScene("Main"); }, false);
    // LevelMap::skill is static, so the choice outlasts the scene change; it is set before the
    // load is requested.
    for (auto [button, skill] : {std::pair{learnButton, SkillType::Learn}, std::pair{listenButton, SkillType::Listen},
                                 std::pair{writeButton, SkillType::Write}})
        Wire(button, [skill] {
            LevelMap::skill = skill;
            LoadScene(LevelMap::SceneName);
        }, false);
    Wire(customLessonsButton, [self] {
        if (self && self->popupLayer) Neighbours::CustomLessonPopup(*self->popupLayer).Show(LevelMap::skill);
    }, true);
    Wire(trueFalseButton, [] {
        Neighbours::TrueFalsePrepareWordIdList();
        Neighbours::LoadScene("TrueFalse");
    }, false);
    Wire(dictionaryButton, [self] {
        if (self && self->popupLayer) Neighbours::LessonDictionary(*self->popupLayer).Show(LevelMap::skill);
    }, true);
    Wire(achievementsButton, [] { Neighbours::LoadScene("Achievements"); }, false);
    Wire(notificationsButton, [self] {
        if (self && self->popupLayer) Neighbours::NotificationPopup(*self->popupLayer).Show();
    }, true);
    Wire(pleaseRateButton, [self] {
        if (self && self->popupLayer) SideMenu::ShowPaused(Neighbours::PleaseRatePopup(*self->popupLayer));
    }, true);
    Wire(shareAppsButton, [] {
        Neighbours::InternetManagerShareAppInAdroid();
        if (AchievementSystem::AchievementManager::instance)
            AchievementSystem::AchievementManager::instance->UpdateStep(AchievementSystem::eStepType::ShareApp, 1);
    }, true);
    Wire(crossPromoButton, [self] {
        if (self && self->popupLayer) Neighbours::CrossPromoPopup(*self->popupLayer).Show();
    }, true);
    Wire(sendMessageButton, [self] {
        if (self && self->popupLayer)
            SideMenu::ShowPaused(Neighbours::SendMessagePopup(*self->popupLayer), std::string("General message"));
    }, true);
    Wire(settingsButton, [] { Neighbours::LoadScene("Settings"); }, false);
    Wire(exitButton, [] { AppTask::MoveTaskToBack(); }, true);
    if (navigationDrawer) navigationDrawer->Owner().SetActive(true);
    if (scrollRect) {
        const auto handle = scrollRect->onValueChanged.Add([self](Vector2 position) {
            if (self) self->MenuScroll(position);
        });
        unsubscribe_.push_back([view = scrollRect, handle] {
            if (view) view->onValueChanged.Remove(handle);
        });
    }
}

// Adds a click handler that runs the action first and then, if hide is true, closes the drawer.
// Popups and other actions that stay in the scene pass true, those that load a scene pass false.
// The menu may be gone by the time the action returns, so self is checked after it. A null button
// is skipped, which lets a scene leave entries out.
void NavigationMenu::Wire(const Ref<ButtonAnimated>& button, std::function<void()> action, bool hide) {
    if (!button) return;
    Ref<NavigationMenu> self(this);
    button->onClick.Add([self, action = std::move(action), hide] {
        action();
        if (hide && self) self->HideDrawer();
    });
}

void NavigationMenu::HideDrawer() {
    if (navigationDrawer) navigationDrawer->Hide(true);
}

void NavigationMenu::Start() {
    if (!enabled_) return;
    // The panel lives in the drawer while this scene lives.
    if (content && navigationDrawer && navigationDrawer->container) {
        content->SetParent(navigationDrawer->container.Get());
        content->Transform().Stretch();
    }
    Ref<NavigationMenu> self(this);
    if (Ref<UserMenu> bar = UserMenu::instance) {
        const auto handle = bar->OnNavigationMenu.Add([self] {
            if (self) self->ShowNavigationDrawer();
        });
        unsubscribe_.push_back([bar, handle] {
            if (bar) bar->OnNavigationMenu.Remove(handle);
        });
    }
    if (swipeIcon) {
        swipeIcon->SetActive(showSwipeIcon);
        // Moves the icon by 64 and back, one second each way, without end, which is why OnDestroy
        // kills the tween.
        swipeHint_ = TransformTween::AnchoredMoveY(*swipeIcon, SwipeHintRise, 1);
        swipeHint_->SetRelative()->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
    }
}

void NavigationMenu::OnDestroy() {
    // Each stored closure checks its own target, as the bar or the scroll view may be gone before
    // the menu.
    for (const auto& remove : unsubscribe_)
        if (remove) remove();
    unsubscribe_.clear();
    if (swipeHint_) swipeHint_->Kill();
    // Docked into the kept drawer, the panel would outlive its scene.
    if (content && content->GetScene().Name() != Owner().GetScene().Name()) Destroy(*content);
}

// Turns the swipe hint off for good once the scroll position's y has come down to 0. The flag is
// static, so the menus of later scenes start with the hint hidden too.
void NavigationMenu::MenuScroll(Vector2 position) {
    if (position.y > 0 || !swipeIcon || !swipeIcon->ActiveSelf()) return;
    showSwipeIcon = false;
    swipeIcon->SetActive(false);
}

void NavigationMenu::ShowNavigationDrawer() {
    if (!enabled_) return;
    Profile& profile = Profile::instance();
    const bool signedIn = !profile.recoverEmail.empty();
    // Names and addresses are the learner's own text, never markup.
    if (profileName) profileName->richText = false, profileName->text = profile.nick;
    if (profileEmail) profileEmail->richText = false;
    if (profileEmail) profileEmail->text = profile.recoverEmail;
    if (profileEmailField) profileEmailField->SetActive(signedIn);
    for (const auto& button : {loginButton, registerButton})
        if (button) button->Owner().SetActive(!signedIn);
    for (const auto& button : {logoutButton, editButton})
        if (button) button->Owner().SetActive(signedIn);
    std::size_t mistaken = 0, due = 0;
    for (SkillType skill : Skills) {
        // The sums run over all three skills: mistakes of 2, 0 and 1 with 5 due words in total
        // show "3/5", mistakes first. A word listed under two skills counts twice.
        mistaken += profile.GetMistakesWordIdList(skill, 0).size();
        due += profile.GetOldWordIdList(skill, profile.GetOldWordCounter(skill, 200)).size();
    }
    if (customLessonNotification) customLessonNotification->SetActive(due > 0 || mistaken > 0);
    if (customLessonCounter) customLessonCounter->text = Format::Str("{0}/{1}", mistaken, due);
    if (navigationDrawer) navigationDrawer->Show(true);
}

} // namespace tg
