#pragma once

#include "data/ProfileEnums.h"
#include "lessons/KeyboardLocaleData.h"
#include "lessons/OnKeyEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace tg {

class KeyboardKey;

// An on-screen keyboard pruned to the characters of one locale. Its Full
// type opens a panel of special characters on a long press; a "dynamic" key
// offers one character of the expected answer. Typed keys are reported with
// their position on the screen.
//
// The locale is set once: keys outside it are destroyed. A template that
// lacks a key of the locale is logged and reported, and the keyboard keeps
// what it has.
class Keyboard : public Component {
public:
    using KeyboardLocale = tg::KeyboardLocale;
    using KeyboardType = ProfileEnums::KeyboardType;

    KeyboardType keyboardType = KeyboardType::Simple;
    Ref<KeyboardKey> dynamicKey;
    OnKeyEvent OnKeyPress;
    Event<> OnBackspace;
    std::vector<KeyboardLocaleData> localeCharacterList = DefaultLocales();

    // False when the template lacks a key of the locale.
    bool SetLocale(KeyboardLocale locale);
    void SetKeyboardType(KeyboardType type);
    KeyboardType GetKeyboadType() const { return keyboardType; }
    void SetDynamicKey(std::string_view textToType);
    std::string GetLocalCharacterList(KeyboardLocale locale) const;
    // Every key under the keyboard, those inside closed panels included.
    std::vector<KeyboardKey*> Keys() const;

    static std::vector<KeyboardLocaleData> DefaultLocales();
};

} // namespace tg
