#include "platform/audio/AudioClip.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace tg {
namespace {

// SDL converts between layouts of up to eight channels.
constexpr int kMaxChannels = 8;
// Far above what Vorbis packs into a byte even of silence.
constexpr std::uint64_t kMostSamplesPerByte = 1024;

struct Decoded {
    int frequency = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
};

bool HasMagic(std::span<const std::byte> bytes, std::size_t at, std::string_view magic) {
    return bytes.size() >= at + magic.size() && std::memcmp(bytes.data() + at, magic.data(), magic.size()) == 0;
}

// Empty when the layout is a playable clip, else the reason.
std::string LayoutProblem(int frequency, int channels, std::size_t samples) {
    if (frequency <= 0) return "invalid frequency " + std::to_string(frequency);
    if (channels < 1 || channels > kMaxChannels) return "unsupported channel count " + std::to_string(channels);
    if (samples == 0) return "no samples";
    if (samples % static_cast<std::size_t>(channels) != 0) return "samples do not fill the last frame";
    return {};
}

std::uint32_t LittleEndian16(const std::byte* at) {
    return std::to_integer<std::uint32_t>(at[0]) | std::to_integer<std::uint32_t>(at[1]) << 8;
}

std::uint32_t LittleEndian32(const std::byte* at) {
    return std::to_integer<std::uint32_t>(at[0]) | std::to_integer<std::uint32_t>(at[1]) << 8 |
           std::to_integer<std::uint32_t>(at[2]) << 16 | std::to_integer<std::uint32_t>(at[3]) << 24;
}

// SDL allocates what the data chunk claims before it reads a byte: the claim
// must fit in the file. RF64 files state the data size in their "ds64" chunk.
void CheckWavDataSize(std::span<const std::byte> bytes) {
    std::uint64_t ds64DataSize = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::byte* chunk = bytes.data() + at;
        const std::uint64_t size = LittleEndian32(chunk + 4);
        const std::uint64_t left = bytes.size() - at - 8;
        if (std::memcmp(chunk, "ds64", 4) == 0 && size >= 16 && left >= 16)
            ds64DataSize = LittleEndian32(chunk + 16) | std::uint64_t{LittleEndian32(chunk + 20)} << 32;
        if (std::memcmp(chunk, "data", 4) == 0) {
            const std::uint64_t claimed = size == 0xffffffffu && ds64DataSize ? ds64DataSize : size;
            if (claimed > left) throw std::runtime_error("the data chunk claims more bytes than the file holds");
            return;
        }
        if (size > left) break;
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error("no data chunk");
}

// SDL reads every WAV encoding it knows (PCM, float, ADPCM, A-law, mu-law);
// its converter then brings the data to 16 bits without touching the rate.
Decoded DecodeWav(std::span<const std::byte> bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::runtime_error("file too large");
    CheckWavDataSize(bytes);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(stream, 1, &spec, &buffer, &length)) throw std::runtime_error(SDL_GetError());
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(buffer, SDL_FreeWAV);
    if (length == 0) throw std::runtime_error("no samples");

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels, spec.freq) < 0)
        throw std::runtime_error(SDL_GetError());
    Decoded out{spec.freq, spec.channels, {}};
    out.samples.resize((static_cast<std::size_t>(length) * cvt.len_mult + 1) / 2);
    std::memcpy(out.samples.data(), buffer, length);
    cvt.buf = reinterpret_cast<Uint8*>(out.samples.data());
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) < 0) throw std::runtime_error(SDL_GetError());
    out.samples.resize(static_cast<std::size_t>(cvt.len_cvt) / 2);
    return out;
}

struct MemoryFile {
    std::span<const std::byte> bytes;
    std::size_t offset = 0;
};

std::size_t ReadMemory(void* to, std::size_t size, std::size_t count, void* source) {
    auto& file = *static_cast<MemoryFile*>(source);
    if (size == 0) return 0;
    const std::size_t items = std::min(count, (file.bytes.size() - file.offset) / size);
    std::memcpy(to, file.bytes.data() + file.offset, items * size);
    file.offset += items * size;
    return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(source);
    const auto size = static_cast<ogg_int64_t>(file.bytes.size());
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(file.offset) : size;
    if (offset < -base || offset > size - base) return -1;
    file.offset = static_cast<std::size_t>(base + offset);
    return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->offset); }

Decoded DecodeVorbis(std::span<const std::byte> bytes) {
    MemoryFile file{bytes};
    OggVorbis_File vorbis;
    if (ov_open_callbacks(&file, &vorbis, nullptr, 0, {ReadMemory, SeekMemory, nullptr, TellMemory}) < 0)
        throw std::runtime_error("not an OGG Vorbis stream");
    std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> owned(&vorbis, ov_clear);

    const vorbis_info* info = ov_info(&vorbis, -1);
    Decoded out{static_cast<int>(info->rate), info->channels, {}};
    // The stated length only sizes the buffer up front, and only as far as
    // Vorbis could really pack that many samples into these bytes.
    const std::uint64_t mostSamples = std::uint64_t{bytes.size()} * kMostSamplesPerByte;
    if (const ogg_int64_t frames = ov_pcm_total(&vorbis, -1);
        frames > 0 && std::uint64_t(frames) * std::uint64_t(info->channels) <= mostSamples)
        out.samples.reserve(static_cast<std::size_t>(frames) * static_cast<std::size_t>(info->channels));

    std::int16_t chunk[4096];
    int section = 0;
    for (;;) {
        const long read = ov_read(&vorbis, reinterpret_cast<char*>(chunk), sizeof chunk,
                                  SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        if (read == 0) break;
        if (read == OV_HOLE) continue; // a gap in the stream; decoding resumes after it
        if (read < 0) throw std::runtime_error("corrupt OGG Vorbis data");
        if (ov_info(&vorbis, section)->channels != out.channels)
            throw std::runtime_error("channel count changes inside the stream");
        out.samples.insert(out.samples.end(), chunk, chunk + read / 2);
    }
    return out;
}

struct WavLayout {
    int frequency = 0;
    int channels = 0;
    std::int64_t frames = 0;
};

// SDL decodes these a frame of the file to a frame of the clip.
bool IsPlainEncoding(std::uint32_t tag, std::uint32_t bits) {
    switch (tag) {
    case 1: return bits == 8 || bits == 16 || bits == 24 || bits == 32; // PCM
    case 3: return bits == 32 || bits == 64;                            // IEEE float
    case 6: case 7: return bits == 8;                                   // A-law, mu-law
    default: return false;
    }
}

// The layout of a plain WAV, read from its chunk headers alone; nothing for any
// other file, which then loads in full and reports its own faults.
std::optional<WavLayout> PlainWavLayout(SDL_RWops* stream) {
    const Sint64 size = SDL_RWsize(stream);
    std::byte head[16];
    if (SDL_RWread(stream, head, 1, 12) != 12) return std::nullopt;
    if (!HasMagic(head, 0, "RIFF") || !HasMagic(head, 8, "WAVE")) return std::nullopt;
    std::optional<WavLayout> layout;
    std::uint32_t blockAlign = 0;
    while (SDL_RWread(stream, head, 1, 8) == 8) {
        const std::uint32_t chunk = LittleEndian32(head + 4);
        const Sint64 left = size - SDL_RWtell(stream);
        if (chunk > left) return std::nullopt;
        if (std::memcmp(head, "fmt ", 4) == 0) {
            if (chunk < 16 || SDL_RWread(stream, head, 1, 16) != 16) return std::nullopt;
            const auto field16 = [&](int at) { return LittleEndian16(head + at); };
            const std::uint32_t channels = field16(2), bits = field16(14);
            blockAlign = field16(12);
            if (!IsPlainEncoding(field16(0), bits) || blockAlign != channels * (bits / 8)) return std::nullopt;
            layout = WavLayout{static_cast<int>(LittleEndian32(head + 4)), static_cast<int>(channels), 0};
            if (SDL_RWseek(stream, chunk - 16 + (chunk & 1), RW_SEEK_CUR) < 0) return std::nullopt;
            continue;
        }
        if (std::memcmp(head, "data", 4) == 0) {
            if (!layout || blockAlign == 0) return std::nullopt;
            layout->frames = chunk / blockAlign;
            if (!LayoutProblem(layout->frequency, layout->channels,
                               static_cast<std::size_t>(layout->frames) * static_cast<std::size_t>(layout->channels))
                     .empty())
                return std::nullopt;
            return layout;
        }
        if (SDL_RWseek(stream, chunk + (chunk & 1), RW_SEEK_CUR) < 0) return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), frequency_(frequency), channels_(channels),
      frames_(static_cast<std::int64_t>(samples.size()) / channels), samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int frequency, int channels, std::int64_t frames, std::filesystem::path source)
    : name_(std::move(name)), frequency_(frequency), channels_(channels), frames_(frames), source_(std::move(source)) {}

std::span<const std::int16_t> AudioClip::Samples() const {
    if (source_.empty()) return samples_;
    std::call_once(decoded_, [this] {
        if (const auto clip = Load(source_); clip && clip->frequency_ == frequency_ && clip->channels_ == channels_)
            samples_ = std::move(clip->samples_);
        else
            Log::Error("AudioClip:Samples() '" + name_ + "' no longer decodes as measured: it plays as silence");
        // The length stays the one measured, which playback has already used.
        samples_.resize(static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels_));
    });
    return samples_;
}

std::shared_ptr<const AudioClip> AudioClip::Open(const std::filesystem::path& file) {
    if (SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb")) {
        const std::optional<WavLayout> layout = PlainWavLayout(stream);
        SDL_RWclose(stream);
        if (layout)
            return std::shared_ptr<const AudioClip>(
                new AudioClip(file.stem().string(), layout->frequency, layout->channels, layout->frames, file));
    }
    return Load(file);
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    // Through SDL's file streams, which also read packaged assets on Android.
    std::size_t size = 0;
    SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
    void* data = stream ? SDL_LoadFile_RW(stream, &size, 1) : nullptr;
    if (!data) {
        Log::Error("AudioClip:Load() cannot read '" + file.string() + "': " + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<void, decltype(&SDL_free)> owned(data, SDL_free);
    return Load(file.stem().string(), {static_cast<const std::byte*>(data), size});
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string name, std::span<const std::byte> bytes) {
    try {
        Decoded decoded;
        if (HasMagic(bytes, 0, "OggS"))
            decoded = DecodeVorbis(bytes);
        else if ((HasMagic(bytes, 0, "RIFF") || HasMagic(bytes, 0, "RF64")) && HasMagic(bytes, 8, "WAVE"))
            decoded = DecodeWav(bytes);
        else
            throw std::runtime_error("neither a WAV nor an OGG file");
        if (auto problem = LayoutProblem(decoded.frequency, decoded.channels, decoded.samples.size()); !problem.empty())
            throw std::runtime_error(problem);
        return std::shared_ptr<const AudioClip>(
            new AudioClip(std::move(name), decoded.frequency, decoded.channels, std::move(decoded.samples)));
    } catch (const std::exception& e) {
        Log::Error("AudioClip:Load() '" + name + "': " + e.what());
        return nullptr;
    }
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, int frequency, int channels,
                                                        std::vector<std::int16_t> samples) {
    if (auto problem = LayoutProblem(frequency, channels, samples.size()); !problem.empty()) {
        Log::Error("AudioClip:FromSamples() '" + name + "': " + problem);
        return nullptr;
    }
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), frequency, channels, std::move(samples)));
}

} // namespace tg
