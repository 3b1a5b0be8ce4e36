#include "tools/common/WavFile.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace tg {
namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

std::uint32_t Get32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

std::uint16_t Get16(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint16_t(b[at] | b[at + 1] << 8);
}

bool IsTag(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
    return at + 4 <= b.size() && std::memcmp(b.data() + at, tag.data(), 4) == 0;
}

} // namespace

std::vector<std::uint8_t> WavFile::Encode() const {
    const auto dataSize = std::uint32_t(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    Put32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, std::uint32_t(sampleRate));
    Put32(out, std::uint32_t(sampleRate) * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataSize);
    for (std::int16_t sample : samples) Put16(out, std::uint16_t(sample));
    return out;
}

std::optional<WavFile> WavFile::Decode(std::span<const std::uint8_t> bytes) {
    if (!IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "WAVE")) return std::nullopt;
    WavFile wav;
    bool formatSeen = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = Get32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (IsTag(bytes, at, "fmt ")) {
            if (body + 16 > bytes.size() || Get16(bytes, body) != 1 || Get16(bytes, body + 2) != 1 ||
                Get16(bytes, body + 14) != 16)
                return std::nullopt;
            wav.sampleRate = int(Get32(bytes, body + 4));
            formatSeen = true;
        } else if (IsTag(bytes, at, "data")) {
            if (!formatSeen) return std::nullopt;
            const std::size_t end = std::min<std::size_t>(bytes.size(), body + std::size_t(size));
            wav.samples.resize((end - body) / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i) wav.samples[i] = std::int16_t(Get16(bytes, body + 2 * i));
            return wav;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace tg
