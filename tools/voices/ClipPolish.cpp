#include "tools/voices/ClipPolish.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tg {
namespace {

constexpr int kSilence = 300;              // of 32767: below this a sample is silence
constexpr double kLead = 0.03, kTail = 0.08; // seconds kept around the words
constexpr double kFade = 0.005;              // seconds
constexpr double kPeak = 0.89;               // about -1 dB

} // namespace

bool ClipPolish::Apply(WavFile& clip) {
    auto& s = clip.samples;
    const auto loud = [](std::int16_t v) { return std::abs(int(v)) >= kSilence; };
    const auto first = std::find_if(s.begin(), s.end(), loud);
    if (first == s.end()) return false;
    const auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    const auto lead = std::ptrdiff_t(kLead * clip.sampleRate), tail = std::ptrdiff_t(kTail * clip.sampleRate);
    const auto begin = first - std::min(lead, first - s.begin());
    const auto end = last + std::min(tail, s.end() - last);
    std::vector<std::int16_t> kept(begin, end);

    int peak = 1;
    for (std::int16_t v : kept) peak = std::max(peak, std::abs(int(v)));
    const double gain = kPeak * 32767.0 / peak;
    const auto fade = std::size_t(kFade * clip.sampleRate);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const std::size_t edge = std::min(i, kept.size() - 1 - i);
        const double envelope = edge < fade ? double(edge) / fade : 1.0;
        kept[i] = std::int16_t(std::lround(std::clamp(kept[i] * gain * envelope, -32767.0, 32767.0)));
    }
    s = std::move(kept);
    return true;
}

} // namespace tg
