// A clip's bytes, WAV or OGG, as a bundle or the music folder hands them over.
#include "fuzz/FuzzChecks.h"
#include "platform/audio/AudioClip.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tg::fuzz::Quiet();
    if (const auto clip = tg::AudioClip::Load("fuzz", {reinterpret_cast<const std::byte*>(data), size}))
        tg::fuzz::Require(clip->Channels() > 0 && clip->Samples().size() % clip->Channels() == 0,
                          "a clip's samples do not fill its frames");
    return 0;
}
