#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace tg {

// The one way the program keeps a file that must survive a crash: saves,
// service files and build outputs. A write goes to a fresh temporary file in
// the same folder, is flushed to the disk and renamed over the old file, so a
// run stopped at any moment leaves either the old or the new file whole. A
// failed write leaves the old file and no temporary.
class StoredFile {
public:
    // The error number of the failed step; 0 on success.
    struct Outcome {
        int error = 0;
        bool Ok() const { return error == 0; }
        bool DiskFull() const;
        // For log lines: "the disk is full" or the system's text.
        std::string Reason() const;
    };

    // A path that is a link is followed, so the file it names is replaced and
    // the link stays. A new file gets `mode`; a replaced one keeps its own.
    static Outcome Write(const std::filesystem::path& path, std::string_view contents, mode_t mode = 0600);
    // The whole file; nothing (and the reason in `outcome`) when it is missing,
    // not a regular file or unreadable.
    static std::optional<std::string> Read(const std::filesystem::path& path, Outcome* outcome = nullptr);
    // Moves a file aside under the first free name of "<file>.bad",
    // "<file>.bad.2", "<file>.bad.3" ..., never replacing an earlier one.
    struct Kept {
        std::filesystem::path path;
        Outcome outcome;
    };
    static Kept KeepAside(const std::filesystem::path& path);
    // Makes a missing folder (and its parents) with the owner's access only;
    // an existing folder keeps its mode.
    static Outcome MakePrivateFolder(const std::filesystem::path& folder);
};

} // namespace tg
