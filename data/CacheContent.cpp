#include "data/CacheContent.h"

#include "data/DictionaryLessonList.h"
#include "platform/core/Build.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/StoredFile.h"
#include "platform/crypto/Md5.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <charconv>

namespace tg {
namespace {

CacheContent::Settings settings;

// A whole reply can be megabytes; the line keeps its head.
std::string Shown(const std::string& reply) {
    constexpr std::size_t Limit = 200;
    return reply.size() <= Limit ? reply : reply.substr(0, Limit) + "...";
}

bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

const CacheContent::Version ZeroZeroZero{{0, 0, 0, -1}};

} // namespace

void CacheContent::Configure(Settings s) { settings = std::move(s); }

std::string CacheContent::Version::ToString() const {
    std::string text;
    for (const std::int64_t part : parts) {
        if (part < 0) break;
        if (!text.empty()) text += '.';
        text += std::to_string(part);
    }
    return text;
}

std::optional<CacheContent::Version> CacheContent::ParseVersion(std::string_view text) {
    Version version{{-1, -1, -1, -1}};
    std::size_t count = 0;
    while (true) {
        const std::size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        if (count == version.parts.size() || !IsDigits(part)) return std::nullopt;
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        version.parts[count++] = value;
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (count < 2) return std::nullopt;
    return version;
}

void CacheContent::Awake() {
    if (instance && instance != this) {
        Destroy(Owner());
        return;
    }
    instance = this;
    DontDestroyOnLoad(Owner());
}

std::filesystem::path CacheContent::GetDictionaryFilePath(std::string_view majorVersion,
                                                          Dictionary::LanguageType language) {
    if (!IsDigits(majorVersion)) {
        Log::Warning("CacheContent:GetDictionaryFilePath() major version '" + std::string(majorVersion) +
                     "' is not a number");
        return {};
    }
    return DataFolder::File("Dictionary" + std::string(majorVersion) + "_" + Dictionary::LanguageToCode(language) +
                            ".json");
}

std::string CacheContent::LoadDictionary(std::string_view majorVersion, Dictionary::LanguageType language) {
    const std::filesystem::path path = GetDictionaryFilePath(majorVersion, language);
    if (path.empty()) return "";
    return StoredFile::Read(path).value_or("");
}

std::string CacheContent::GetLanguageVersion(std::string_view majorVersion, Dictionary::LanguageType language) {
    const auto record = DictionaryLessonList::Parse(LoadDictionary(majorVersion, language));
    return record ? record->version : "";
}

std::string CacheContent::SignUploadData(std::string_view text) {
    std::string bytes(text);
    bytes += settings.key;
    return Md5::Hex(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

bool CacheContent::SaveDictionary(std::string_view majorVersion, Dictionary::LanguageType language,
                                  const std::string& jsonText) {
    const std::filesystem::path path = GetDictionaryFilePath(majorVersion, language);
    if (path.empty()) return false;
    const std::string name = path.string();
    const auto record = DictionaryLessonList::Parse(jsonText);
    if (!record) {
        Log::Debug("ERROR: Server returned invalid json for dictionary '" + name + "'");
        return false;
    }
    // A copy without lessons would empty the course; it is never stored.
    if (!record->lesson_list || record->lesson_list->empty()) {
        Log::Debug("Dictionary '" + name + "' is up to date");
        return false;
    }
    if (!Dictionary::instance().IsValidLessonList(*record)) {
        Log::Debug("ERROR: Server returned unsynchronized dictionary '" + name + "'");
        return false;
    }
    const StoredFile::Outcome outcome = StoredFile::Write(path, jsonText);
    if (!outcome.Ok()) {
        Log::Error("CacheContent:SaveDictionary() cannot write '" + name + "': " + outcome.Reason());
        return false;
    }
    Log::Debug("Dictionary '" + name + "' was synchronized");
    return true;
}

void CacheContent::ManualSyncDictionary(const std::string& majorVersion, Dictionary::LanguageType language,
                                        Action preAction, Action postAction) {
    syncDictionaryGateTime_ = std::numeric_limits<std::int64_t>::min();
    SyncDictionary(majorVersion, language, std::move(preAction), std::move(postAction));
}

void CacheContent::SyncDictionary(const std::string& majorVersion, Dictionary::LanguageType language,
                                  Action preAction, Action postAction) {
    const std::int64_t now = Clock::LocalTicks();
    if (now < syncDictionaryGateTime_) {
        Log::Debug("Skip dictionary synchronization");
        return;
    }
    syncDictionaryGateTime_ = now + (Build::IsDebug() ? 10 * ticks::PerSecond : 60 * ticks::PerMinute);

    const std::filesystem::path path = GetDictionaryFilePath(majorVersion, language);
    if (path.empty()) return;
    const bool cached = std::filesystem::exists(path);
    const std::string cachedText = cached ? GetLanguageVersion(majorVersion, language) : "0.0.0";
    const std::string builtInText = Dictionary::instance().GetLanguageVersion(majorVersion, language);
    const Version cachedVersion = ParseVersion(cachedText).value_or(ZeroZeroZero);
    const Version builtInVersion = ParseVersion(builtInText).value_or(ZeroZeroZero);
    const bool cacheIsNewer = cachedVersion > builtInVersion;
    const std::string localVersionText = cacheIsNewer ? cachedText : builtInText;

    if (preAction && cacheIsNewer && cached) preAction(LoadDictionary(majorVersion, language));

    const HttpFields form{{"op", "sync_cache"},
                          {"app", settings.app},
                          {"lang", Dictionary::LanguageToCode(language)},
                          {"ver", localVersionText}};
    PostRequest(settings.address, form, [this, localVersionText, majorVersion, language,
                                         postAction = std::move(postAction)](const std::string& reply) {
        HandleReply(reply, localVersionText, majorVersion, language, postAction);
    });
}

void CacheContent::PostRequest(const std::string& address, const HttpFields& form,
                               std::function<void(const std::string&)> action) {
    HttpClient::Get().PostForm(address, form, Ref<Object>(this),
                               [action = std::move(action)](const HttpResponse& response) {
                                   action(response.failed ? std::string() : response.body);
                               });
}

void CacheContent::HandleReply(const std::string& reply, const std::string& localVersionText,
                               const std::string& majorVersion, Dictionary::LanguageType language,
                               const Action& postAction) {
    const std::size_t first = reply.find(':');
    const std::size_t second = first == std::string::npos ? first : reply.find(':', first + 1);
    if (second == std::string::npos) {
        Log::Error("There must be 3 parts in reply: '" + Shown(reply) + "'.");
        return;
    }
    const std::string remoteText = reply.substr(0, first);
    const std::string signature = reply.substr(first + 1, second - first - 1);
    const std::string json = reply.substr(second + 1);

    const Version local = StringToVersion(localVersionText);
    const Version remote = StringToVersion(remoteText);
    if (local > remote) {
        Log::Info("Local version " + local.ToString() + " is higher than remote " + remote.ToString() + ".");
        return;
    }
    if (json.empty()) {
        Log::Info("Local version " + local.ToString() + " is the same as remote " + remote.ToString() + ".");
        return;
    }
    if (SignUploadData(json) != signature) {
        Log::Error("CacheContent:HandleReply() wrong signature '" + Shown(signature) + "'");
        return;
    }
    if (SaveDictionary(majorVersion, language, json) && postAction) postAction(LoadDictionary(majorVersion, language));
}

} // namespace tg
