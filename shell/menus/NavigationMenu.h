#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"

#include <functional>
#include <string>
#include <vector>

namespace tg {

class ButtonAnimated;
class NavigationDrawer;
class ScrollRect;
class Text;

// The drawer's content of one scene: the account header, an entry for every
// screen and popup, and the custom-lesson counter. The drawer itself lives
// across scenes; each scene's menu docks its `content` panel into the live
// drawer's container while the scene lives. Remote configuration
// ("navigation_menu") or the learner's setting decide whether it exists.
class NavigationMenu : public Component {
public:
    Ref<SceneObject> popupLayer;
    Ref<Text> profileName, profileEmail;
    Ref<SceneObject> profileEmailField;
    Ref<ButtonAnimated> loginButton, registerButton, editButton, logoutButton, homeButton, learnButton,
        listenButton, writeButton, customLessonsButton, trueFalseButton, dictionaryButton, achievementsButton,
        notificationsButton, pleaseRateButton, shareAppsButton, crossPromoButton, sendMessageButton, settingsButton,
        exitButton;
    Ref<SceneObject> customLessonNotification;
    Ref<Text> customLessonCounter;
    Ref<NavigationDrawer> navigationDrawer;
    Ref<SceneObject> swipeIcon;
    Ref<ScrollRect> scrollRect;
    Ref<SceneObject> content; // the panel shown in the drawer
    static inline bool showSwipeIcon = true;

    // Whether a drawer exists for this remote text and the learner's setting.
    static bool DrawerWanted(bool servicesReady, const std::string& remoteText, bool learnerSetting);

    void ShowNavigationDrawer();
    void MenuScroll(Vector2 position);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Wire(const Ref<ButtonAnimated>& button, std::function<void()> action, bool hide);
    void HideDrawer();

    bool enabled_ = false;
    std::vector<std::function<void()>> unsubscribe_;
    TweenHandle swipeHint_;
};

} // namespace tg
