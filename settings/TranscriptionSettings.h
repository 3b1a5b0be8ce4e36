#pragma once

#include "settings/EnumSettings.h"

#include <string>

namespace tg::settings {

// The transcription shown beside words: none or phonetic; a native script only
// for a native language that has one.
class TranscriptionSettings : public EnumSettings<TranscriptionSettings, Dictionary::TranscriptionType> {
public:
    TranscriptionSettings() { fallbackIcon = 0; }

    // "" for a value outside the enumeration.
    static std::string ToKeyName(Dictionary::TranscriptionType value);
    // No native language has a transcription in its own script.
    static bool HasNativeTranscription(Dictionary::LanguageType language);
    ValueList visibleValueList() const override;

protected:
    Dictionary::TranscriptionType& Stored() const override { return Profile::instance().transcripton; }
};

} // namespace tg::settings
