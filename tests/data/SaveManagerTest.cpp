#include "data/SaveFileSingleton.h"
#include "data/SaveManager.h"
#include "platform/core/Build.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/crypto/Base64.h"
#include "tests/data/TempDataFolder.h"
#include "tests/platform/core/SmallDisk.h"

#include <optional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace tg {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct TestSaveFile : SaveFileSingleton<TestSaveFile> {
    static constexpr const char* TypeName = "TestSaveFile";
    static constexpr const char* FileName = "test.crypt";

    int coins = 500;
    std::string nick = "Student";

    template <class V>
    void Fields(V& v) {
        v("coins", coins);
        v("nick", nick);
    }
};

const std::string testKey = "test-save-key-0123456789abcdefgh";
const std::string otherKey = "other-save-key-0123456789abcdefg";

// Start values differ from the record defaults, so a test can tell them apart.
struct TestOwner : ISaveFileSource<TestSaveFile> {
    int coins = 7;
    std::string nick = "start";
    int loads = 0;
    int resets = 0;
    std::function<void()> onChange; // runs inside LoadDataFrom and ResetData

    TestSaveFile SaveDataTo() override {
        TestSaveFile data;
        data.coins = coins;
        data.nick = nick;
        return data;
    }
    void LoadDataFrom(const TestSaveFile& data) override {
        coins = data.coins;
        nick = data.nick;
        ++loads;
        if (onChange) onChange();
    }
    void ResetData() override {
        coins = 7;
        nick = "start";
        ++resets;
        if (onChange) onChange();
    }
};

std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Hex(const std::string& text) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : text) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

std::string RunCommand(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
        EXPECT_EQ(::pclose(pipe), 0) << command;
    }
    return output;
}

class SaveManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.emplace("tangocho-save");
        folder = data->Path();
        previousDebug = Build::IsDebug();
        Build::SetDebug(false);
        SaveManager::SetKeys(testKey, "");
        TestSaveFile::instance().Reset(nullptr);
        // The JSON helper's own lines are its business; these tests check ours.
        previousSink = Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning && !line.starts_with("Json:")) lines.emplace_back(line);
        });
    }
    void TearDown() override {
        Log::SetSink(previousSink);
        Build::SetDebug(previousDebug);
        data.reset();
    }

    const TestSaveFile& handler() const { return TestSaveFile::instance(); }
    fs::path file() const { return folder / "test.crypt"; }
    fs::path bad() const { return folder / "test.crypt.bad"; }
    std::set<std::string> FolderNames() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        return names;
    }
    std::string Missing() const { return "SaveManager:Load() saveFile '" + file().string() + "' does not exist"; }
    std::string KeptAside(const fs::path& as) const {
        return "SaveManager:Load<TestSaveFile>() saveFile '" + file().string() + "' cannot be decoded; kept as '" +
               as.string() + "'";
    }
    // What a save of an owner holding these values writes.
    void SaveValues(int coins, const std::string& nick) {
        TestOwner owner;
        owner.coins = coins;
        owner.nick = nick;
        SaveManager::Save(handler(), &owner);
    }

    std::optional<test::TempDataFolder> data;
    fs::path folder;
    bool previousDebug = false;
    Log::Sink previousSink;
    std::vector<std::string> lines;
};

TEST_F(SaveManagerTest, FirstRunWithoutFileKeepsStartValues) {
    TestOwner owner;
    SaveManager::Load(handler(), &owner);
    EXPECT_THAT(lines, ElementsAre(Missing()));
    EXPECT_EQ(owner.loads, 0);
    EXPECT_EQ(owner.coins, 7);
    EXPECT_EQ(handler().coins, 500);
}

TEST_F(SaveManagerTest, SaveThenLoadRoundTripsInBothBuilds) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "release");
        Build::SetDebug(debug);
        SaveValues(42, "ゆき \"quoted\"");
        const std::string stored = ReadBytes(file());
        if (debug) {
            EXPECT_NE(stored.find('\n'), std::string::npos); // indented plain JSON
            EXPECT_NE(stored.find("\"coins\""), std::string::npos);
        } else {
            EXPECT_TRUE(Base64::Decode(stored)); // one Base64 line, nothing readable
            EXPECT_EQ(stored.find("coins"), std::string::npos);
        }
        TestOwner owner;
        SaveManager::Load(handler(), &owner);
        EXPECT_EQ(owner.loads, 1);
        EXPECT_EQ(owner.coins, 42);
        EXPECT_EQ(owner.nick, "ゆき \"quoted\"");
        EXPECT_EQ(handler().coins, 42);
        EXPECT_THAT(FolderNames(), ElementsAre("test.crypt")); // no temporary file left
    }
    EXPECT_THAT(lines, IsEmpty());
}

// Missing keys take the record's defaults, never the owner's current values.
TEST_F(SaveManagerTest, StoredTextFillsMissingKeysFromRecordDefaults) {
    const struct { const char* json; int coins; const char* nick; } cases[] = {
        {"{}", 500, "Student"},
        {R"({"coins":3})", 3, "Student"},
        {R"({"nick":"Aki","unknown":[1,{"x":2}]})", 500, "Aki"},
    };
    Build::SetDebug(true);
    for (const auto& c : cases) {
        WriteBytes(file(), c.json);
        TestOwner owner;
        owner.coins = 99;
        owner.nick = "current";
        SaveManager::Load(handler(), &owner);
        EXPECT_EQ(owner.coins, c.coins) << c.json;
        EXPECT_EQ(owner.nick, c.nick) << c.json;
        EXPECT_EQ(handler().coins, c.coins) << c.json;
    }
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(SaveManagerTest, SaveFromWithinLoadOrResetWritesNothing) {
    TestOwner owner;
    bool lockedInside = false;
    owner.onChange = [&] {
        lockedInside = TestSaveFile::isLocked;
        SaveManager::Save(handler(), &owner);
    };
    SaveManager::Load(handler(), R"({"coins":5})", &owner);
    EXPECT_TRUE(lockedInside);
    EXPECT_FALSE(TestSaveFile::isLocked);
    EXPECT_FALSE(fs::exists(file()));

    owner.onChange = nullptr;
    SaveManager::Save(handler(), &owner); // the same save after the load writes
    ASSERT_TRUE(fs::exists(file()));

    lockedInside = false;
    owner.onChange = [&] {
        lockedInside = TestSaveFile::isLocked;
        SaveManager::Save(handler(), &owner);
    };
    SaveManager::Reset(handler(), &owner);
    EXPECT_TRUE(lockedInside);
    EXPECT_EQ(owner.resets, 1);
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(SaveManagerTest, ResetDeletesTheFileAndResetsRecordAndOwner) {
    SaveValues(42, "Aki");
    TestOwner owner;
    SaveManager::Load(handler(), &owner);
    ASSERT_EQ(handler().coins, 42);

    SaveManager::Reset(handler(), &owner);
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(owner.resets, 1);
    EXPECT_EQ(owner.coins, 7);
    EXPECT_EQ(handler().coins, 500);
    EXPECT_THAT(lines, IsEmpty());

    TestOwner next;
    SaveManager::Load(handler(), &next);
    EXPECT_THAT(lines, ElementsAre(Missing()));
}

TEST_F(SaveManagerTest, ResetWithoutFileChangesNothing) {
    TestOwner owner;
    SaveManager::Load(handler(), R"({"coins":42})", &owner);
    SaveManager::Reset(handler(), &owner);
    EXPECT_THAT(lines, ElementsAre("SaveManager:Reset<TestSaveFile>() saveFile '" + file().string() +
                                   "' does not exist!"));
    EXPECT_EQ(owner.resets, 0);
    EXPECT_EQ(owner.coins, 42);
    EXPECT_EQ(handler().coins, 42);
}

TEST_F(SaveManagerTest, AbsentOwnerTouchesNothing) {
    SaveValues(42, "Aki");
    const std::string before = ReadBytes(file());
    SaveManager::Save(handler(), nullptr);
    SaveManager::Load(handler(), nullptr);
    SaveManager::Load(handler(), "{}", nullptr);
    SaveManager::Reset(handler(), nullptr);
    EXPECT_THAT(lines, ElementsAre("SaveManager:Save<TestSaveFile>() source is null",
                                   "SaveManager:Load<TestSaveFile>() source is null",
                                   "SaveManager:Load<TestSaveFile>() source is null",
                                   "SaveManager:Reset<TestSaveFile>() source is null"));
    EXPECT_EQ(ReadBytes(file()), before);
    EXPECT_EQ(handler().coins, 500);
}

// A file that cannot be decoded is moved aside under a name no earlier copy has;
// the owner keeps its start values and the next save writes a fresh file.
TEST_F(SaveManagerTest, UndecodableFileIsKeptAsideAndNotOverwritten) {
    Build::SetDebug(false);
    SaveValues(1, "release");
    const std::string release = ReadBytes(file());
    Build::SetDebug(true);
    SaveValues(1, "debug");
    const std::string debug = ReadBytes(file());
    SaveManager::SetKeys(otherKey, "");
    Build::SetDebug(false);
    SaveValues(1, "other key");
    const std::string underOtherKey = ReadBytes(file());
    SaveManager::SetKeys(testKey, "");
    fs::remove(file());

    const std::string notBase64 = "SaveManager:DecryptString() The input is not a valid Base-64 string (";
    const std::string malformed = "SaveFile<TestSaveFile>:FromJson() - The json 'TestSaveFile' was malformated.";
    const struct {
        const char* name;
        bool debug;
        std::string bytes;
        std::vector<std::string> before; // lines logged before the keep-aside warning
    } cases[] = {
        {"debug JSON read by release", false, debug, {notBase64 + std::to_string(debug.size()) + " characters)."}},
        {"release text read by debug", true, release, {malformed}},
        {"truncated", false, release.substr(0, release.size() - 4), {}},
        {"cut inside a Base64 group", false, release.substr(0, release.size() - 1),
         {notBase64 + std::to_string(release.size() - 1) + " characters)."}},
        {"empty, release", false, "", {}},
        {"empty, debug", true, "", {}},
        {"not Base64", false, "{\"user\":\"ü\"}", {notBase64 + "12 characters)."}},
        {"damaged after a long good part", false, std::string(200, 'A') + "üü", {notBase64 + "202 characters)."}},
        {"wrong key", false, underOtherKey, {}},
        {"malformed JSON", true, R"({"coins":)", {malformed}},
        {"not an object", true, "[1,2]", {malformed}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        Build::SetDebug(c.debug);
        WriteBytes(bad(), "older damaged file");
        WriteBytes(file(), c.bytes);

        TestOwner owner;
        SaveManager::Load(handler(), &owner);
        std::vector<std::string> expected = c.before;
        expected.push_back(KeptAside(folder / "test.crypt.bad.2"));
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(owner.loads, 0);
        EXPECT_EQ(owner.coins, 7);
        EXPECT_EQ(handler().coins, 500);
        EXPECT_FALSE(fs::exists(file()));

        owner.coins = 8;
        SaveManager::Save(handler(), &owner);
        EXPECT_EQ(ReadBytes(bad()), "older damaged file");
        EXPECT_EQ(ReadBytes(folder / "test.crypt.bad.2"), c.bytes);
        TestOwner reloaded;
        SaveManager::Load(handler(), &reloaded);
        EXPECT_EQ(reloaded.coins, 8);
        fs::remove(file());
        fs::remove(folder / "test.crypt.bad.2");
        TestSaveFile::instance().Reset(nullptr);
    }
}

TEST_F(SaveManagerTest, SaveKeyIsRequiredAndChecked) {
    SaveValues(1, "Aki");
    const std::string stored = ReadBytes(file());
    lines.clear();

    SaveManager::SetKeys("short-key", "");
    SaveValues(2, "Aki");
    TestOwner owner;
    SaveManager::Load(handler(), &owner);
    EXPECT_THAT(lines, ElementsAre("SaveManager:SetKeys() the save key must be 32 printable ASCII characters",
                                   "SaveManager:InitCryptProvider() no save key is set",
                                   "SaveManager:InitCryptProvider() no save key is set"));
    EXPECT_EQ(ReadBytes(file()), stored); // neither overwritten nor kept aside
    EXPECT_EQ(owner.loads, 0);
}

// Runs under one key and then another must not cost the learner the first save.
TEST_F(SaveManagerTest, AlternatingKeysKeepEveryUndecodableSave) {
    SaveValues(1, "under the first key");
    const std::string first = ReadBytes(file());
    SaveManager::SetKeys(otherKey, "");
    TestOwner second;
    SaveManager::Load(handler(), &second);
    SaveValues(2, "under the other key");
    SaveManager::SetKeys(testKey, "");
    TestOwner third;
    SaveManager::Load(handler(), &third);

    EXPECT_THAT(lines, ElementsAre(KeptAside(bad()), KeptAside(folder / "test.crypt.bad.2")));
    EXPECT_THAT(FolderNames(), ElementsAre("test.crypt.bad", "test.crypt.bad.2"));
    fs::rename(bad(), file());
    TestOwner restored;
    SaveManager::Load(handler(), &restored);
    EXPECT_EQ(restored.nick, "under the first key");
}

TEST_F(SaveManagerTest, FailedWriteIsLoggedAndKeepsTheOldFile) {
    SaveValues(1, "old");
    const std::string old = ReadBytes(file());
    TestOwner owner;
    owner.coins = 2;
    int diskFull = 0;

    // The rename fails: the save path is a folder.
    fs::remove(file());
    fs::create_directories(file() / "inside");
    SaveManager::Save(handler(), &owner, [&] { ++diskFull; });
    EXPECT_TRUE(fs::is_directory(file() / "inside"));
    EXPECT_THAT(FolderNames(), ElementsAre("test.crypt"));
    fs::remove_all(file());

    // The temporary file cannot be made: the data folder is a file.
    WriteBytes(folder / "plain", "x");
    DataFolder::SetPath(folder / "plain");
    SaveManager::Save(handler(), &owner, [&] { ++diskFull; });
    EXPECT_EQ(ReadBytes(folder / "plain"), "x");
    EXPECT_EQ(diskFull, 0);
    EXPECT_THAT(lines, ElementsAre("SaveManager:WriteAllText() cannot write '" + file().string() + "': Is a directory",
                                   "SaveManager:WriteAllText() cannot write '" + (folder / "plain" / "test.crypt").string() +
                                       "': Not a directory"));

    test::SmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a memory disk";
    DataFolder::SetPath(disk.Path());
    SaveValues(1, "old");
    const std::string small = ReadBytes(disk.Path() / "test.crypt");
    lines.clear();
    owner.nick = std::string(64 * 1024, 'n');
    SaveManager::Save(handler(), &owner, [&] { ++diskFull; });
    SaveManager::Save(handler(), &owner); // no notification given
    EXPECT_EQ(diskFull, 1);
    EXPECT_EQ(ReadBytes(disk.Path() / "test.crypt"), small);
    const std::string full =
        "SaveManager:WriteAllText() cannot write '" + (disk.Path() / "test.crypt").string() + "': the disk is full";
    EXPECT_THAT(lines, ElementsAre(full, full));
    DataFolder::SetPath(folder);
}

TEST_F(SaveManagerTest, SavesInABatchAreWrittenInOrderWhenTheLastBatchEnds) {
    SaveValues(3, "last");
    const std::string last = ReadBytes(file());
    fs::remove(file());
    {
        const SaveManager::WriteBatch outer;
        {
            const SaveManager::WriteBatch inner;
            SaveValues(1, "first");
            SaveValues(3, "last");
        }
        EXPECT_FALSE(fs::exists(file()));
    }
    EXPECT_EQ(ReadBytes(file()), last);
    EXPECT_THAT(FolderNames(), ElementsAre("test.crypt"));

    // A failed write is logged when the batch ends.
    fs::remove(file());
    fs::create_directories(file() / "inside");
    {
        const SaveManager::WriteBatch batch;
        SaveValues(1, "first");
        EXPECT_THAT(lines, IsEmpty());
    }
    EXPECT_THAT(lines, ElementsAre("SaveManager:WriteAllText() cannot write '" + file().string() + "': Is a directory"));
}

// Each use of the file inside a batch meets what an unbatched save would have left.
TEST_F(SaveManagerTest, UsesOfASaveFileInABatchWriteWhatWaitsFirst) {
    const SaveManager::WriteBatch batch;
    SaveValues(42, "Aki");
    TestOwner loaded;
    SaveManager::Load(handler(), &loaded);
    EXPECT_EQ(loaded.coins, 42);

    SaveValues(43, "Aki");
    SaveManager::Reset(handler(), &loaded);
    EXPECT_EQ(loaded.resets, 1);
    EXPECT_FALSE(fs::exists(file()));

    SaveValues(44, "Aki");
    SaveManager::ResetAlways(handler(), &loaded);
    EXPECT_EQ(loaded.resets, 2);
    SaveManager::Load(handler(), &loaded);
    EXPECT_THAT(lines, ElementsAre(Missing()));
    lines.clear();

    WriteBytes(file(), "not a save");
    SaveValues(45, "Aki");
    SaveManager::Load(handler(), &loaded);
    EXPECT_EQ(loaded.coins, 45);
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(SaveManagerTest, GetSaveFileGivesNameAndPlainJsonInBothBuilds) {
    TestOwner owner;
    owner.coins = 42;
    for (const bool debug : {false, true}) {
        Build::SetDebug(debug);
        const auto [name, bytes] = SaveManager::GetSaveFile(handler(), &owner);
        EXPECT_EQ(name, "test.crypt");
        const std::string json(bytes.begin(), bytes.end());
        EXPECT_EQ(json, Json::Write(owner.SaveDataTo(), debug));
        TestSaveFile parsed;
        EXPECT_TRUE(Json::Read(json, parsed));
        EXPECT_EQ(parsed.coins, 42);
    }
}

TEST_F(SaveManagerTest, ResultFromJsonGivesDefaultsForEmptyOrMalformedText) {
    const struct { const char* json; int coins; std::vector<std::string> lines; } cases[] = {
        {"", 500, {}},
        {R"({"coins":)", 500, {"SaveFile<TestSaveFile>:ResultFromJson() - The json 'TestSaveFile' was malformated."}},
        {"[1,2]", 500, {"SaveFile<TestSaveFile>:ResultFromJson() - The json 'TestSaveFile' was malformated."}},
        {R"({"coins":5})", 5, {}},
    };
    for (const auto& c : cases) {
        lines.clear();
        EXPECT_EQ(SaveManager::ResultFromJson<TestSaveFile>(c.json).coins, c.coins) << c.json;
        EXPECT_EQ(lines, c.lines) << c.json;
    }
}

TEST_F(SaveManagerTest, DryRunOnlyParses) {
    TestOwner owner;
    SaveManager::Load(handler(), R"({"coins":42})", &owner);
    EXPECT_TRUE(handler().FromJson(R"({"coins":5})", &owner, true));
    EXPECT_FALSE(handler().FromJson(R"({"coins":)", &owner, true));
    EXPECT_FALSE(handler().FromJson("", &owner, true));
    EXPECT_EQ(owner.loads, 1);
    EXPECT_EQ(owner.coins, 42);
    EXPECT_EQ(handler().coins, 42);
}

TEST_F(SaveManagerTest, ThirtyTwoByteTextGivesThreeBlocksAndSixtyFourCharacters) {
    const std::string text = "ひらがなカタカナ漢字ab"; // 10 x 3 + 2 UTF-8 bytes
    ASSERT_EQ(text.size(), 32u);
    const std::string encrypted = SaveManager::EncryptString(text);
    EXPECT_EQ(encrypted.size(), 64u);
    EXPECT_EQ(Base64::Decode(encrypted)->size(), 48u);
    EXPECT_EQ(SaveManager::DecryptString(encrypted), text);
}

TEST_F(SaveManagerTest, CourseCodeFollowsTheCoursesTheServiceKnows) {
    using Language = Dictionary::LanguageType;
    EXPECT_EQ(SaveManager::CourseCode(), "ja");
    const struct { Language course; const char* code; } cases[] = {
        {Language::English, "en"}, {Language::Russian, "ru"}, {Language::Spanish, "es"},
        {Language::Mexican, "es"}, {Language::French, "fr"}, {Language::German, "de"},
        {Language::Italian, "it"}, {Language::Portuguese, "pt"}, {Language::Brazilian, "pt"},
        {Language::Korean, "pt"}, // unknown to the service: unchanged
        {Language::Japanese, "ja"},
    };
    for (const auto& c : cases) {
        SaveManager::SetCourseLanguage(c.course);
        EXPECT_EQ(SaveManager::CourseCode(), c.code) << static_cast<int>(c.course);
    }
    EXPECT_THAT(lines, ElementsAre("SaveManager:SetCourseLanguage(Korean) invalid course language!"));
}

// The stored form is plain AES-256-ECB + Base64, readable by other tools under the same key.
TEST_F(SaveManagerTest, InteroperatesWithOpensslCommand) {
    if (!fs::exists("/usr/bin/openssl")) GTEST_SKIP() << "no /usr/bin/openssl";
    const std::string command = "/usr/bin/openssl enc -aes-256-ecb -K " + Hex(testKey) + " -base64 -A";

    SaveValues(42, "ゆき");
    TestOwner expected;
    expected.coins = 42;
    expected.nick = "ゆき";
    EXPECT_EQ(RunCommand(command + " -d -in '" + file().string() + "'"), Json::Write(expected.SaveDataTo(), false));

    const fs::path plain = folder / "plain.json";
    WriteBytes(plain, R"({"coins":77,"nick":"カナ"})");
    RunCommand(command + " -in '" + plain.string() + "' -out '" + file().string() + "'");
    TestOwner owner;
    SaveManager::Load(handler(), &owner);
    EXPECT_EQ(owner.coins, 77);
    EXPECT_EQ(owner.nick, "カナ");
    EXPECT_THAT(lines, IsEmpty());

    // Without -A the tool breaks its Base64 every 64 characters and ends with a line break.
    const std::string nick(200, 'k');
    WriteBytes(plain, R"({"coins":78,"nick":")" + nick + "\"}");
    const std::string lined = RunCommand("/usr/bin/openssl enc -aes-256-ecb -K " + Hex(testKey) + " -base64 -in '" +
                                         plain.string() + "'");
    ASSERT_GT(std::count(lined.begin(), lined.end(), '\n'), 3);
    std::string crlf;
    for (char c : lined) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& text : {lined, crlf, "\n" + lined}) {
        WriteBytes(file(), text);
        TestOwner reader;
        SaveManager::Load(handler(), &reader);
        EXPECT_EQ(reader.coins, 78);
        EXPECT_EQ(reader.nick, nick);
    }
    EXPECT_THAT(lines, IsEmpty());
}

// Line breaks are the only characters the Base64 text may carry beside its own.
TEST_F(SaveManagerTest, OnlyLineBreaksAreTakenInsideTheBase64Text) {
    SaveValues(5, "Aki");
    const std::string stored = ReadBytes(file());
    EXPECT_EQ(SaveManager::DecryptString(stored.substr(0, 10) + "\r\n" + stored.substr(10) + "\n"),
              SaveManager::DecryptString(stored));
    for (const char* other : {" ", "\t", "\v", "="}) {
        // Four at a time, so that the length alone does not give them away.
        EXPECT_EQ(SaveManager::DecryptString(stored.substr(0, 8) + std::string(4, *other) + stored.substr(8)), "")
            << int(*other);
    }
}

} // namespace
} // namespace tg
