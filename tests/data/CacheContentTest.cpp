#include "data/CacheContent.h"

#include "data/Dictionary.h"
#include "platform/assets/Resources.h"
#include "platform/core/Build.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/crypto/Md5.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/HttpClient.h"
#include "tests/data/TempDataFolder.h"
#include "tests/peer/TestPeer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace tg {
namespace {

using test::TestPeer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;
using Language = Dictionary::LanguageType;

constexpr const char* Key = "test-content-key-0123456789abcde";

std::string BuiltIn(const char* code) {
    std::ifstream in(tg::Build::SourceDir() / "content/Dictionary1" / (std::string(code) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped Russian dictionary under another version; it holds colons.
std::string RussianCopy(const std::string& version) {
    std::string text = BuiltIn("ru");
    const std::string from = "\"version\": \"1.0.0\"";
    text.replace(text.find(from), from.size(), "\"version\": \"" + version + "\"");
    return text;
}

std::string Signed(const std::string& version, const std::string& json) {
    return version + ":" + CacheContent::SignUploadData(json) + ":" + json;
}

class CacheContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(tg::Build::SourceDir() / "content");
        Clock::Set(clock_);
        Engine::Get().Reset();
        Dictionary::instance().SetLanguage("1", Language::English, Language::Russian, "");
        previousSink_ = Log::SetSink([this](LogLevel, std::string_view line) { log_ += std::string(line) + "\n"; });
        Build::SetDebug(true);
        CacheContent::Configure({HttpClient::Join(peer_.BaseUrl(), TestPeer::ContentPath), Key, "dev.tangocho.ja"});
        auto& root = SceneObject::CreateRoot(SceneManager::Get().ActiveScene(), "CacheContent");
        cache_ = &root.AddComponent<CacheContent>();
    }
    void TearDown() override {
        HttpClient::Get().CancelAll();
        Engine::Get().Reset();
        Build::SetDebug(false);
        Log::SetSink(previousSink_);
        Clock::Set(nullptr);
    }

    // Lets the client deliver every reply of the requests sent so far.
    void Settle() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (HttpClient::Get().Busy() && std::chrono::steady_clock::now() < until) {
            HttpClient::Get().Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    void Sync() {
        cache_->SyncDictionary("1", Language::Russian, [this](const std::string& t) { pre_.push_back(t); },
                               [this](const std::string& t) { post_.push_back(t); });
        Settle();
    }
    std::filesystem::path CacheFile() const { return data_.Path() / "Dictionary1_ru.json"; }
    void WriteCache(const std::string& text) const { std::ofstream(CacheFile()) << text; }
    std::string ReadCache() const {
        std::ifstream in(CacheFile());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<std::string> SentVersions() const {
        std::vector<std::string> versions;
        for (const auto& request : peer_.Requests()) versions.push_back(request.fields.at(3).second);
        return versions;
    }

    test::TempDataFolder data_{"tg-cache"};
    std::shared_ptr<FakeClock> clock_ = std::make_shared<FakeClock>();
    TestPeer peer_;
    CacheContent* cache_ = nullptr;
    std::vector<std::string> pre_, post_;
    std::string log_;
    Log::Sink previousSink_;
};

TEST(CacheContentVersionTest, VersionsCompareByPartsAndUnreadableOnesAreZeroZero) {
    const auto v = [](const char* text) { return CacheContent::StringToVersion(text); };
    EXPECT_LT(v("1.0"), v("1.0.0"));
    EXPECT_LT(v("1.0.0"), v("1.0.0.0"));
    EXPECT_LT(v("1.2"), v("1.10"));
    EXPECT_LT(v("1.0.3"), v("1.0.5"));
    EXPECT_EQ(v("2.0.1").ToString(), "2.0.1");
    for (const char* bad : {"abc", "1.2.3.4.5", "1", "", "1.", ".1", "1.-1", "1.x", " 1.0", "1.99999999999"})
        EXPECT_EQ(v(bad).ToString(), "0.0") << bad;
}

TEST(CacheContentSignatureTest, IsTheMd5OfTheTextThenTheKeyInLowerCase) {
    CacheContent::Configure({"", "c", ""});
    EXPECT_EQ(CacheContent::SignUploadData("ab"), "900150983cd24fb0d6963f7d28e17f72"); // MD5("abc")
}

TEST_F(CacheContentTest, SendsTheFormInOrderWithTheBuiltInVersionAndNeverTheKey) {
    Sync();
    const auto requests = peer_.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& request = requests[0];
    EXPECT_EQ(request.path, "/content/cache.php");
    EXPECT_THAT(request.fields, ElementsAre(Pair("op", "sync_cache"), Pair("app", "dev.tangocho.ja"),
                                            Pair("lang", "ru"), Pair("ver", "1.0.0")));
    for (const auto& [name, value] : request.fields) EXPECT_THAT(value, Not(HasSubstr(Key)));
    EXPECT_THAT(pre_, IsEmpty());
    EXPECT_THAT(log_, Not(HasSubstr(Key)));
}

TEST_F(CacheContentTest, TheLocalVersionAndTheEarlyCopyFollowTheNewerOfCacheAndBuiltIn) {
    struct Case {
        std::string cached; // "" for no file
        std::string ver;
        bool early;
    };
    for (const Case& c : {Case{"", "1.0.0", false}, {RussianCopy("1.0.5"), "1.0.5", true},
                          {RussianCopy("1.0.0"), "1.0.0", false}, {RussianCopy("0.9"), "1.0.0", false},
                          {"not json", "1.0.0", false}}) {
        SCOPED_TRACE(c.ver + (c.cached.empty() ? " without a file" : ""));
        std::filesystem::remove(CacheFile());
        if (!c.cached.empty()) WriteCache(c.cached);
        pre_.clear();
        const std::size_t before = peer_.Requests().size();
        cache_->ManualSyncDictionary("1", Language::Russian, [this](const std::string& t) { pre_.push_back(t); }, {});
        // The early copy is handed over before the request goes out.
        EXPECT_EQ(pre_.size(), c.early ? 1u : 0u);
        if (c.early) {
            EXPECT_EQ(pre_[0], c.cached);
        }
        Settle();
        ASSERT_EQ(peer_.Requests().size(), before + 1);
        EXPECT_EQ(SentVersions().back(), c.ver);
    }
}

TEST_F(CacheContentTest, AVerifiedNewerCopyIsStoredAndHandedOver) {
    const std::string copy = RussianCopy("1.0.5");
    peer_.Script(TestPeer::ContentPath, {.body = Signed("1.0.5", copy)});
    Sync();
    EXPECT_EQ(ReadCache(), copy);
    EXPECT_THAT(post_, ElementsAre(copy));
    EXPECT_THAT(log_, HasSubstr("was synchronized"));
    EXPECT_EQ(CacheContent::GetLanguageVersion("1", Language::Russian), "1.0.5");
}

TEST_F(CacheContentTest, RepliesThatMustNotTouchTheCache) {
    const std::string valid = RussianCopy("1.0.5");
    std::string unsynchronized = valid;
    unsynchronized.replace(unsynchronized.find("\"1_1\""), 5, "\"9_9\"");
    const std::string noLessons = R"({"version":"1.0.5","lesson_list":[]})";
    const std::string absentLessons = R"({"version":"1.0.5"})";
    struct Case {
        const char* what;
        std::string reply;
        std::string local; // the version the request was sent with
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"network failure", "", "1.0.0", "There must be 3 parts in reply: ''."},
        {"one colon", "1.0.5:abc", "1.0.0", "There must be 3 parts in reply: '1.0.5:abc'."},
        {"local higher", Signed("1.0.3", valid), "1.0.5", "Local version 1.0.5 is higher than remote 1.0.3."},
        {"same as remote", "1.0.0::", "1.0.0", "Local version 1.0.0 is the same as remote 1.0.0."},
        {"wrong signature", "1.0.5:" + Md5::Hex({}) + ":" + valid, "1.0.0", "wrong signature"},
        {"upper-case signature", "1.0.5:" + [&] {
             std::string s = CacheContent::SignUploadData(valid);
             for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
             return s;
         }() + ":" + valid, "1.0.0", "wrong signature"},
        {"invalid json", Signed("1.0.5", "{oops"), "1.0.0", "ERROR: Server returned invalid json"},
        {"empty lesson list", Signed("1.0.5", noLessons), "1.0.0", "is up to date"},
        {"absent lesson list", Signed("1.0.5", absentLessons), "1.0.0", "is up to date"},
        {"unsynchronized", Signed("1.0.5", unsynchronized), "1.0.0", "ERROR: Server returned unsynchronized"},
    };
    WriteCache("kept");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log_.clear();
        cache_->HandleReply(c.reply, c.local, "1", Language::Russian, [this](const std::string& t) { post_.push_back(t); });
        EXPECT_THAT(log_, HasSubstr(c.logged));
        EXPECT_EQ(ReadCache(), "kept");
        EXPECT_THAT(post_, IsEmpty());
    }
}

TEST_F(CacheContentTest, TheSameVersionWithASignedCopyIsWrittenAgain) {
    const std::string copy = RussianCopy("1.0.0");
    cache_->HandleReply(Signed("1.0.0", copy), "1.0.0", "1", Language::Russian, {});
    EXPECT_EQ(ReadCache(), copy);
}

TEST_F(CacheContentTest, AnErrorPageReachesTheShapeCheckAndTheGateStillMoves) {
    peer_.Script(TestPeer::ContentPath, {.status = 500, .body = "<html>down</html>", .contentType = "text/html"});
    Sync();
    EXPECT_THAT(log_, HasSubstr("There must be 3 parts in reply: '<html>down</html>'."));
    Sync();
    EXPECT_EQ(peer_.Requests().size(), 1u) << "within the gate";
    EXPECT_THAT(log_, HasSubstr("Skip dictionary synchronization"));
    clock_->AdvanceSeconds(10);
    Sync();
    EXPECT_EQ(peer_.Requests().size(), 2u) << "10 s in debug builds";
    cache_->ManualSyncDictionary("1", Language::Russian, {}, {});
    Settle();
    EXPECT_EQ(peer_.Requests().size(), 3u) << "the manual sync always goes on";
}

TEST_F(CacheContentTest, TheReleaseGateIsAnHour) {
    Build::SetDebug(false);
    Sync();
    clock_->AdvanceSeconds(59 * 60);
    Sync();
    EXPECT_EQ(peer_.Requests().size(), 1u);
    clock_->AdvanceSeconds(60);
    Sync();
    EXPECT_EQ(peer_.Requests().size(), 2u);
}

TEST_F(CacheContentTest, AMajorVersionThatIsNotANumberNamesNoFile) {
    for (const char* major : {"../1", "1/..", "", "x"}) {
        EXPECT_TRUE(CacheContent::GetDictionaryFilePath(major, Language::Russian).empty()) << major;
        EXPECT_FALSE(CacheContent::SaveDictionary(major, Language::Russian, RussianCopy("1.0.5"))) << major;
    }
    EXPECT_EQ(CacheContent::GetDictionaryFilePath("2", Language::English).filename(), "Dictionary2_en.json");
}

TEST_F(CacheContentTest, ALaterCopyDestroysItselfAndTheFirstStays) {
    auto& second = SceneObject::CreateRoot(SceneManager::Get().ActiveScene(), "Second").AddComponent<CacheContent>();
    (void)second;
    Engine::Get().RunFrame(1.0 / 60);
    EXPECT_TRUE(CacheContent::instance == cache_);
    EXPECT_EQ(SceneManager::Get().ActiveScene().Find("Second"), nullptr);
}

TEST_F(CacheContentTest, AReplyAfterTheObjectIsGoneDoesNothing) {
    peer_.Script(TestPeer::ContentPath, {.body = Signed("1.0.5", RussianCopy("1.0.5")), .delaySeconds = 0.2});
    cache_->SyncDictionary("1", Language::Russian, {}, [this](const std::string& t) { post_.push_back(t); });
    Engine::Get().Reset();
    Settle();
    EXPECT_THAT(post_, IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
}

} // namespace
} // namespace tg
