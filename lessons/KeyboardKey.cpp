/*
 * Turns the pointer events of one key into typed characters. A press starts holdTimer; Update
 * counts it down and, once it has run out, opens the special panel, where drags move activeKey
 * among the child keys. The release closes the panel and types activeKey if there is one,
 * otherwise the key itself. The result leaves through the events of the keyboard the key belongs
 * to.
 */
#include "lessons/KeyboardKey.h"

#include "data/Profile.h"
#include "lessons/Keyboard.h"
#include "platform/core/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/menus/SideMenu.h"
#include "shell/widgets/GroupAlpha.h"

#include <stdexcept>

namespace tg {
namespace {

Text* FirstLabel(const SceneObject& object) {
    std::vector<Text*> labels;
    object.GetComponentsInChildren(labels, true);
    return labels.empty() ? nullptr : labels.front();
}

// Adds the GroupAlpha on first use, so both fades can count on having one.
GroupAlpha& PanelAlpha(SceneObject& panel) {
    GroupAlpha* group = panel.GetComponent<GroupAlpha>();
    return group ? *group : panel.AddComponent<GroupAlpha>();
}

} // namespace

void KeyboardKey::Awake() {
    if (!keyboard) Log::Error("Keyboard property of KeyboardKey cannot be null!");
}

// Sets the case once directly, so it is right even without a side menu, then follows the menu's
// event. The handle is kept for OnDestroy to unsubscribe.
void KeyboardKey::Start() {
    UpdateUppercase();
    if (SideMenu* side = SideMenu::instance.Get()) {
        Ref<KeyboardKey> self(this);
        uppercaseHandle_ = side->OnUppecaseChanged.Add([self] { if (self) self->UpdateUppercase(); });
    }
}

void KeyboardKey::OnDestroy() {
    if (SideMenu* side = SideMenu::instance.Get(); side && uppercaseHandle_) side->OnUppecaseChanged.Remove(uppercaseHandle_);
}

Text& KeyboardKey::Label() {
    if (Text* label = FirstLabel(Owner())) return *label;
    const std::string message = "Keyboard key '" + value + "' no longer contains a text label!";
    Log::Error(message);
    throw std::runtime_error(message);
}

void KeyboardKey::UpdateLabel(std::string_view label) { Label().text = label; }

// Backspace returns before Label(), which throws on a key without a text.
void KeyboardKey::UpdateUppercase() {
    if (value == BackspaceValue) return;
    Label().upperCase = Profile::instance().isUpppercase;
}

int KeyboardKey::PanelKeyCount() const {
    if (!specialKeyHolder) return 0;
    int count = 0;
    // A child marked for destruction can still be in the list, so it is left out of the count.
    for (const auto& child : specialKeyHolder->Children())
        if (const KeyboardKey* key = child->GetComponent<KeyboardKey>(); key && !child->IsDestroying()) ++count;
    return count;
}

void KeyboardKey::OnPointerDown(PointerEventData& eventData) {
    pointerDownEventData = eventData;
    holdTimer = HoldGateTime;
}

void KeyboardKey::Update() {
    if (holdTimer <= 0) return;
    holdTimer -= Time::deltaTime();
    if (holdTimer >= 0) return;
    holdTimer = 0;
    const bool full = keyboard && keyboard->GetKeyboadType() == Keyboard::KeyboardType::Full;
    // The timer is already back at zero, so a key that may not open its panel just types on
    // release.
    if (!full && !isFunctionalKey) return;
    ShowSpecialKeyPanel();
    StartTask(SelectAtEndOfFrame());
}

// Selects after the frame in which the panel was activated. OnDrag keeps the stored position
// current, so a finger that moved in the meantime is placed correctly.
Task KeyboardKey::SelectAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    SelectActiveKey(pointerDownEventData);
}

void KeyboardKey::OnDrag(PointerEventData& eventData) {
    pointerDownEventData.position = eventData.position;
    SelectActiveKey(eventData);
}

void KeyboardKey::OnPointerUp(PointerEventData&) {
    holdTimer = 0;
    HideSpecialKeyPanel();
    if (KeyboardKey* chosen = activeKey.Get()) {
        // Cleared before the press, so the next touch does not start with this choice.
        activeKey = nullptr;
        chosen->KeyPress();
        return;
    }
    KeyPress();
}

void KeyboardKey::ShowSpecialKeyPanel() {
    if (!specialKeyPanel) return;
    GroupAlpha& group = PanelAlpha(*specialKeyPanel);
    group.alpha(0);
    specialKeyPanel->SetActive(true);
    Ref<GroupAlpha> fade(&group);
    Tween::To<float>(
        specialKeyPanel, [fade] { return fade ? fade->alpha() : 1.0f; }, [fade](float a) { if (fade) fade->alpha(a); },
        1.0f, 0.1f)
        ->SetEase(Ease::OutSine);
}

void KeyboardKey::HideSpecialKeyPanel() {
    if (!specialKeyPanel) return;
    Ref<GroupAlpha> fade(&PanelAlpha(*specialKeyPanel));
    // The panel must stay active while it fades, so it is switched off in the completion callback.
    Ref<SceneObject> panel = specialKeyPanel;
    Tween::To<float>(
        specialKeyPanel, [fade] { return fade ? fade->alpha() : 0.0f; }, [fade](float a) { if (fade) fade->alpha(a); },
        0.0f, 0.1f)
        ->SetEase(Ease::OutSine)
        ->OnComplete([panel] { if (panel) panel->SetActive(false); });
}

void KeyboardKey::SelectActiveKey(const PointerEventData& eventData) {
    if (!specialKeyPanel || !specialKeyPanel->ActiveSelf() || !specialKeyHolder) return;
    activeKey = nullptr;
    for (const auto& child : specialKeyHolder->Children()) {
        KeyboardKey* key = child->GetComponent<KeyboardKey>();
        if (!key || child->IsDestroying()) continue;
        const RectTransform& rect = child->Transform();
        // Only x is compared, so a finger above or below the panel still picks the key in its
        // column. Both bounds are exclusive: between -40 and 40, x = 39 hits and x = 40 does not.
        const float x = rect.WorldToLocal(eventData.position).x;
        const Rect local = rect.LocalRect();
        const bool over = x > local.x && x < local.Right();
        if (key->keyImage) key->keyImage->SetEnabled(over);
        if (over) activeKey = key;
    }
}

void KeyboardKey::KeyPress() {
    if (!keyboard) return;
    if (value == BackspaceValue) {
        keyboard->OnBackspace.Invoke();
        return;
    }
    // A panel key sends its own value but the position of its parent key.
    const KeyboardKey& at = parentKey ? *parentKey : *this;
    keyboard->OnKeyPress.Invoke(value, at.Transform().WorldPosition());
}

} // namespace tg
