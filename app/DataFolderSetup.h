#pragma once

#include <filesystem>
#include <string>

namespace tg {

// Chooses and prepares the data folder before anything saves.
class DataFolderSetup {
public:
    // --data-dir, else $XDG_DATA_HOME/tangocho, else $HOME/.local/share/tangocho
    // (empty variables count as unset). Throws ExitError(Failure) when none is known.
    static std::filesystem::path Resolve(const std::string& option, const char* xdgDataHome, const char* home);
    // Creates the folder with its parents and checks a file can be made in it;
    // throws ExitError(Failure) naming the folder otherwise.
    static void Prepare(const std::filesystem::path& folder);
};

} // namespace tg
