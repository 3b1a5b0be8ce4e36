#include "app/DataFolderSetup.h"

#include "app/ExitError.h"
#include "platform/core/StoredFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tg {

std::filesystem::path DataFolderSetup::Resolve(const std::string& option, const char* xdgDataHome,
                                               const char* home) {
    if (!option.empty()) return option;
    if (xdgDataHome && *xdgDataHome) return std::filesystem::path(xdgDataHome) / "tangocho";
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "tangocho";
    throw ExitError(exit_code::Failure, "no data folder: neither XDG_DATA_HOME nor HOME is set; use --data-dir DIR");
}

void DataFolderSetup::Prepare(const std::filesystem::path& folder) {
    const auto fail = [&](const std::string& reason) {
        return ExitError(exit_code::Failure, "cannot use data folder '" + folder.string() + "': " + reason);
    };
    // Saves hold the learner's account: a folder made here is the owner's alone.
    const StoredFile::Outcome made = StoredFile::MakePrivateFolder(folder);
    if (!made.Ok()) throw fail(made.Reason());
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) throw fail("it is not a folder");

    // Access bits say too little (root, read-only mounts): try to make a file.
    const std::filesystem::path probe = folder / (".write-test-" + std::to_string(::getpid()));
    std::FILE* file = std::fopen(probe.c_str(), "wb");
    if (!file) throw fail(std::string("not writable: ") + std::strerror(errno));
    std::fclose(file);
    std::filesystem::remove(probe, ec);
}

} // namespace tg
