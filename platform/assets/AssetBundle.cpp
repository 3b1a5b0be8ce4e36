#include "platform/assets/AssetBundle.h"

#include "platform/assets/PngDecoder.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/HelperThread.h"
#include "platform/core/Log.h"
#include "platform/crypto/Md5.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <new>

namespace tg {
namespace {
constexpr const char* PictureExtension = ".png";
constexpr const char* ClipExtensions[] = {".wav", ".ogg"};

// An entry's stated size is the archive's word: deflate packs at most about
// 1032 to 1, and no asset of ours comes near the cap.
constexpr zip_uint64_t MaxEntryBytes = 256u << 20;
constexpr zip_uint64_t MaxPackingRatio = 1032;
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The files whose bytes matched their hash, with the size and time they had
// then: a lesson asks for its bundles again for every card, and hashing a few
// megabytes each time is the larger part of a load. Workers share it.
struct CheckedFile {
    std::uintmax_t size;
    std::filesystem::file_time_type time;
    std::string hash;
};
std::mutex checkedMutex;
std::map<std::filesystem::path, CheckedFile> checkedFiles;

bool WasChecked(const std::filesystem::path& file, const CheckedFile& now) {
    const std::lock_guard lock(checkedMutex);
    const auto found = checkedFiles.find(file);
    return found != checkedFiles.end() && found->second.size == now.size && found->second.time == now.time &&
           EqualsIgnoringCase(found->second.hash, now.hash);
}

void MarkChecked(const std::filesystem::path& file, CheckedFile now) {
    const std::lock_guard lock(checkedMutex);
    checkedFiles[file] = std::move(now);
}

// The file's bytes when they match the hash, else the error line: the part
// that may run off the main thread.
struct ReadResult {
    std::vector<std::byte> bytes;
    std::string error;
};

ReadResult ReadChecked(const std::filesystem::path& file, std::string_view hash) {
    const ReadResult unreadable{{}, "AssetBundle:LoadFromFile() cannot read '" + file.string() + "'"};
    std::error_code error;
    CheckedFile now{std::filesystem::file_size(file, error), {}, std::string(hash)};
    if (error) return unreadable;
    now.time = std::filesystem::last_write_time(file, error);
    std::vector<std::byte> bytes;
    try {
        bytes.resize(now.size);
    } catch (const std::bad_alloc&) {
        return unreadable;
    }
    std::ifstream in(file, std::ios::binary);
    if (error || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return unreadable;
    if (WasChecked(file, now)) return {std::move(bytes), {}};
    const std::string actual = Md5::Hex(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!EqualsIgnoringCase(actual, hash))
        return {{}, "AssetBundle:LoadFromFile() '" + file.string() + "' has hash " + actual + " instead of " +
                        std::string(hash)};
    MarkChecked(file, std::move(now));
    return {std::move(bytes), {}};
}

std::shared_ptr<AssetBundle> OpenChecked(const std::filesystem::path& file, ReadResult checked) {
    if (!checked.error.empty()) {
        Log::Error(checked.error);
        return nullptr;
    }
    return AssetBundle::Open(file.string(), std::move(checked.bytes));
}
} // namespace

AssetBundle::AssetBundle(std::string name, std::vector<std::byte> bytes, zip* archive)
    : name_(std::move(name)), bytes_(std::move(bytes)), archive_(archive) {}

AssetBundle::~AssetBundle() { Unload(); }

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string name, std::vector<std::byte> bytes) {
    // An empty buffer would open as an empty archive; it is a broken file instead.
    if (bytes.empty()) {
        Log::Error("AssetBundle:Open() '" + name + "' is empty");
        return nullptr;
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_t* archive = nullptr;
    if (zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error)) {
        archive = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (!archive) zip_source_free(source);
    }
    if (!archive) Log::Error("AssetBundle:Open() '" + name + "' is not a bundle: " + zip_error_strerror(&error));
    zip_error_fini(&error);
    if (!archive) return nullptr;
    // The vector's buffer does not move with the vector, so the archive keeps reading it.
    return std::shared_ptr<AssetBundle>(new AssetBundle(std::move(name), std::move(bytes), archive));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file, std::string_view hash) {
    return OpenChecked(file, ReadChecked(file, hash));
}

Task AssetBundle::LoadFromFileAsync(std::filesystem::path file, std::string hash, Callback done) {
    // Reading and hashing a bundle of a few megabytes takes milliseconds: a
    // worker does it while this frame ends, and the next frame opens the
    // archive, waiting for the worker when it is not done yet. Always the next
    // frame, however fast frames are drawn, so that a run on the fixed step
    // meets the same frames every time. Stopping the task waits for the worker.
    std::future<ReadResult> checked =
        std::async(std::launch::async, HelperThread::Body([file, hash] { return ReadChecked(file, hash); }));
    co_await Wait::NextFrame();
    done(OpenChecked(file, checked.get()));
}

void AssetBundle::Unload() {
    if (archive_) zip_discard(archive_);
    archive_ = nullptr;
    bytes_ = {};
}

bool AssetBundle::HasEntry(const std::string& entry) const {
    return archive_ && zip_name_locate(archive_, entry.c_str(), 0) >= 0;
}

bool AssetBundle::Contains(std::string_view assetName) const {
    const std::string name(assetName);
    return HasEntry(name + PictureExtension) ||
           std::ranges::any_of(ClipExtensions, [&](const char* extension) { return HasEntry(name + extension); });
}

std::optional<std::vector<std::byte>> AssetBundle::ReadEntry(const std::string& entry, const char* method) const {
    if (!archive_) return std::nullopt;
    const zip_int64_t index = zip_name_locate(archive_, entry.c_str(), 0);
    if (index < 0) return std::nullopt;
    zip_stat_t stat;
    zip_stat_init(&stat);
    const auto cannotRead = [&](const std::string& reason) {
        Log::Error(std::string("AssetBundle:") + method + " cannot read '" + entry + "' in '" + name_ + "': " + reason);
        return std::nullopt;
    };
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return cannotRead(zip_strerror(archive_));
    if (stat.size > std::min<zip_uint64_t>(MaxEntryBytes, bytes_.size() * MaxPackingRatio))
        return cannotRead("it claims " + std::to_string(stat.size) + " bytes");
    std::vector<std::byte> bytes;
    try {
        bytes.resize(stat.size);
    } catch (const std::bad_alloc&) {
        return cannotRead("out of memory");
    }
    zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
    if (!file) return cannotRead(zip_strerror(archive_));
    const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
    const std::string error = zip_file_strerror(file);
    zip_fclose(file);
    if (read != static_cast<zip_int64_t>(stat.size)) return cannotRead(error);
    return bytes;
}

std::optional<RgbaImage> AssetBundle::LoadImage(std::string_view assetName) const {
    const std::string entry = std::string(assetName) + PictureExtension;
    const auto bytes = ReadEntry(entry, "LoadImage()");
    if (!bytes) return std::nullopt;
    std::string error;
    auto image = PngDecoder::Decode(*bytes, error);
    if (!image) Log::Error("AssetBundle:LoadImage() cannot decode '" + entry + "' in '" + name_ + "': " + error);
    return image;
}

std::shared_ptr<const AudioClip> AssetBundle::LoadAudioClip(std::string_view assetName) const {
    for (const char* extension : ClipExtensions)
        if (const auto bytes = ReadEntry(std::string(assetName) + extension, "LoadAudioClip()"))
            return AudioClip::Load(std::string(assetName), *bytes);
    return nullptr;
}

Task AssetBundle::LoadImageAsync(std::shared_ptr<const AssetBundle> bundle, std::string assetName,
                                 std::function<void(std::optional<RgbaImage>)> done) {
    co_await Wait::NextFrame();
    done(bundle ? bundle->LoadImage(assetName) : std::nullopt);
}

Task AssetBundle::LoadAudioClipAsync(std::shared_ptr<const AssetBundle> bundle, std::string assetName,
                                     std::function<void(std::shared_ptr<const AudioClip>)> done) {
    co_await Wait::NextFrame();
    done(bundle ? bundle->LoadAudioClip(assetName) : nullptr);
}

} // namespace tg
