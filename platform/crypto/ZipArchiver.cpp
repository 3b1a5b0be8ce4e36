#include "platform/crypto/ZipArchiver.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>

namespace tg {
namespace {

bool IsBlank(const std::string& name) {
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); });
}

struct ErrorText {
    zip_error_t error;
    ErrorText() { zip_error_init(&error); }
    ~ErrorText() { zip_error_fini(&error); }
    std::string Text() { return zip_error_strerror(&error); }
};

} // namespace

ZipArchiver::Bytes ZipArchiver::Compress(const Entries& entries) {
    if (entries.empty() ||
        std::any_of(entries.begin(), entries.end(), [](const auto& entry) { return IsBlank(entry.first); }))
        return {};
    ErrorText error;
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error.error);
    if (!buffer) return {};
    // The buffer outlives the archive written into it, so that its bytes can be read afterwards.
    zip_source_keep(buffer);
    const auto freeBuffer = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>(buffer, zip_source_free);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error.error);
    if (!archive) return {};
    for (const auto& [name, content] : entries) {
        // libzip reads the content when the archive is closed; the caller's bytes live until then.
        zip_source_t* data = zip_source_buffer(archive, content.data(), content.size(), 0);
        if (!data) return zip_discard(archive), Bytes{};
        const zip_int64_t index = zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(data);
            zip_discard(archive);
            return {};
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(archive) != 0) return zip_discard(archive), Bytes{};

    Bytes bytes;
    zip_stat_t stat;
    if (zip_source_stat(buffer, &stat) != 0 || zip_source_open(buffer) != 0) return {};
    bytes.resize(static_cast<std::size_t>(stat.size));
    const zip_int64_t read = zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    if (read != static_cast<zip_int64_t>(bytes.size())) return {};
    return bytes;
}

std::optional<ZipArchiver::Entries> ZipArchiver::Decompress(std::span<const std::uint8_t> bytes, std::string* error) {
    const auto fail = [&](std::string reason) -> std::optional<Entries> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    if (bytes.empty()) return Entries{};
    ErrorText openError;
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &openError.error);
    if (!source) return fail(openError.Text());
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &openError.error);
    if (!archive) {
        zip_source_free(source);
        return fail("not an archive: " + openError.Text());
    }
    const auto close = std::unique_ptr<zip_t, decltype(&zip_discard)>(archive, zip_discard);

    Entries entries;
    std::set<std::string> names;
    std::size_t total = 0;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE))
            return fail(zip_strerror(archive));
        std::string name = stat.name;
        if (!names.insert(name).second) return fail("two entries named '" + name + "'");
        // The stated size is the first bound; the read below holds the entry to it.
        if (stat.size > MaxUnpackedBytes - total) return fail("the entries unpack to more than the limit");
        Bytes content(static_cast<std::size_t>(stat.size));
        zip_file_t* file = zip_fopen_index(archive, index, 0);
        if (!file) return fail(zip_strerror(archive));
        const zip_int64_t read = zip_fread(file, content.data(), content.size());
        std::uint8_t extra;
        const bool longer = read == static_cast<zip_int64_t>(content.size()) && zip_fread(file, &extra, 1) > 0;
        zip_fclose(file);
        if (read != static_cast<zip_int64_t>(content.size()) || longer)
            return fail("entry '" + name + "' cannot be read");
        total += content.size();
        entries.emplace_back(std::move(name), std::move(content));
    }
    return entries;
}

} // namespace tg
