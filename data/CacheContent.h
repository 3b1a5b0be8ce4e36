#pragma once

#include "data/Dictionary.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/net/HttpClient.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tg {

// Keeps the learner's native dictionary up to date from the maker's content
// service. A newer copy must carry the service's signature (MD5 of the JSON
// bytes and the shared content key), parse, hold lessons and agree with the
// built-in base dictionary before it replaces the cache file
// "Dictionary<major>_<code>.json" in the data folder; a cached copy newer than
// the built-in one is handed over before the request goes out. At most one
// sync starts per gate period (an hour; ten seconds in debug builds), and the
// gate moves before the request, so a failure is not retried at once. The key
// is never logged or sent. Lives the whole run; the first one is `instance`.
class CacheContent : public Component {
public:
    using Action = std::function<void(const std::string& jsonText)>;

    // Dotted versions of two to four whole numbers; a missing part ranks below 0.
    struct Version {
        std::array<std::int64_t, 4> parts{0, 0, -1, -1};
        auto operator<=>(const Version&) const = default;
        std::string ToString() const;
    };

    // The deployment's values: the content address and key, and the
    // application's package identifier sent as "app".
    struct Settings {
        std::string address;
        std::string key;
        std::string app;
    };
    static void Configure(Settings settings);

    static inline Ref<CacheContent> instance;

    void Awake() override;

    void SyncDictionary(const std::string& majorVersion, Dictionary::LanguageType language, Action preAction,
                        Action postAction);
    void ManualSyncDictionary(const std::string& majorVersion, Dictionary::LanguageType language, Action preAction,
                              Action postAction);

    // Empty when the major version is not a plain number: it names a file.
    static std::filesystem::path GetDictionaryFilePath(std::string_view majorVersion,
                                                       Dictionary::LanguageType language);
    static std::string LoadDictionary(std::string_view majorVersion, Dictionary::LanguageType language);
    static std::string GetLanguageVersion(std::string_view majorVersion, Dictionary::LanguageType language);
    static bool SaveDictionary(std::string_view majorVersion, Dictionary::LanguageType language,
                               const std::string& jsonText);
    static std::string SignUploadData(std::string_view text);
    // Nothing when the text is not a version.
    static std::optional<Version> ParseVersion(std::string_view text);
    // 0.0 when the text is not a version.
    static Version StringToVersion(std::string_view text) { return ParseVersion(text).value_or(Version{}); }

    // The reply of one request, with what the request was sent for.
    void HandleReply(const std::string& reply, const std::string& localVersionText, const std::string& majorVersion,
                     Dictionary::LanguageType language, const Action& postAction);

    std::int64_t GateTicks() const { return syncDictionaryGateTime_; }

private:
    void PostRequest(const std::string& address, const HttpFields& form, std::function<void(const std::string&)> action);

    std::int64_t syncDictionaryGateTime_ = std::numeric_limits<std::int64_t>::min();
};

} // namespace tg
