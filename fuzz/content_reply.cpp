// A reply of the content service, "version:signature:json". An input whose
// first byte is odd is signed here ("version:json" becomes a correctly signed
// reply), so that the checks behind the signature are reached as well.
#include "data/CacheContent.h"
#include "fuzz/FuzzChecks.h"
#include "platform/assets/Resources.h"
#include "platform/core/Build.h"
#include "platform/core/DataFolder.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace {

tg::CacheContent& Cache() {
    static tg::CacheContent* cache = [] {
        tg::Resources::SetRoot(tg::Build::SourceDir() / "content");
        // The process id keeps parallel runs apart. In a shared folder one run could delete or
        // create the dictionary file that another is about to check.
        const auto folder = std::filesystem::temp_directory_path() / ("tangocho-fuzz-content-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        tg::DataFolder::SetPath(folder);
        tg::CacheContent::Configure({"", "fuzz-content-key", "fuzz.app"});
        auto& root = tg::SceneObject::CreateRoot(tg::SceneManager::Get().ActiveScene(), "CacheContent");
        return &root.AddComponent<tg::CacheContent>();
    }();
    return *cache;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tg::fuzz::Quiet();
    if (size == 0) return 0;
    // The first byte only chooses the mode and is not part of the reply.
    std::string reply(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 1) {
        const std::size_t colon = reply.find(':');
        if (colon == std::string::npos) return 0;
        const std::string json = reply.substr(colon + 1);
        // With an odd first byte, "2.0.0:{}" becomes "2.0.0:", the signature of "{}", then ":{}".
        // The split is at the first colon, so colons inside the JSON stay in it.
        reply = reply.substr(0, colon) + ":" + tg::CacheContent::SignUploadData(json) + ":" + json;
    }
    const auto language = tg::Dictionary::LanguageType::English;
    // Removes the copy an earlier input may have stored, so that the existence check at the end
    // speaks for this input alone.
    std::filesystem::remove(tg::CacheContent::GetDictionaryFilePath("1", language));
    bool handed = false;
    // The callback notes that a copy was handed over. The flag is read right after HandleReply
    // returns, so the check relies on the callback having run by then.
    Cache().HandleReply(reply, "1.0.0", "1", language, [&](const std::string& text) {
        handed = true;
        // Splits the reply again, apart from the cache's own parsing. Only the first two colons
        // separate fields; later ones belong to the JSON.
        const std::size_t first = reply.find(':'), second = reply.find(':', first + 1);
        const std::string json = reply.substr(second + 1);
        tg::fuzz::Require(text == json, "the stored copy is not the reply's");
        tg::fuzz::Require(reply.substr(first + 1, second - first - 1) == tg::CacheContent::SignUploadData(json),
                          "a copy without its signature was stored");
        // An equal version is accepted, only a lower one is not. A version that does not parse
        // counts as a default Version and must pass the same comparison.
        tg::fuzz::Require(tg::CacheContent::ParseVersion(reply.substr(0, first)).value_or(tg::CacheContent::Version{}) >=
                              tg::CacheContent::StringToVersion("1.0.0"),
                          "an older copy was stored");
    });
    // Without a callback there must be no file either, so a refusal cannot leave a copy behind
    // unnoticed.
    if (!handed)
        tg::fuzz::Require(!std::filesystem::exists(tg::CacheContent::GetDictionaryFilePath("1", language)),
                          "a refused copy was stored");
    return 0;
}
