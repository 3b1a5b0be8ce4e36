#include "platform/assets/BundleManifest.h"

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/StoredFile.h"

#include <nlohmann/json.hpp>


namespace tg {

std::optional<BundleManifest> BundleManifest::Parse(std::string_view json, std::filesystem::path folder) {
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    // find() gives end() on anything but an object.
    const auto bundles = root.find("bundles");
    if (bundles == root.end() || !bundles->is_array()) {
        Log::Error("BundleManifest:Parse() the manifest is not a list of bundles");
        return std::nullopt;
    }
    BundleManifest manifest;
    manifest.folder_ = std::move(folder);
    if (const auto bundleFolder = root.find("folder"); bundleFolder != root.end() && bundleFolder->is_string())
        manifest.folder_ /= bundleFolder->get<std::string>();
    for (std::size_t index = 0; index < bundles->size(); ++index) {
        const nlohmann::json& entry = (*bundles)[index];
        const auto name = entry.find("name");
        const auto hash = entry.find("hash");
        if (name == entry.end() || hash == entry.end() || !name->is_string() || !hash->is_string()) {
            // The index only: an entry can nest deep enough to exhaust the stack when printed.
            Log::Warning("BundleManifest:Parse() skipped the entry at " + std::to_string(index));
            continue;
        }
        manifest.hashes_[name->get<std::string>()] = hash->get<std::string>();
    }
    return manifest;
}

std::optional<BundleManifest> BundleManifest::Load(std::string_view resourcePath) {
    const auto file = Resources::Locate(resourcePath, {".json"});
    if (!file) {
        Log::Error("BundleManifest:Load() resource '" + std::string(resourcePath) + "' does not exist");
        return std::nullopt;
    }
    const std::optional<std::string> text = StoredFile::Read(*file);
    if (!text) {
        Log::Error("BundleManifest:Load() resource '" + std::string(resourcePath) + "' cannot be read");
        return std::nullopt;
    }
    return Parse(*text, file->parent_path());
}

const std::string* BundleManifest::Hash(std::string_view bundleName) const {
    const auto found = hashes_.find(bundleName);
    return found == hashes_.end() ? nullptr : &found->second;
}

} // namespace tg
