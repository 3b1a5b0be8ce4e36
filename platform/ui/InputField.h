#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"

#include <string>
#include <string_view>

namespace tg {

class Graphic;
class SceneObject;
class Text;

// A one-line text entry. A click focuses it (one field at a time); it then
// takes the frame's typed text, Backspace deletes the last character, and
// Return or a press elsewhere ends the edit. It shows its text in textComponent
// (stars for passwords), the placeholder while empty, and a blinking caret.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, EmailAddress, Password };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0; // in UTF-16 code units; 0 for none
    float caretWidth = 3;
    float caretBlinkSeconds = 0.5f; // shown, then hidden, this long each
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    // Keeps only what the content type and limit accept; onValueChanged follows a change.
    void SetText(std::string_view text);
    bool IsFocused() const;
    void ActivateInputField();
    // Ends the edit: onEndEdit with the text.
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void Start() override { Refresh(); }
    void Update() override;
    void OnDisable() override;

private:
    // Appends what the content type and character limit let through; true on a change.
    bool Append(std::string_view typed);
    bool Accepts(char32_t c) const;
    void Changed();
    void Refresh();
    void PlaceCaret(bool visible);
    bool PressedElsewhere() const;

    std::string text_;
    Ref<SceneObject> caret_;
    float blinkTime_ = 0;
};

} // namespace tg
