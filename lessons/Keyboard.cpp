/*
 * Cuts a keyboard that holds the keys of several alphabets down to one locale, then adjusts what
 * is left. SetLocale destroys the foreign keys, checks that no character is missing and tidies the
 * panels. SetKeyboardType should follow it, because its markers depend on how many keys each panel
 * still has. SetDynamicKey picks a character from the dynamic key's own panel.
 */
#include "lessons/Keyboard.h"

#include "lessons/KeyboardKey.h"
#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "platform/core/Utf.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

#include <stdexcept>

namespace tg {
namespace {

// A key can still be reached after Destroy while its object is being taken down, so a null test
// alone is not enough.
bool Gone(const KeyboardKey* key) { return !key || key->Owner().IsDestroying(); }

} // namespace

std::vector<KeyboardLocaleData> Keyboard::DefaultLocales() {
    return {
        {KeyboardLocale::English, "abcdefghijklmnopqrstuvwxyz"},
        {KeyboardLocale::Spanish, "abcdefghijklmnopqrstuvwxyzáíéóúüñ"},
        {KeyboardLocale::French, "abcdefghijklmnopqrstuvwxyzâàîïéêèëôûùüç"},
        {KeyboardLocale::German, "abcdefghijklmnopqrstuvwxyzäöüß"},
        {KeyboardLocale::Italian, "abcdefghijklmnopqrstuvwxyzàìéèóòù"},
        {KeyboardLocale::Russian, "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"},
        {KeyboardLocale::Portuguese, "abcdefghijklmnopqrstuvwxyzâàáãêèéìíôòóõùúç"},
        {KeyboardLocale::Korean, "ㅂㅈㄷㄱㅅㅛㅕㅑㅐㅔㅁㄴㅇㄹㅎㅗㅓㅏㅣㅋㅌㅊㅍㅠㅜㅡㅃㅉㄸㄲㅆㅒㅖ"},
    };
}

std::string Keyboard::GetLocalCharacterList(KeyboardLocale locale) const {
    for (const KeyboardLocaleData& data : localeCharacterList)
        if (data.locale == locale) return data.characterList;
    // A locale that is not listed gives an empty list, under which SetLocale keeps just the
    // functional keys.
    return {};
}

std::vector<KeyboardKey*> Keyboard::Keys() const {
    std::vector<KeyboardKey*> keys;
    Owner().GetComponentsInChildren(keys, true);
    std::erase_if(keys, Gone);
    return keys;
}

bool Keyboard::SetLocale(KeyboardLocale locale) {
    const std::string list = GetLocalCharacterList(locale);
    std::vector<KeyboardKey*> kept;
    std::string keptValues;
    for (KeyboardKey* key : Keys()) {
        if (Gone(key)) continue; // went with a key destroyed before it
        // The empty test matters because find reports an empty string as found at 0, which would
        // keep a letter key without a value.
        if (key->isFunctionalKey || (!key->value.empty() && list.find(key->value) != std::string::npos)) {
            kept.push_back(key);
            keptValues += key->value;
        } else {
            Destroy(key->Owner());
        }
    }
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t start = at;
        // Moves on by a whole character, not a byte: é takes two bytes in UTF-8.
        Utf::Next(list, at);
        const std::string character = list.substr(start, at - start);
        if (keptValues.find(character) != std::string::npos) continue;
        const std::string message = "Missing keyboard key '" + character + "'!";
        Log::Error(message);
        Failure::Report("Keyboard:SetLocale()", std::make_exception_ptr(std::runtime_error(message)));
        return false;
    }
    for (KeyboardKey* key : kept) {
        if (Gone(key) || !key->specialKeyPanel) continue;
        // A panel that is down to one key offers no choice. For English the panel "aàáâãä" keeps
        // only a, so it is removed; for German it keeps a and ä and is merely closed.
        if (key->PanelKeyCount() == 1) {
            Destroy(*key->specialKeyPanel);
            key->specialKeyPanel = nullptr;
            key->specialKeyHolder = nullptr;
        } else {
            key->specialKeyPanel->SetActive(false);
        }
    }
    return true;
}

void Keyboard::SetKeyboardType(KeyboardType type) {
    keyboardType = type;
    for (KeyboardKey* key : Keys()) {
        if (key->isFunctionalKey || !key->microShiftImage) continue;
        const bool marked = key->specialKeyPanel && type != KeyboardType::Simple && key->PanelKeyCount() > 1;
        key->microShiftImage->Owner().SetActive(marked);
    }
}

void Keyboard::SetDynamicKey(std::string_view textToType) {
    if (!dynamicKey || !dynamicKey->specialKeyHolder) return;
    for (const auto& child : dynamicKey->specialKeyHolder->Children()) {
        const KeyboardKey* key = child->GetComponent<KeyboardKey>();
        // The first match in panel order wins, not the first in the text: with the panel "'-." the
        // text "Yes. It's" gives the apostrophe. Without a match the key stays as it was.
        if (Gone(key) || key->value.empty() || textToType.find(key->value) == std::string_view::npos) continue;
        dynamicKey->value = key->value;
        dynamicKey->UpdateLabel(key->value);
        return;
    }
}

} // namespace tg
