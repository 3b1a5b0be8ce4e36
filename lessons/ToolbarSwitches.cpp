/*
 * Adds two listeners to the current side menu and keeps their handles, so that they can be removed
 * later.
 */
#include "lessons/ToolbarSwitches.h"

#include "shell/menus/SideMenu.h"

namespace tg {

void ToolbarSwitches::Follow(Action uppercaseChanged, Action illustrationChanged) {
    // Without this, a second call would overwrite the handles and leave the first pair attached.
    Release();
    toolbar_ = SideMenu::instance;
    if (!toolbar_) return;
    uppercase_ = toolbar_->OnUppecaseChanged.Add(std::move(uppercaseChanged));
    illustration_ = toolbar_->OnIllustrationVisibleChanged.Add(std::move(illustrationChanged));
}

void ToolbarSwitches::Release() {
    // Null once the menu is gone; there is then nothing to remove from.
    if (SideMenu* toolbar = toolbar_.Get()) {
        toolbar->OnUppecaseChanged.Remove(uppercase_);
        toolbar->OnIllustrationVisibleChanged.Remove(illustration_);
    }
    toolbar_ = nullptr;
}

} // namespace tg
