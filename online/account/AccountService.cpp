/*
 * Talks to the account service and moves the save files to and from it. Each operation builds its
 * fields with Form and posts them to Endpoint, and the reply body becomes a result record or, for
 * Download, goes to ApplySaveFiles. Uploading packs the records of the live achievement,
 * advertising and profile owners into one archive; downloading checks such an archive completely
 * before it replaces their data. The base address is the only state kept here and must be set
 * before the first request.
 */
#include "online/account/AccountService.h"

#include "data/Profile.h"
#include "data/ProfileSaveFile.h"
#include "data/SaveManager.h"
#include "data/achievements/AchievementManager.h"
#include "data/achievements/AchievementSaveFile.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/crypto/GZipManager.h"
#include "platform/net/HttpClient.h"
#include "shell/ads/AdManager.h"
#include "shell/ads/AdStatsSaveFile.h"

#include <optional>
#include <utility>

namespace tg {
namespace {

using AchievementSystem::AchievementManager;
using AdSystem::AdManager;

std::string& BaseUrl() {
    // A local static is built on first use, so the address can be set or read whatever the order
    // in which other files' statics are initialised.
    static std::string url;
    return url;
}

std::string Endpoint() { return HttpClient::Join(BaseUrl(), AccountService::Path); }

HttpFields Form(const char* op, HttpFields fields = {}) {
    // Inserted at the front, so "op" and "course_code" precede the operation's own fields.
    fields.insert(fields.begin(), {{"op", op}, {"course_code", SaveManager::CourseCode()}});
    return fields;
}

// A JSON operation: the reply body parsed into its record, status 0 for an empty or failed one.
template <class Result>
void PostJson(const HttpFields& fields, Ref<Object> owner, std::function<void(const Result&)> done) {
    HttpClient::Get().PostForm(Endpoint(), fields, owner, [done = std::move(done)](const HttpResponse& response) {
        // The body is parsed whatever the transfer's outcome, so the caller learns of a failure
        // from the record's status. Without a callback the parsing is skipped too.
        if (done) done(SaveManager::ResultFromJson<Result>(response.body));
    });
}

// Looked up at each call instead of being kept, so packing and applying work with the manager
// registered at that moment.
AchievementManager* LiveAchievements() { return AchievementManager::instance.Get(); }
AdManager* LiveAdStats() { return AdManager::instance.Get(); }

std::string Text(const ZipArchiver::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// One archive entry checked against its record type, applied only once all are checked.
template <class T>
struct Entry {
    std::optional<std::string> json; // set when the entry parsed

    void Check(const ZipArchiver::Entries& entries) {
        // Other names are passed over. If a name occurs twice, the last entry that parses wins: a
        // good one followed by a broken one leaves the good one in place.
        for (const auto& [name, bytes] : entries) {
            if (name != T::FileName) continue;
            std::string text = Text(bytes);
            // The trial parse is given no owner; the owner comes in only with Apply. The text is
            // kept, not the parsed record, because Load reads it again.
            if (T::instance().FromJson(text, nullptr, true)) json = std::move(text);
        }
    }
    void Apply(ISaveFileSource<T>* owner) const {
        // An entry that was absent or did not parse has no text, and its owner is left alone.
        if (json) SaveManager::Load(T::instance(), *json, owner);
    }
};

} // namespace

void AccountService::SetServiceUrl(std::string baseUrl) { BaseUrl() = std::move(baseUrl); }

const std::string& AccountService::ServiceUrl() { return BaseUrl(); }

void AccountService::Register(Ref<Object> owner, std::function<void(const RegisterResult&)> done) {
    PostJson(Form("register"), owner, std::move(done));
}

void AccountService::Create(const std::string& user, const std::string& pass, const std::string& recoverEmail,
                            const std::string& recoverPass, Ref<Object> owner,
                            std::function<void(const CreateResult&)> done) {
    PostJson(Form("create", {{"user", user}, {"pass", pass}, {"recover_email", recoverEmail}, {"recover_pass", recoverPass}}),
             owner, std::move(done));
}

void AccountService::Login(const std::string& recoverEmail, const std::string& recoverPass, Ref<Object> owner,
                           std::function<void(const LoginResult&)> done) {
    PostJson(Form("login", {{"recover_email", recoverEmail}, {"recover_pass", recoverPass}}), owner, std::move(done));
}

void AccountService::Recover(const std::string& deviceId, Ref<Object> owner,
                             std::function<void(const RecoverResult&)> done) {
    // Made once and used twice: the service gets this text as a field and also inside the
    // signature, so both must be the same. At 1000 seconds it is "1600".
    const std::string expire = std::to_string(Clock::UnixSeconds() + RecoverLifetimeSeconds);
    PostJson(Form("recover", {{"device_id", deviceId}, {"expire", expire}, {"recover_key", RecoverSignature(deviceId, expire)}}),
             owner, std::move(done));
}

void AccountService::Upload(const std::string& user, const std::string& pass, const std::string& deviceId,
                            std::int64_t syncTime, bool aggressive, Ref<Object> owner,
                            std::function<void(const UploadResult&)> done) {
    const HttpFields fields = Form("save", {{"user", user},
                                            {"pass", pass},
                                            {"device_id", deviceId},
                                            {"sync_time", std::to_string(syncTime)},
                                            {"aggressive", aggressive ? "1" : "0"}});
    // Packed during the call, so the archive shows the records as they are now and not as they are
    // when the transfer ends. Download asks for the same file name, the user name with ".zip".
    HttpFilePart file{"file[]", user + ".zip", "application/octet-stream", PackSaveFiles()};
    HttpClient::Get().PostMultipart(Endpoint(), fields, std::move(file), owner,
                                    [done = std::move(done)](const HttpResponse& response) {
                                        if (done) done(SaveManager::ResultFromJson<UploadResult>(response.body));
                                    });
}

void AccountService::Download(const std::string& user, std::int64_t syncTime, const std::string& downloadKey,
                              Ref<Object> owner, std::function<void(bool)> done) {
    const HttpFields fields = Form("load", {{"user", user},
                                            {"sync_time", std::to_string(syncTime)},
                                            {"download_key", downloadKey},
                                            {"file_name", user + ".zip"}});
    HttpClient::Get().PostForm(Endpoint(), fields, owner, [done = std::move(done)](const HttpResponse& response) {
        // An empty body, which is also what a failed transfer gives, never reaches the archive
        // reader. The span only views the response's bytes, so they have to be applied before this
        // callback returns.
        const bool applied = !response.body.empty() &&
                             ApplySaveFiles({reinterpret_cast<const std::uint8_t*>(response.body.data()), response.body.size()});
        // Called after the data has been replaced, so on true the callback already finds the
        // downloaded profile in place.
        if (done) done(applied);
    });
}

std::string AccountService::RecoverSignature(const std::string& deviceId, const std::string& expire) {
    return GZipManager::MD5(deviceId + expire + SaveManager::RecoverKey());
}

ZipArchiver::Bytes AccountService::PackSaveFiles() {
    ZipArchiver::Entries entries;
    // Each record is paired with its live owner, the same pairs that ApplySaveFiles uses on the
    // way back.
    entries.push_back(SaveManager::GetSaveFile(AchievementSystem::AchievementSaveFile::instance(), LiveAchievements()));
    entries.push_back(SaveManager::GetSaveFile(AdSystem::AdStatsSaveFile::instance(), LiveAdStats()));
    entries.push_back(SaveManager::GetSaveFile(ProfileSaveFile::instance(), &Profile::instance()));
    return ZipArchiver::Compress(entries);
}

bool AccountService::ApplySaveFiles(std::span<const std::uint8_t> archive) {
    std::string error;
    const std::optional<ZipArchiver::Entries> entries = ZipArchiver::Decompress(archive, &error);
    // No owner has been touched yet, so an unreadable archive leaves the device's data as it was.
    if (!entries) {
        Log::Warning("AccountService:Download() the reply is not a readable archive: " + error);
        return false;
    }
    Entry<AchievementSystem::AchievementSaveFile> achievements;
    Entry<AdSystem::AdStatsSaveFile> adStats;
    Entry<ProfileSaveFile> profile;
    // All three checks come before the first Apply; mixing them could replace the achievements and
    // then find that the profile is unusable.
    achievements.Check(*entries);
    adStats.Check(*entries);
    profile.Check(*entries);
    // Only the profile is required. With a good profile and broken advertising statistics, the
    // profile is replaced, the statistics stay, and the result is still true.
    if (!profile.json) {
        Log::Warning("AccountService:Download() the archive holds no readable profile; nothing was loaded");
        return false;
    }
    achievements.Apply(LiveAchievements());
    adStats.Apply(LiveAdStats());
    profile.Apply(&Profile::instance());
    // The hub's ApplyActiveValues reads this and then leaves coins, energy and the other starting
    // values alone, even when the remote values arrive after the restore.
    Profile::instance().replacedThisRun = true;
    return true;
}

} // namespace tg
