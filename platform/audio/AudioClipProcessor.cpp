#include "platform/audio/AudioClipProcessor.h"

#include "platform/core/Log.h"

#include <SoundTouch.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace tg {
namespace {

// Frames handed to SoundTouch at a time; its own buffers stay small.
constexpr std::size_t kBlockFrames = 4096;

bool IsFactor(double value) { return std::isfinite(value) && value > 0; }

std::int16_t ToInt16(float sample) {
    return static_cast<std::int16_t>(std::lrint(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

} // namespace

std::shared_ptr<const AudioClip> AudioClipProcessor::Process(const std::shared_ptr<const AudioClip>& clip,
                                                             double rate, double pitch) {
    if (!clip) return nullptr;
    if (!IsFactor(rate) || !IsFactor(pitch)) {
        Log::Error("AudioClipProcessor:Process() clip '" + clip->Name() + "' rate " + std::to_string(rate) +
                   " pitch " + std::to_string(pitch) + " is not playable");
        return nullptr;
    }
    if (rate == 1 && pitch == 1) return clip;

    const int channels = clip->Channels();
    soundtouch::SoundTouch touch;
    touch.setSampleRate(static_cast<unsigned>(clip->Frequency()));
    touch.setChannels(static_cast<unsigned>(channels));
    touch.setRate(rate);
    touch.setPitch(pitch);

    const std::span<const std::int16_t> in = clip->Samples();
    const std::size_t expectedFrames =
        std::max<std::size_t>(1, static_cast<std::size_t>(std::llround(static_cast<double>(clip->LengthSamples()) / rate)));
    std::vector<std::int16_t> out;
    out.reserve(expectedFrames * channels);
    std::vector<float> block(kBlockFrames * channels);
    const auto drain = [&] {
        while (const unsigned frames = touch.receiveSamples(block.data(), kBlockFrames))
            for (std::size_t i = 0; i < frames * static_cast<std::size_t>(channels); ++i) out.push_back(ToInt16(block[i]));
    };
    for (std::size_t at = 0; at < in.size(); at += block.size()) {
        const std::size_t count = std::min(block.size(), in.size() - at);
        for (std::size_t i = 0; i < count; ++i) block[i] = static_cast<float>(in[at + i]) / 32768.0f;
        touch.putSamples(block.data(), static_cast<unsigned>(count / channels));
        drain();
    }
    touch.flush();
    drain();
    // The flush pads with silence up to SoundTouch's processing window.
    out.resize(std::min(out.size(), expectedFrames * channels));
    if (out.empty()) out.assign(static_cast<std::size_t>(channels), 0);
    return AudioClip::FromSamples(clip->Name(), clip->Frequency(), channels, std::move(out));
}

} // namespace tg
