#include "platform/ui/InputField.h"

#include "platform/engine/Input.h"
#include "platform/engine/PointerDispatcher.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/core/Utf.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string_view>
#include <vector>

namespace tg {
namespace {

// The one field that has the keyboard.
Ref<InputField>& Focused() {
    static Ref<InputField> focused;
    return focused;
}

int Utf16Units(char32_t c) { return c >= 0x10000 ? 2 : 1; }

int Utf16Length(std::string_view utf8) {
    std::vector<char32_t> codes;
    Utf::Decode(utf8, codes);
    int units = 0;
    for (char32_t c : codes) units += Utf16Units(c);
    return units;
}

bool IsAsciiAlnum(char32_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsUnder(const SceneObject* object, const SceneObject& root) {
    for (; object; object = object->Parent())
        if (object == &root) return true;
    return false;
}

} // namespace

bool InputField::IsFocused() const { return Focused().Get() == this; }

bool InputField::Accepts(char32_t c) const {
    if (c < 0x20 || c == 0x7F) return false;
    switch (contentType) {
    case ContentType::Standard:
    case ContentType::Password: return true;
    case ContentType::IntegerNumber: return (c >= '0' && c <= '9') || (c == '-' && text_.empty());
    case ContentType::EmailAddress:
        if (c == '@') return text_.find('@') == std::string::npos;
        return IsAsciiAlnum(c) || std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.").find(c) != std::u32string_view::npos;
    }
    return false;
}

bool InputField::Append(std::string_view typed) {
    std::vector<char32_t> codes;
    Utf::Decode(typed, codes);
    int units = characterLimit > 0 ? Utf16Length(text_) : 0;
    bool changed = false;
    for (char32_t c : codes) {
        if (!Accepts(c)) continue;
        if (characterLimit > 0 && units + Utf16Units(c) > characterLimit) break;
        units += Utf16Units(c);
        Utf::Append(text_, c);
        changed = true;
    }
    return changed;
}

void InputField::SetText(std::string_view text) {
    const std::string before = std::move(text_);
    text_.clear();
    Append(text);
    if (text_ != before) Changed();
}

void InputField::Changed() {
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (IsFocused() || !IsInteractable()) return;
    if (InputField* other = Focused().Get()) other->DeactivateInputField();
    Focused() = this;
    blinkTime_ = 0;
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!IsFocused()) return;
    Focused() = nullptr;
    Refresh();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled()) ActivateInputField();
}

bool InputField::PressedElsewhere() const {
    for (const Input::PointerChange& change : Input::pointerChanges())
        if (change.kind == Input::PointerChange::Kind::Down && !IsUnder(PointerDispatcher::Raycast(change.position), Owner()))
            return true;
    return false;
}

void InputField::Update() {
    if (!IsFocused()) return;
    if (PressedElsewhere() || !IsInteractable()) {
        DeactivateInputField();
        return;
    }
    bool changed = Append(Input::inputString());
    if (Input::GetKeyDown(Key::Backspace) && !text_.empty()) {
        std::vector<char32_t> codes;
        Utf::Decode(text_, codes);
        codes.pop_back();
        text_.clear();
        for (char32_t c : codes) Utf::Append(text_, c);
        changed = true;
    }
    if (changed) {
        blinkTime_ = 0;
        Changed();
    }
    if (Input::GetKeyDown(Key::Return)) {
        DeactivateInputField();
        return;
    }
    blinkTime_ += Time::unscaledDeltaTime();
    const bool shown = caretBlinkSeconds <= 0 || std::fmod(blinkTime_, 2 * caretBlinkSeconds) < caretBlinkSeconds;
    PlaceCaret(shown);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Refresh() {
    if (Text* label = textComponent.Get()) {
        label->richText = false; // typed '<' is text
        if (contentType == ContentType::Password) {
            std::vector<char32_t> codes;
            Utf::Decode(text_, codes);
            label->text.assign(codes.size(), '*');
        } else {
            label->text = text_;
        }
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
    PlaceCaret(IsFocused());
}

void InputField::PlaceCaret(bool visible) {
    Text* label = textComponent.Get();
    if (!label) return;
    if (!caret_ && visible) {
        SceneObject& caret = SceneObject::Create(label->Owner(), "Caret");
        Image& image = caret.AddComponent<Image>();
        image.raycastTarget = false;
        caret_ = caret;
    }
    SceneObject* caret = caret_.Get();
    if (!caret) return;
    caret->SetActive(visible);
    if (!visible) return;
    caret->GetComponent<Image>()->color = label->color;
    const Rect at = label->CaretRect();
    const Rect parent = label->Transform().LocalRect();
    RectTransform& r = caret->Transform();
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    r.sizeDelta = {caretWidth, at.height};
    r.anchoredPosition = Vector2{at.x + caretWidth / 2, at.y + at.height / 2} - parent.Center();
}

} // namespace tg
