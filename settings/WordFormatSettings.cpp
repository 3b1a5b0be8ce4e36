/*
 * Turns a word format into the key of its label; the four keys cover the kanji, mixed and hiragana
 * formats.
 */
#include "settings/WordFormatSettings.h"

namespace tg::settings {

std::string WordFormatSettings::ToKeyName(Dictionary::WordFormat value) {
    static constexpr std::array<std::string_view, 4> keys{"SETTINGS_WORD_FORMAT_KANJI", "SETTINGS_WORD_FORMAT_KANJIHIRAGANA", "SETTINGS_WORD_FORMAT_HIRAGANAKANJI", "SETTINGS_WORD_FORMAT_HIRAGANA"};
    return KeyFrom(keys, value);
}

} // namespace tg::settings
