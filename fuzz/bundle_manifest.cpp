// The bundle manifest: every entry it keeps is found by its name.
#include "fuzz/FuzzChecks.h"
#include "platform/assets/BundleManifest.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tg::fuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto manifest = tg::BundleManifest::Parse(text, "/bundles");
    if (!manifest) return 0;
    // Parsed a second time without exceptions, to get a list of entries independent of the
    // manifest's own reading.
    const auto tree = nlohmann::json::parse(text, nullptr, false);
    for (const auto& entry : tree["bundles"]) {
        const auto name = entry.find("name");
        // Only entries with a string for both name and hash must be found. The hash itself is not
        // compared, so a repeated name may keep either one.
        if (entry.contains("hash") && entry["hash"].is_string() && name != entry.end() && name->is_string())
            tg::fuzz::Require(manifest->Hash(name->get<std::string>()) != nullptr, "a listed bundle is not found");
    }
    return 0;
}
