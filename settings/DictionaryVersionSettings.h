#pragma once

#include "platform/core/Event.h"
#include "settings/PopupSettings.h"

#include <string>

namespace tg::settings {

// The major version of the dictionaries; a pick is stored and announced at
// once and saved when the popup hides.
class DictionaryVersionSettings : public PopupSettings<DictionaryVersionSettings> {
public:
    Event<> OnChange;

    // "SETTINGS_DICT_VER1" to "…3"; "" for any other text.
    static std::string ToKeyName(const std::string& version);

    ValueList visibleValueList() const override { return std::vector<std::string>{"1"}; }
    void Show() override;
    void Hide() override;
    void Select(const std::string& value) override;
};

} // namespace tg::settings
