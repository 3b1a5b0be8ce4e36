/*
 * Supplies the text keys and the list of choices for the transcription popup. As
 * HasNativeTranscription is false for every language, the list is always "None" and "Phonetic".
 */
#include "settings/TranscriptionSettings.h"

namespace tg::settings {

std::string TranscriptionSettings::ToKeyName(Dictionary::TranscriptionType value) {
    static constexpr std::array<std::string_view, 3> keys{"SETTINGS_NO_TRANSCRIPTION", "SETTINGS_PHONETIC_TRANSCRIPTION", "SETTINGS_NATIVE_TRANSCRIPTION"};
    return KeyFrom(keys, value);
}

bool TranscriptionSettings::HasNativeTranscription(Dictionary::LanguageType) { return false; }

PopupSettingsBase::ValueList TranscriptionSettings::visibleValueList() const {
    std::vector<std::string> values{"None", "Phonetic"};
    // "Native" comes last, so the two fixed choices keep their positions.
    if (HasNativeTranscription(Profile::instance().language)) values.emplace_back("Native");
    return values;
}

} // namespace tg::settings
