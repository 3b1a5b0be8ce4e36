#include "shell/widgets/DropDownMenu.h"

#include "platform/core/Failure.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTween.h"
#include "shell/widgets/ButtonAnimated.h"

#include <algorithm>

namespace tg {
namespace {

constexpr float AnimationSeconds = 0.2f;
constexpr float MenuRise = 64;

} // namespace

void DropDownMenu::Awake() {
    if (button) buttonHandle_ = button->onClick.Add([this] { ShowPopup(); });
    if (menu) menuRectTransform = &menu->Transform();
    if (popup) popupCanvasGroup = popup->GetComponent<CanvasGroup>();
    // Each toggle reports its own item: while the learner's choice turns on,
    // the old item's toggle may still be on.
    for (const MenuItem& item : menuItemList)
        if (item.toggle)
            toggleSubscriptions_.push_back(
                {item.toggle, item.toggle->onValueChanged.Add([this, v = item.value](bool on) { Change(v, on); })});
}

void DropDownMenu::Start() {
    HidePopup(false);
    value(_value);
}

void DropDownMenu::OnDestroy() {
    if (button) button->onClick.Remove(buttonHandle_);
    for (const ToggleSubscription& s : toggleSubscriptions_)
        if (s.toggle) s.toggle->onValueChanged.Remove(s.handle);
}

void DropDownMenu::Select(const std::string& v, bool silent) {
    const auto item = std::ranges::find(menuItemList, v, &MenuItem::value);
    if (item == menuItemList.end()) return;
    if (captionText && item->label) captionText->text = item->label->text;
    if (captionImage && item->icon) captionImage->sprite = item->icon;
    ignoreToggleChange = true;
    for (const MenuItem& other : menuItemList)
        if (other.toggle) other.toggle->SetIsOn(other.value == v);
    ignoreToggleChange = false;
    const bool changed = v != _value;
    _value = v;
    if (!changed || silent || !OnChange) return;
    try {
        OnChange(_value);
    } catch (...) {
        Failure::Report("DropDownMenu:value()", std::current_exception());
    }
}

void DropDownMenu::Change(const std::string& v, bool isOn) {
    if (!isOn || ignoreToggleChange) return;
    value(v);
    HidePopup(true);
}

void DropDownMenu::ShowPopup() {
    if (!popup || popup->ActiveSelf()) return;
    popup->SetActive(true);
    openedFrame_ = Time::currentFrame();
    if (Ref<SceneObject> target = menu) {
        if (moveTween_) moveTween_->Complete(); // a list closed at once mid-rise
        moveTween_ = Tween::From<Vector2>(
            target, [target] { return target->Transform().anchoredPosition; },
            [target](Vector2 p) { target->Transform().anchoredPosition = p; },
            target->Transform().anchoredPosition + Vector2{0, MenuRise}, AnimationSeconds);
    }
    if (popupCanvasGroup) fadeTween_ = Fade(1);
}

void DropDownMenu::HidePopup(bool animated) {
    if (fadeTween_) fadeTween_->Kill();
    if (animated && popupCanvasGroup) {
        Ref<SceneObject> panel = popup;
        fadeTween_ = Fade(0)->OnComplete([panel] {
            if (panel) panel->SetActive(false);
        });
        return;
    }
    if (popupCanvasGroup) popupCanvasGroup->alpha = 0;
    if (popup) popup->SetActive(false);
}

TweenHandle DropDownMenu::Fade(float alpha) { return UiTween::Fade(*popupCanvasGroup, alpha, AnimationSeconds); }

void DropDownMenu::Update() {
    // The presses of the frame that opened the list came before it was open.
    if (!popup || !popup->ActiveInHierarchy() || Time::currentFrame() == openedFrame_) return;
    for (const Input::PointerChange& change : Input::pointerChanges())
        if (change.kind == Input::PointerChange::Kind::Down && !InsideMenu(change.position)) {
            HidePopup(true);
            return;
        }
}

bool DropDownMenu::InsideMenu(Vector2 point) const {
    return menu && menuRectTransform && menuRectTransform->ContainsWorldPoint(point);
}

} // namespace tg
