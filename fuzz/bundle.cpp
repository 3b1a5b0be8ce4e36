// An asset bundle and every picture and clip in it.
#include "fuzz/FuzzChecks.h"
#include "platform/assets/AssetBundle.h"

#include <SDL2/SDL.h>
#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tg::fuzz::Quiet();
    std::vector<std::byte> bytes(size);
    // An empty input may come with a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (size) std::memcpy(bytes.data(), data, size);
    const auto bundle = tg::AssetBundle::Open("fuzz.bundle", bytes);
    if (!bundle) return 0;
    // The names the archive lists, read with libzip itself.
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes with the caller, so libzip reads them in place and does not free
    // them.
    zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    // An opened archive takes over the source. Only when opening fails is it still ours to free.
    if (!archive && source) zip_source_free(source);
    zip_error_fini(&error);
    if (!archive) return 0;
    std::vector<std::string> stems;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // At most 64 entries are tried, to bound the time one input takes.
    for (zip_int64_t i = 0; i < count && i < 64; ++i)
        if (const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0))
            stems.push_back(std::filesystem::path(name).replace_extension().string());
    // Closes the archive without writing. The stems are copies, since the names from zip_get_name
    // belong to the archive.
    zip_discard(archive);
    for (const std::string& stem : stems) {
        // Four values per pixel: a 100 by 50 picture must hold 20000. The product starts as
        // size_t, so it is not computed in int.
        if (const auto image = bundle->LoadImage(stem))
            tg::fuzz::Require(image->pixels.size() == std::size_t(image->width) * image->height * 4,
                              "a picture's pixels do not fill it");
        bundle->LoadAudioClip(stem);
    }
    return 0;
}
