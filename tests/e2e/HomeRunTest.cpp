#include "BinaryFixture.h"
#include "tests/peer/TestPeer.h"
#include "platform/core/Build.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace tg::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::TestPeer;
using ::testing::ElementsAre;
using ::testing::Pair;

// A file that cannot be opened makes parse throw, which fails the test while it is still being set
// up.
json DeploymentConfig() {
    return json::parse(std::ifstream(tg::Build::SourceDir() / "config/tangocho.json"));
}

// Read in binary because the signature and the later comparison are both over exact bytes.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The service's signature, computed here by OpenSSL: MD5 of the text then the key.
std::string Signature(const std::string& text, const std::string& key) {
    // The buffer fits the largest digest OpenSSL has; size receives the real length, 16 bytes for
    // MD5, which makes 32 hex digits.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    const std::string signedText = text + key;
    EVP_Digest(signedText.data(), signedText.size(), digest.data(), &size, EVP_md5(), nullptr);
    std::ostringstream hex;
    // setw holds for one output only, so it is repeated for each byte; the cast to int prints a
    // number and not a character. The byte 10 becomes "0a".
    for (unsigned int i = 0; i < size; ++i) hex << std::hex << std::setw(2) << std::setfill('0') << int(digest[i]);
    return hex.str();
}

// The real binary against the stand-in of the content service: the
// deployment's configuration with the stand-in's address.
class HomeRun : public BinaryFixture {
protected:
    void SetUp() override {
        BinaryFixture::SetUp();
        json config = DeploymentConfig();
        config["service"]["baseUrl"] = peer.BaseUrl();
        configFile = Write("tangocho.json", config.dump());
        // Taken from the same configuration the program is given, so that both sides sign with one
        // key.
        contentKey = config["keys"]["content"];
    }
    RunResult RunScript(const std::string& name, const std::string& text) {
        return RunHeadless({"--config", configFile.string(), "--script", Write(name, text).string()});
    }
    // The content service's requests; the account service is asked too (a new learner registers).
    std::vector<TestPeer::Request> ContentRequests() const {
        // Keeps the order of the peer's list, on which the test relies when it takes index 0 for
        // the first run and index 1 for the second.
        std::vector<TestPeer::Request> content;
        for (TestPeer::Request& request : peer.Requests())
            if (request.path == TestPeer::ContentPath) content.push_back(std::move(request));
        return content;
    }
    // As a member it exists before SetUp asks for its address and outlasts each run of the test.
    TestPeer peer;
    fs::path configFile;
    std::string contentKey;
};

TEST_F(HomeRun, ANewLearnerGetsPastTheSetupBrowsesAndLeavesWithTwoBackPresses) {
    if (!fs::exists("/usr/bin/openssl")) GTEST_SKIP() << "no /usr/bin/openssl";
    // The shipped English dictionary under a newer version.
    std::string copy = ReadAll(tg::Build::SourceDir() / "content/Dictionary1/en.json");
    const std::string from = "\"version\": \"1.0.0\"";
    // With nothing found, replace would throw std::out_of_range at npos and hide the real cause.
    ASSERT_NE(copy.find(from), std::string::npos);
    copy.replace(copy.find(from), from.size(), "\"version\": \"1.0.7\"");
    // The reply is version, signature and text, joined by colons. The signature covers the edited
    // text, so it has to be computed after the replacement.
    peer.Script(TestPeer::ContentPath, {.body = "1.0.7:" + Signature(copy, contentKey) + ":" + copy});

    const fs::path day = dir / "home_day.png";
    // The lone back press on the home screen only shows the hint, and the two seconds after it let
    // that chance lapse; the next two presses quit. Exit code 0 then proves the quit, because
    // reaching the last line would fail the script.
    const RunResult first = RunScript("first.txt", R"(expect scene Settings
tap Canvas/List/Content/Startup/Start
wait 1
expect scene Main
expect active Canvas/PopupLayer/basic/Step0 true
tap Canvas/PopupLayer/basic/Step0/Panel/Skip
expect text Canvas/Main/RankCard/Status "Your level"
expect text Canvas/Main/RankCard/Name Infant
expect active Canvas/Main/RankCard/Previous false
tap Canvas/Main/RankCard/Next
wait 1
expect text Canvas/Main/RankCard/Status Level
expect text Canvas/Main/RankCard/Name Toddler
expect text Canvas/Main/RankCard/Locked "10 more words to reach level 2"
tap Canvas/Main/RankCard/Previous
wait 4
screenshot )" + day.string() + R"(
tap Canvas/Main/LearnCard/Open
wait 2
expect scene LevelMap
back
wait 2
expect scene Main
back
expect text Canvas/PopupLayer/HintPopup/Pill/Text "Press back again to exit"
wait 2
back
back
wait 1
# not reached: the double press has quit
expect scene Gone
)");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_TRUE(fs::exists(day));

    const json profile = ReadSave("profile.crypt");
    // Indexing a const json that is not an object by a key throws, so a missing save is caught
    // here with a clear message.
    ASSERT_TRUE(profile.is_object()) << "the profile was not saved";
    EXPECT_EQ(profile["isFirstTimeStart"], false);

    const auto requests = ContentRequests();
    // One request only, although the script comes back to the home screen from the level map.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, TestPeer::ContentPath);
    EXPECT_THAT(requests[0].fields, ElementsAre(Pair("op", "sync_cache"), Pair("app", "dev.tangocho.ja"),
                                                Pair("lang", "en"), Pair("ver", "1.0.0")));
    // The stored file is the bare dictionary, without the version and signature that preceded it
    // in the reply.
    EXPECT_EQ(ReadAll(dataDir() / "Dictionary1_en.json"), copy);

    // The next start uses the stored copy and says so.
    const RunResult second = RunScript("second.txt", "expect scene Main\nwait 1\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const auto again = ContentRequests();
    ASSERT_EQ(again.size(), 2u);
    // Index 3 is "ver", the last of the four fields listed above.
    EXPECT_THAT(again[1].fields.at(3), Pair("ver", "1.0.7"));
}

} // namespace
} // namespace tg::e2e
