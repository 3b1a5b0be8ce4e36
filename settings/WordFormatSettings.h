#pragma once

#include "settings/EnumSettings.h"

#include <string>

namespace tg::settings {

// How course words are written: kanji, kana or both.
class WordFormatSettings : public EnumSettings<WordFormatSettings, Dictionary::WordFormat> {
public:
    WordFormatSettings() { fallbackIcon = 0; }

    // "" for a value outside the enumeration.
    static std::string ToKeyName(Dictionary::WordFormat value);

protected:
    Dictionary::WordFormat& Stored() const override { return Profile::instance().wordFormat; }
};

} // namespace tg::settings
