#include "platform/assets/BundleManifest.h"

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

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
    for (const auto& entry : *bundles) {
        const auto name = entry.find("name");
        const auto hash = entry.find("hash");
        if (name == entry.end() || hash == entry.end() || !name->is_string() || !hash->is_string()) {
            Log::Warning("BundleManifest:Parse() skipped the entry " + entry.dump());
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
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file->parent_path());
}

const std::string* BundleManifest::Hash(std::string_view bundleName) const {
    const auto found = hashes_.find(bundleName);
    return found == hashes_.end() ? nullptr : &found->second;
}

} // namespace tg
