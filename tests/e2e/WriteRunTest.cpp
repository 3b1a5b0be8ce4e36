#include "BinaryFixture.h"
#include "ProfileFile.h"

#include <nlohmann/json.hpp>

namespace tg::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class WriteRun : public BinaryFixture {
protected:
    RunResult RunScript(const std::string& text) {
        const fs::path script = Write("s.txt", text);
        return RunHeadless({"--script", script.string()}, {"TANGOCHO_TEST_SCENES=1"});
    }
    // The Write record of a word, made when missing.
    static json& WriteRecord(json& profile, const std::string& id) {
        for (json& skill : profile["wordProgress"])
            if (skill["skill"] == 2) {
                for (json& record : skill["wordList"])
                    if (record["id"] == id) return record;
                skill["wordList"].push_back({{"id", id}});
                return skill["wordList"].back();
            }
        profile["wordProgress"].push_back({{"skill", 2}, {"wordList", json::array({{{"id", id}}})}});
        return profile["wordProgress"].back()["wordList"].back();
    }
};

TEST_F(WriteRun, AMisspeltWordIsReplayedThenSpeltRightAndOnlyTheMistakeIsStored) {
    if (!ProfileFile::ToolExists()) GTEST_SKIP() << "no /usr/bin/openssl";
    ASSERT_EQ(RunScript("load LessonSample\nwait 1\n").exitCode, 0);
    json profile = ProfileFile::Read(dataDir());
    json& before = WriteRecord(profile, "2_1");
    before["correct"] = 1;
    before["wrong"] = 2;
    before["history"] = {1, 0, 0}; // a share of 1/3: every kana asked, no distractor
    ProfileFile::Write(dataDir(), profile);

    const RunResult run = RunScript(R"(load LessonSample
tap Canvas/Write
wait 2
expect scene Write
tap-child Canvas/Lesson/Board/Tiles ち
tap-child Canvas/Lesson/Board/Tiles い
expect active Canvas/Lesson/Board/CancelCheck true
wait 3
# the replay put the tiles right
expect text Canvas/Lesson/Board/Frames/Frame/Letter い
wait 5
expect scene Write
tap-child Canvas/Lesson/Board/Tiles い
tap-child Canvas/Lesson/Board/Tiles ち
wait 5
expect active Canvas/PopupLayer/LessonCompletePopup true
)");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    json after = ProfileFile::Read(dataDir());
    const json& word = WriteRecord(after, "2_1");
    EXPECT_EQ(word["wrong"], 3);
    EXPECT_EQ(word["correct"], 1); // the right answer came within 60 s of the wrong one
    EXPECT_EQ(word["history"], json({1, 0, 0, 0}));
}

} // namespace
} // namespace tg::e2e
