#pragma once

#include "tools/common/WavFile.h"

#include <filesystem>
#include <string>

namespace tg {

// One speaker: the espeak-ng program with a voice (with its variant,
// "ja+f3"), a pitch (0 to 99) and a speed in words per minute.
struct EspeakSettings {
    std::string program = "espeak-ng";
    std::string voice = "ja";
    int pitch = 50;
    int speed = 150;
};

// Speaks texts with the espeak-ng program into WAV clips, trimmed of the
// silence around the words and brought to one loudness.
class EspeakVoice {
public:
    explicit EspeakVoice(EspeakSettings settings);
    ~EspeakVoice();
    EspeakVoice(const EspeakVoice&) = delete;
    EspeakVoice& operator=(const EspeakVoice&) = delete;

    // Throws std::runtime_error when espeak-ng fails or says nothing.
    WavFile Speak(const std::string& text);

private:
    EspeakSettings settings_;
    std::filesystem::path scratch_;
};

} // namespace tg
