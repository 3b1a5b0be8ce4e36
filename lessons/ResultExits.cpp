#include "lessons/ResultExits.h"

#include "shell/frame/BackButtonManager.h"
#include "shell/menus/UserMenu.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg {

void ResultExits::TopBarBack(std::function<void()> exit) {
    UserMenu* bar = UserMenu::instance.Get();
    if (!bar) return;
    bar->OnBackButtonClick.RemoveAll();
    // The "Back" button raises this event already: a second listener on the
    // button itself would leave twice.
    bar->OnBackButtonClick.Add(std::move(exit));
}

void ResultExits::All(const std::function<void()>& exit, const Ref<ButtonAnimated>& closeButton) {
    if (closeButton) {
        closeButton->onClick.RemoveAll();
        closeButton->onClick.Add(exit);
    }
    TopBarBack(exit);
    BackButtonManager& back = BackButtonManager::instance();
    back.Remove("HintPopup");
    back.Add({"back", exit, BackButtonManager::TapType::Single, 1});
}

} // namespace tg
