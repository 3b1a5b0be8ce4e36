#pragma once

#include "tests/platform/audio/AudioTestFiles.h"
#include "tests/shell/ShellFixture.h"

#include "data/Profile.h"
#include "data/SaveManager.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/SceneObject.h"
#include "shell/audio/AudioDevice.h"

#include <fstream>

#include <unistd.h>

namespace tg::test {

// Engine frames over the null audio device, the learner's settings at their
// defaults, and three music tracks of their own lengths (Happy 1 s, Magic
// 1.5 s, Rhythmic 2 s) as resources.
class AudioFixture : public ShellFixture {
protected:
    static constexpr int kFrequency = 8000;

    void SetUp() override {
        ShellFixture::SetUp();
        SaveManager::SetKeys("0123456789abcdef0123456789abcdef", "");
        std::filesystem::remove_all(resources_);
        for (const auto& [name, seconds] : {std::pair{"Happy", 1.0}, {"Magic", 1.5}, {"Rhythmic", 2.0}}) {
            std::filesystem::create_directories(resources_ / "Music");
            const auto bytes = Wav16(kFrequency, 1, Silence(seconds)->Samples());
            std::ofstream(resources_ / "Music" / (std::string(name) + ".wav"), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        Resources::AddRoot(resources_);
        AudioDevice::SetBackend(&backend);

        Profile& p = profile();
        p.volume = {};
        p.isMusicMute = false;
        p.music = Profile::MusicType::Happy;
        p.speakerSpeed = 0;
    }
    void TearDown() override {
        ShellFixture::TearDown();
        AudioDevice::SetBackend(nullptr);
        std::filesystem::remove_all(resources_);
    }
    // The null device moves on with every frame, as the desktop backend moves it.
    void Frame() override {
        ShellFixture::Frame();
        backend.Advance(1.0 / 60);
    }

    static Profile& profile() { return Profile::instance(); }
    static std::shared_ptr<const AudioClip> Silence(double seconds) {
        return AudioClip::FromSamples("silence", kFrequency, 1,
                                      std::vector<std::int16_t>(static_cast<std::size_t>(seconds * kFrequency)));
    }

    NullAudioBackend backend;

private:
    // Per process: CTest runs the tests of this binary side by side.
    std::filesystem::path resources_ =
        std::filesystem::temp_directory_path() / ("tg-shell-audio-resources-" + std::to_string(getpid()));
};

} // namespace tg::test
