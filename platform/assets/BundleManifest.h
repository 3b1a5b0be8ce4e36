#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tg {

// The list of every bundle with the content hash it is requested with:
// {"folder": "bundles", "bundles": [{"name": "cards/1.bundle", "hash": "<md5>"}, ...]},
// bundle names relative to "folder", which is relative to the manifest file's
// own folder (the manifest's folder itself when it is absent).
class BundleManifest {
public:
    // Nothing and an error line when the text is not such a list; entries
    // without a name or a hash are skipped with a warning.
    static std::optional<BundleManifest> Parse(std::string_view json, std::filesystem::path folder);
    // The manifest resource by path (a .json file under a resource root).
    static std::optional<BundleManifest> Load(std::string_view resourcePath);

    // Null when the manifest does not list the bundle.
    const std::string* Hash(std::string_view bundleName) const;
    // Where the bundle files lie.
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::map<std::string, std::string, std::less<>> hashes_;
};

} // namespace tg
