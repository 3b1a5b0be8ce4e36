/*
 * Runs AccountService against the fixture's peer and checks both ends of the exchange: the form
 * fields and files that went out, and the result that came back through the callback. The service
 * answers asynchronously, so the fixture class wraps a call in a wait and returns an optional,
 * empty when no answer came in time. The desk holds the accounts and answers the operations; a
 * test adds an account or plants a faulty reply before it makes the call. DownloadTest adds an
 * achievement manager to the scene, to show what a downloaded archive changes in the live data.
 */
#include "OnlineFixture.h"

#include "data/ProfileSaveFile.h"
#include "data/achievements/AchievementManager.h"
#include "data/achievements/AchievementSaveFile.h"
#include "data/achievements/AchievementTemplates.h"
#include "platform/crypto/ZipArchiver.h"
#include "tests/platform/core/LogCapture.h"
#include "tests/platform/core/TempPath.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>

namespace tg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;
using Fields = std::vector<std::pair<std::string, std::string>>;
using AchievementSystem::AchievementManager;

// Copies the characters byte for byte, without a closing zero.
ZipArchiver::Bytes B(const std::string& text) { return {text.begin(), text.end()}; }

// Returns what the command wrote to standard output, or an empty string when the pipe does not
// open; the exit status is not looked at. The text goes through the shell, so its quoting rules
// apply to anything joined into it.
std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        // The count from fread is passed to append because the output may hold zero bytes; a count
        // of 0 means end or error and stops the loop.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

class AccountServiceTest : public OnlineFixture {
protected:
    // Result has to be named by the caller, since it cannot be deduced from a generic lambda;
    // Start is deduced. The start function gets the completion callback and hands it to the
    // service.
    template <class Result, class Start>
    std::optional<Result> Call(Start start) {
        std::optional<Result> result;
        // The callback writes through a reference to the local result, which is why the wait takes
        // place here, before the function returns.
        start([&](const Result& r) { result = r; });
        // A missing answer is recorded as a failure but does not end the test; the empty optional
        // then tells it apart from an answer that reports an error.
        EXPECT_TRUE(Await([&] { return result.has_value(); }, 15));
        return result;
    }
    std::optional<RegisterResult> Register() {
        return Call<RegisterResult>([&](auto done) { AccountService::Register(Ref<Object>(owner), done); });
    }
    std::optional<UploadResult> Upload(const std::string& user, const std::string& pass, const std::string& device,
                                       std::int64_t syncTime, bool aggressive) {
        return Call<UploadResult>([&](auto done) {
            AccountService::Upload(user, pass, device, syncTime, aggressive, Ref<Object>(owner), done);
        });
    }
    // There are two levels here: an empty optional means that no answer came, a false inside it
    // means that the download was answered and not applied.
    std::optional<bool> Download(const std::string& user, std::int64_t syncTime, const std::string& key) {
        return Call<bool>([&](auto done) { AccountService::Download(user, syncTime, key, Ref<Object>(owner), done); });
    }
    std::optional<RecoverResult> Recover(const std::string& device) {
        return Call<RecoverResult>([&](auto done) { AccountService::Recover(device, Ref<Object>(owner), done); });
    }
    // The profile's plain JSON with the coins set to `coin`, the live profile unchanged.
    std::string ProfileJson(int coin) {
        Profile& profile = Profile::instance();
        // The save file is built from the live profile, so the coins are swapped in just for the
        // call and put back right after it. With 500 coins live, ProfileJson(1234) gives JSON with
        // 1234 and leaves 500 in place.
        const int kept = std::exchange(profile.coin, coin);
        const auto [name, bytes] = SaveManager::GetSaveFile(ProfileSaveFile::instance(), &profile);
        profile.coin = kept;
        return {bytes.begin(), bytes.end()};
    }
    // Gives the fields of the first request with this op, in the order they were sent. An op that
    // was not sent gives an empty list, so a comparison with expected fields fails instead of
    // reading out of range.
    Fields FieldsOf(const std::string& op) {
        for (const auto& request : peer->Requests())
            if (request.Field("op") == op) return request.fields;
        return {};
    }
};

TEST_F(AccountServiceTest, EachOperationSendsItsFieldsInOrderAfterTheOpAndTheCourse) {
    desk->Add({.user = "u1", .pass = "p1"});
    // All the calls are made before the checks; this works because the peer keeps its requests and
    // FieldsOf finds them by op, and each op is called once here.
    Call<CreateResult>([&](auto done) { AccountService::Create("u1", "p1", "", "", Ref<Object>(owner), done); });
    Call<LoginResult>([&](auto done) { AccountService::Login("a@b.c", "secret", Ref<Object>(owner), done); });
    Upload("u1", "p1", "dev1", 0, false);
    Download("u1", 1767000000, "key7");
    Register();

    EXPECT_THAT(FieldsOf("register"), ElementsAre(Pair("op", "register"), Pair("course_code", "ja")));
    // The delete-account form: both recovery fields present and empty.
    EXPECT_THAT(FieldsOf("create"), ElementsAre(Pair("op", "create"), Pair("course_code", "ja"), Pair("user", "u1"),
                                                Pair("pass", "p1"), Pair("recover_email", ""), Pair("recover_pass", "")));
    EXPECT_THAT(FieldsOf("login"), ElementsAre(Pair("op", "login"), Pair("course_code", "ja"),
                                               Pair("recover_email", "a@b.c"), Pair("recover_pass", "secret")));
    // A device that never synchronised sends 0.
    EXPECT_THAT(FieldsOf("save"), ElementsAre(Pair("op", "save"), Pair("course_code", "ja"), Pair("user", "u1"),
                                              Pair("pass", "p1"), Pair("device_id", "dev1"), Pair("sync_time", "0"),
                                              Pair("aggressive", "0")));
    EXPECT_THAT(FieldsOf("load"), ElementsAre(Pair("op", "load"), Pair("course_code", "ja"), Pair("user", "u1"),
                                              Pair("sync_time", "1767000000"), Pair("download_key", "key7"),
                                              Pair("file_name", "u1.zip")));
    // The archive travels as a file part and not as a field, so it is checked apart from the lists
    // above.
    for (const auto& request : peer->Requests()) {
        if (request.Field("op") != "save") continue;
        ASSERT_EQ(request.files.size(), 1u);
        EXPECT_EQ(request.files[0].name, "file[]");
        EXPECT_EQ(request.files[0].fileName, "u1.zip");
        EXPECT_EQ(request.files[0].contentType, "application/octet-stream");
    }
}

TEST_F(AccountServiceTest, TheUploadedArchiveHoldsTheThreeSaveFilesInOrderAsTheirPlainJson) {
    // The desk has no account "u" in this test. That does not matter, because just the request is
    // examined; the assertion asks for an answer of whatever status.
    ASSERT_TRUE(Upload("u", "p", "d", 0, false));
    const auto requests = peer->Requests();
    ASSERT_FALSE(requests.empty());
    ASSERT_EQ(requests.back().files.size(), 1u);
    const std::string zip = TempPath("online-upload").string() + ".zip";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before unzip opens it.
    std::ofstream(zip, std::ios::binary) << requests.back().files[0].content;
    // The -Z1 option prints the bare entry names, one to a line, in archive order. The spelling
    // "achivement" is part of the format the archive is matched on.
    EXPECT_EQ(Shell("unzip -Z1 " + zip), "achivement.crypt\nadstats.crypt\nprofile.crypt\n");
    const auto [name, bytes] = SaveManager::GetSaveFile(ProfileSaveFile::instance(), &Profile::instance());
    // unzip is an independent reader, so this shows that the entry is an ordinary zip member
    // holding the save file's bytes unaltered.
    EXPECT_EQ(Shell("unzip -p " + zip + " profile.crypt"), std::string(bytes.begin(), bytes.end()));
    std::filesystem::remove(zip);
}

TEST_F(AccountServiceTest, TheRecoverSignatureIsTheUpperCaseMd5OfDeviceExpiryAndKey) {
    Recover("device-9");
    const Fields fields = FieldsOf("recover");
    ASSERT_EQ(fields.size(), 5u);
    // The signature is valid for ten minutes: the expiry is the client's clock plus 600 seconds,
    // and it is sent beside the signature so that the service can compute the same digest.
    const std::string expire = std::to_string(clock->UnixSeconds() + 600);
    EXPECT_THAT(fields, ElementsAre(Pair("op", "recover"), Pair("course_code", "ja"), Pair("device_id", "device-9"),
                                    Pair("expire", expire), Pair("recover_key", ::testing::_)));
    // The digest is worked out a second time with command line tools, so the test does not rely on
    // the code it checks. printf '%s' adds no newline, which would change the digest; cut drops
    // the file name column of md5sum. The key stands inside single quotes and so must not contain
    // one.
    std::string judged = Shell("printf '%s' 'device-9" + expire + RecoveryKey + "' | md5sum | cut -c1-32 | tr a-f A-F");
    // Removes the newline that ends the output of cut.
    judged.pop_back();
    EXPECT_EQ(fields[4].second, judged);
}

TEST_F(AccountServiceTest, RecoverAnswersByDeviceKeyAndExpiry) {
    desk->Add({.user = "u1", .pass = "p1", .copy = AccountDesk::Copy{"zip", 1767000100, "k1", "dev1"}});
    const std::int64_t clientNow = clock->UnixSeconds();
    const struct {
        const char* name;
        std::int64_t deskNow;
        std::string device;
        std::optional<std::string> key;
        RecoverResult::ResultType status;
    } cases[] = {
        {"found", clientNow, "dev1", std::nullopt, RecoverResult::ResultType::OkFound},
        {"unknown device", clientNow, "dev2", std::nullopt, RecoverResult::ResultType::ErNotFound},
        {"expired", clientNow + 601, "dev1", std::nullopt, RecoverResult::ResultType::ErKeyExpired},
    };
    for (const auto& c : cases) {
        deskNow = c.deskNow;
        const auto result = Recover(c.device);
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->status, c.status) << c.name;
        if (c.status == RecoverResult::ResultType::OkFound) {
            EXPECT_EQ(result->user, "u1");
            EXPECT_EQ(result->syncTime, 1767000100);
            EXPECT_EQ(result->downloadKey, "k1");
        }
    }
    // The service takes upper case only.
    deskNow = clientNow;
    const std::string expire = std::to_string(clientNow + 600);
    std::string lower = AccountService::RecoverSignature("dev1", expire);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The request is handed to the desk directly, because the client itself signs in upper case
    // and could not send this form.
    const TestPeer::Request request{
        AccountDesk::AccountPath, {{"op", "recover"}, {"device_id", "dev1"}, {"expire", expire}, {"recover_key", lower}}};
    EXPECT_THAT(desk->Serve(request).body, HasSubstr("\"status\":-2"));
}

TEST_F(AccountServiceTest, UploadKeepsTheNewerCopyUnlessForcedAndDownloadTakesOnlyTheExactCopy) {
    desk->Add({.user = "u1", .pass = "p1"});
    // The desk's time becomes the stamp of a saved copy, so the first upload leaves a copy stamped
    // 1767000000.
    deskNow = 1767000000;
    auto first = Upload("u1", "p1", "phone", 0, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, UploadResult::ResultType::OkSaved);
    EXPECT_EQ(first->syncTime, 0); // echoed
    EXPECT_EQ(Upload("u1", "wrong", "phone", 0, false)->status, UploadResult::ResultType::ErWrongPass);

    // Another device with an older sync time meets the newer copy.
    const auto older = Upload("u1", "p1", "tablet", 1766999999, false);
    ASSERT_TRUE(older);
    EXPECT_EQ(older->status, UploadResult::ResultType::ErOldSave);
    EXPECT_EQ(older->syncTime, 1767000000);
    const std::string key = older->downloadKey;
    EXPECT_FALSE(key.empty());
    // A sync time equal to the stamp is enough, so the limit is inclusive. From here on the stored
    // copy belongs to the tablet.
    EXPECT_EQ(Upload("u1", "p1", "tablet", 1767000000, false)->status, UploadResult::ResultType::OkSaved);
    EXPECT_EQ(Upload("u1", "p1", "tablet", 5, false)->status, UploadResult::ResultType::OkSaved); // its own copy
    deskNow = 1767000500;
    // The phone made the first copy, but the tablet has replaced it, so a sync time of 5 is
    // refused again; the same upload with the aggressive flag goes through.
    EXPECT_EQ(Upload("u1", "p1", "phone", 5, false)->status, UploadResult::ResultType::ErOldSave);
    EXPECT_EQ(Upload("u1", "p1", "phone", 5, true)->status, UploadResult::ResultType::OkSaved);

    // The copy is taken by value, and the stamp and key are read from the desk after the forced
    // upload, which replaced the earlier ones. One second off or another key is enough for a
    // refusal.
    const AccountDesk::Copy copy = *desk->Find("u1")->copy;
    EXPECT_EQ(*Download("u1", copy.stamp + 1, copy.key), false);
    EXPECT_EQ(*Download("u1", copy.stamp, "other"), false);
    EXPECT_EQ(*Download("u1", copy.stamp, copy.key), true);
}

// Whether the transport, the HTTP status, the JSON or the status value is at fault, the caller
// gets a result with ErInternal. The callback must still run, which the assertion on the optional
// checks.
TEST_F(AccountServiceTest, FailedOrMalformedRepliesGiveStatusZero) {
    const struct {
        const char* name;
        TestPeer::Reply reply;
    } cases[] = {
        {"empty", {.body = ""}},
        {"bad json", {.body = "{\"status\": 1, "}},
        {"html error", {.status = 500, .body = "<html>Internal error</html>", .contentType = "text/html"}},
        {"stall", {.shape = TestPeer::Shape::Stall}},
        {"cut mid-body", {.body = R"({"status":1,"user":"x","pass":"y"})", .shape = TestPeer::Shape::CloseMidBody}},
        {"status out of range", {.body = R"({"status":7,"user":"x"})"}},
    };
    for (const auto& c : cases) {
        desk->Fault("register", c.reply);
        const auto result = Register();
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->status, RegisterResult::ResultType::ErInternal) << c.name;
    }
}

TEST_F(AccountServiceTest, SyncTimesBeyond32BitsSurviveAndAForcedStatusIsTakenAsSent) {
    // 4102444800 lies above 2147483647, the largest signed 32-bit value, so one narrow step
    // between the JSON and the result would turn it negative.
    desk->Fault("login", {.body = R"({"status":1,"user":"u","syncTime":4102444800,"downloadKey":"k"})"});
    const auto login = Call<LoginResult>([&](auto done) { AccountService::Login("e", "p", Ref<Object>(owner), done); });
    ASSERT_TRUE(login);
    EXPECT_EQ(login->status, LoginResult::ResultType::OkLogin);
    EXPECT_EQ(login->syncTime, 4102444800);

    desk->Add({.user = "u1", .pass = "p1"});
    desk->Fault("save", {.body = R"({"status":1,"syncTime":99,"downloadKey":"k"})"});
    const auto upload = Upload("u1", "p1", "d", 5, false);
    EXPECT_EQ(upload->status, UploadResult::ResultType::OkSaved);
    EXPECT_EQ(upload->syncTime, 99); // the caller sees that its 5 was not echoed
}

// Just the row with a good certificate and a trusted authority may register. The other rows change
// one condition each: who signed the certificate, which host it names, or whether the client knows
// the authority.
TEST_F(AccountServiceTest, TheServiceIsReachedOnlyOverVerifiedTls) {
    const struct {
        const char* name;
        TestPeer::Tls tls;
        bool trustAuthority;
        bool registered;
    } cases[] = {
        {"the fixture's authority", TestPeer::Tls::Trusted, true, true},
        {"self-signed", TestPeer::Tls::SelfSigned, true, false},
        {"another host's name", TestPeer::Tls::OtherHost, true, false},
        {"the system store alone", TestPeer::Tls::Trusted, false, false},
    };
    for (const auto& c : cases) {
        StartPeer(c.tls);
        // An empty caFile leaves the client with the system's certificate store, where the
        // fixture's authority is not found. The short limits keep the refused rows quick.
        UseClient({.caFile = c.trustAuthority ? TestPeer::Authority() : "", .connectTimeoutMs = 1000, .idleTimeoutSeconds = 1});
        const auto result = Register();
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->status == RegisterResult::ResultType::OkRegistered, c.registered) << c.name;
    }
}

// Adds the second owner of downloaded data, so that a test can see whether the profile and the
// achievements change together or apart.
class DownloadTest : public AccountServiceTest {
protected:
    void SetUp() override {
        AccountServiceTest::SetUp();
        SceneObject& canvas = SceneObject::CreateRoot(scene(), "Canvas");
        achievements = &AchievementSystem::AchievementTemplates::AddAchievementManager(canvas);
        Frame();
        // 42 is a marker in the live record; the archives below carry 7, so the value tells
        // whether an archive was applied.
        achievements->miscRecord.lastLessonId = 42;
        desk->Add({.user = "u1", .pass = "p1"});
    }
    // Serves the archive as the stored copy and loads it.
    bool Load(const ZipArchiver::Bytes& archive) {
        // The planted reply replaces the desk's own answer, so the sync time and key passed below
        // need not match a stored copy. A missing answer counts as a failed load.
        desk->Fault("load", {.body = std::string(archive.begin(), archive.end())});
        return Download("u1", 1, "k").value_or(false);
    }
    std::string AchievementJson(int lastLessonId) {
        AchievementSystem::AchievementSaveFile record;
        record.miscRecord.lastLessonId = lastLessonId;
        return Json::Write(record, false);
    }
    AchievementManager* achievements = nullptr;
};

TEST_F(DownloadTest, NothingChangesUnlessTheArchiveReadsAndItsProfileParses) {
    const std::string good = ProfileJson(1234);
    const struct {
        const char* name;
        ZipArchiver::Bytes body;
    } cases[] = {
        {"empty", {}},
        {"not a zip", B("<html>500</html>")},
        {"foreign names only", ZipArchiver::Compress({{"notes.txt", B(good)}, {"Profile.crypt", B(good)}})},
        {"bad profile", ZipArchiver::Compress({{"achivement.crypt", B(AchievementJson(7))}, {"profile.crypt", B("{\"coin\":")}})},
        {"empty profile", ZipArchiver::Compress({{"achivement.crypt", B(AchievementJson(7))}, {"profile.crypt", B("")}})},
        {"two profiles", [&] {
             // The second entry is packed as "profile.crypX" and then renamed in the finished
             // bytes. A zip holds a name in the local header and again in the central directory,
             // so the loop goes on after the first match. The new name has the same length, so the
             // offsets stay right, and the entry checksums cover the data and not the names.
             auto bytes = ZipArchiver::Compress({{"profile.crypt", B(good)}, {"profile.crypX", B(good)}});
             for (std::size_t i = 0; i + 5 < bytes.size(); ++i)
                 if (std::string(bytes.begin() + i, bytes.begin() + i + 5) == "crypX") bytes[i + 4] = 't';
             return bytes;
         }()},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Load(c.body)) << c.name;
        EXPECT_EQ(Profile::instance().coin, 500) << c.name;
        EXPECT_EQ(achievements->miscRecord.lastLessonId, 42) << c.name;
    }
}

TEST_F(DownloadTest, EveryEntryThatParsesIsAppliedAndABadOneKeepsItsOwnersData) {
    // Unlike the profile, a bad achievement entry does not fail the load: it is passed over, 42
    // stays, and the profile still gets its 1234 coins.
    ASSERT_TRUE(Load(ZipArchiver::Compress({{"achivement.crypt", B("not json")}, {"profile.crypt", B(ProfileJson(1234))}})));
    EXPECT_EQ(Profile::instance().coin, 1234);
    EXPECT_EQ(achievements->miscRecord.lastLessonId, 42);

    ASSERT_TRUE(Load(ZipArchiver::Compress({{"achivement.crypt", B(AchievementJson(7))}, {"profile.crypt", B(ProfileJson(99))}})));
    EXPECT_EQ(Profile::instance().coin, 99);
    EXPECT_EQ(achievements->miscRecord.lastLessonId, 7);
}

// Sends secrets through successful and failing calls, then searches the captured log and the
// service files for them.
TEST_F(AccountServiceTest, NoSecretReachesTheLogOrTheServiceFiles) {
    Start();
    LogCapture log;
    desk->Add({.user = "u1", .pass = "pass-secret"});
    // Leaves a copy made by dev1 on the desk, so that the recovery below has a sync time and a
    // real download key to return.
    Upload("u1", "pass-secret", "dev1", 0, false);
    Call<CreateResult>([&](auto done) {
        AccountService::Create("u1", "pass-secret", "mail@x", "recover-pass-secret", Ref<Object>(owner), done);
    });
    const auto recovered = Recover("dev1");
    ASSERT_TRUE(recovered);
    Download("u1", recovered->syncTime, recovered->downloadKey);
    // The text breaks off after the key, so parsing fails while the reply holds a secret; an error
    // message that quoted the reply would show up in the search.
    desk->Fault("login", {.body = R"({"status":1,"downloadKey":"download-key-secret",)"});
    Call<LoginResult>([&](auto done) { AccountService::Login("mail@x", "recover-pass-secret", Ref<Object>(owner), done); });
    desk->Fault("register", {.shape = TestPeer::Shape::Stall});
    Register();

    std::string files;
    for (const char* name : {"analytics.jsonl", "crash_reports.jsonl"}) {
        std::ifstream in(DataFolder::File(name));
        // A file that was not written reads as empty text and adds nothing to the search.
        files += std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string lines;
    for (const auto& line : log.lines) lines += line + "\n";
    // Field 3 is the expiry as sent, after op, course_code and device_id; signing it again gives
    // the signature that went out.
    const std::string expire = FieldsOf("recover").size() > 3 ? FieldsOf("recover")[3].second : "";
    const std::string signature = AccountService::RecoverSignature("dev1", expire);
    for (const std::string& secret : {std::string("pass-secret"), std::string("recover-pass-secret"), signature,
                                      recovered->downloadKey, std::string("download-key-secret"), RecoveryKey, SaveKey}) {
        EXPECT_EQ(lines.find(secret), std::string::npos) << secret;
        EXPECT_EQ(files.find(secret), std::string::npos) << secret;
    }
}

} // namespace
} // namespace tg::test
