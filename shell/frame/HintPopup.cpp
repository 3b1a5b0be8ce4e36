#include "shell/frame/HintPopup.h"

#include "platform/engine/SceneObject.h"
#include "shell/frame/CreateSingleInstance.h"

namespace tg {

HintPopup& HintPopup::CreateInstance(const Template& popupTemplate, SceneObject& parent) {
    return CreateSingleInstance(instance, popupTemplate, parent);
}

void HintPopup::Show(std::string message) {
    Owner().SetActive(true);
    Owner().SetAsLastSibling();
    if (hintText) hintText->text = std::move(message);
    StartTask(HideLater());
}

void HintPopup::Hide() { Owner().SetActive(false); }

// Real time: the toast also goes while the game is paused.
Task HintPopup::HideLater() {
    co_await Wait::RealSeconds(DisplaySeconds);
    Hide();
}

} // namespace tg
