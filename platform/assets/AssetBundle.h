#pragma once

#include "platform/assets/RgbaImage.h"
#include "platform/engine/Task.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace tg {

class AudioClip;

// A zip archive of named assets held in memory: "<name>.png" is a sprite's
// picture, "<name>.wav" or "<name>.ogg" an audio clip. The asynchronous loads
// are tasks for the caller's component: they deliver on a later frame, and not
// at all once that component stops them.
class AssetBundle {
public:
    using Callback = std::function<void(std::shared_ptr<AssetBundle>)>;

    // Null and an error line when the bytes are not a zip archive. The name
    // only tells the bundle apart in log lines.
    static std::shared_ptr<AssetBundle> Open(std::string name, std::vector<std::byte> bytes);
    // The file, when its MD5 is the given hash (hexadecimal digits); null and
    // an error line when it cannot be read, does not match or is not a bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file, std::string_view hash);
    // The same on a later frame; the file is read and checked on a worker thread.
    static Task LoadFromFileAsync(std::filesystem::path file, std::string hash, Callback done);

    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;
    ~AssetBundle();

    const std::string& Name() const { return name_; }
    // False once unloaded.
    bool IsLoaded() const { return archive_ != nullptr; }
    // Whether the bundle holds a sprite or an audio clip of that name.
    bool Contains(std::string_view assetName) const;

    // Nothing when the bundle holds no such asset; an error line as well when
    // it is there but does not decode.
    std::optional<RgbaImage> LoadImage(std::string_view assetName) const;
    std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view assetName) const;
    static Task LoadImageAsync(std::shared_ptr<const AssetBundle> bundle, std::string assetName,
                               std::function<void(std::optional<RgbaImage>)> done);
    static Task LoadAudioClipAsync(std::shared_ptr<const AssetBundle> bundle, std::string assetName,
                                   std::function<void(std::shared_ptr<const AudioClip>)> done);

    // Closes the archive and frees its bytes; later loads find nothing.
    void Unload();

private:
    AssetBundle(std::string name, std::vector<std::byte> bytes, zip* archive);
    bool HasEntry(const std::string& entry) const;
    std::optional<std::vector<std::byte>> ReadEntry(const std::string& entry, const char* method) const;

    std::string name_;
    std::vector<std::byte> bytes_; // the archive reads from them in place
    zip* archive_;
};

} // namespace tg
