#include "tools/common/BundleWriter.h"

#include "tools/common/OutputFile.h"

#include <zip.h>

#include <algorithm>
#include <stdexcept>

namespace tg {
namespace {

// 1 January 2000, 00:00 local time in DOS form: any fixed time will do.
constexpr time_t kEntryTime = 946684800;

// libzip writes nothing at all for an archive without entries; an empty zip is
// its end-of-central-directory record alone.
const std::vector<std::uint8_t> kEmptyZip = {0x50, 0x4b, 0x05, 0x06, 0, 0, 0, 0, 0, 0, 0,
                                             0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0};

std::runtime_error ZipError(const std::string& what, zip_error_t* error) {
    return std::runtime_error("bundle: " + what + ": " + zip_error_strerror(error));
}

} // namespace

void BundleWriter::Add(std::string name, std::vector<std::uint8_t> bytes) {
    const auto same = [&name](const Entry& e) { return e.name == name; };
    if (std::any_of(entries_.begin(), entries_.end(), same))
        throw std::runtime_error("bundle: asset '" + name + "' added twice");
    entries_.push_back({std::move(name), std::move(bytes)});
}

std::vector<std::uint8_t> BundleWriter::Pack() const {
    if (entries_.empty()) return kEmptyZip;
    std::vector<const Entry*> sorted;
    for (const auto& entry : entries_) sorted.push_back(&entry);
    std::sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) { return a->name < b->name; });

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) throw ZipError("cannot make a buffer", &error);
    zip_source_keep(buffer); // read back after zip_close
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);
        throw ZipError("cannot open the buffer", &error);
    }
    for (const Entry* entry : sorted) {
        zip_source_t* data = zip_source_buffer(archive, entry->bytes.data(), entry->bytes.size(), 0);
        const zip_int64_t index = data ? zip_file_add(archive, entry->name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (data) zip_source_free(data);
            zip_discard(archive);
            zip_source_free(buffer);
            throw std::runtime_error("bundle: cannot add '" + entry->name + "'");
        }
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
        zip_file_set_mtime(archive, zip_uint64_t(index), kEntryTime, 0);
    }
    if (zip_close(archive) != 0) {
        const std::string message = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(buffer);
        throw std::runtime_error("bundle: cannot pack: " + message);
    }

    std::vector<std::uint8_t> bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_open(buffer) == 0 && zip_source_stat(buffer, &stat) == 0) {
        bytes.resize(stat.size);
        const zip_int64_t read = zip_source_read(buffer, bytes.data(), bytes.size());
        zip_source_close(buffer);
        if (read != zip_int64_t(bytes.size())) bytes.clear();
    }
    zip_source_free(buffer);
    if (bytes.empty()) throw std::runtime_error("bundle: cannot read the packed archive back");
    return bytes;
}

void BundleWriter::Write(const std::filesystem::path& path) const { OutputFile::Write(path, Pack()); }

} // namespace tg
