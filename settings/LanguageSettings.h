#pragma once

#include "settings/EnumSettings.h"

#include <string>

namespace tg::settings {

// The native and interface language, among the 22 that have translations.
class LanguageSettings : public EnumSettings<LanguageSettings, Dictionary::LanguageType> {
public:
    // "SETTINGS_LANG_" and the member's name in capitals; "" beyond the enumeration.
    static std::string ToKeyName(Dictionary::LanguageType value);
    // The offered languages in their order.
    static const std::vector<std::string>& OfferedLanguages();
    static bool IsOffered(Dictionary::LanguageType language);

    ValueList visibleValueList() const override { return OfferedLanguages(); }

protected:
    Dictionary::LanguageType& Stored() const override { return Profile::instance().language; }
};

} // namespace tg::settings
