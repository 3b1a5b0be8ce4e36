/*
 * Checks how a Profile starts, is saved, loaded, exported, imported and reset, using a temporary
 * data folder and a fixed clock. Constructing a Profile is also the load: it picks up the stored
 * file if there is one, so a test saves with one object and constructs a second to see what
 * reached the disk. Store() plants hand-written text first, for records that are partial or
 * malformed. The debug switch selects the file's form, indented plain JSON or encrypted compact
 * JSON, so it must be set before the save. Clock, keys, debug switch, language and dictionary are
 * process-wide, which is why the fixture sets up the ones it needs before each test.
 */
#include "data/Profile.h"
#include "data/SaveManager.h"
#include "platform/assets/Resources.h"
#include "platform/core/Build.h"
#include "platform/core/DataFolder.h"
#include "platform/services/LocalizationTable.h"
#include "tests/data/TempDataFolder.h"
#include "tests/platform/core/LogCapture.h"

#include <openssl/evp.h>

#include <optional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tg {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Skill = Profile::SkillType;
using Language = Dictionary::LanguageType;

// Must stay exactly 32 characters: ReferenceFile() hands the raw bytes to AES-256, which reads 32
// of them and is given no length.
const std::string testKey = "profile-test-key-0123456789abcde";
// 2026-01-01 09:00 UTC seen from a time zone two hours ahead: every date of a
// new profile is these local ticks.
const std::int64_t utcStart = ticks::FromDate(2026, 1, 1, 9);
// 11:00 local time, in ticks of 100 ns since year 1: 739,616 days of 864,000,000,000 ticks plus 11
// hours of 36,000,000,000. As a literal it also checks the tick arithmetic, which a sum based on
// utcStart would not.
const std::int64_t localStart = 639'028'620'000'000'000;

// Binary mode keeps the bytes as they are on every platform, which the byte-for-byte comparisons
// need. A file that cannot be opened gives an empty string, so a missing save shows up as a failed
// comparison or parse.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Stream buffer iterators take every byte; formatted stream iterators would skip white space
    // and break the comparison with indented JSON.
    return {std::istreambuf_iterator<char>(file), {}};
}

// Reduces a per-skill list to its skills in list order, so that one comparison covers length,
// order and duplicates. Works for any entry type with a skill member.
template <class R>
std::vector<Skill> Skills(const std::vector<R>& list) {
    std::vector<Skill> skills;
    for (const R& entry : list) skills.push_back(entry.skill);
    return skills;
}

// Top-level keys only, in the order the object holds them. Callers compare this with an ordered
// list, so a moved key fails just as a missing one does.
std::vector<std::string> Keys(const Json::Value& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

// Gives each test an empty folder, release-form files, known keys and a clock that stands still
// until a test moves it. Tests must not construct a Profile before SetUp() has run, since the
// constructor already uses all of these.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The optional lets SetUp() and TearDown() decide when the folder object lives and ends,
        // instead of the fixture's own constructor and destructor.
        data.emplace("tangocho-profile");
        folder = data->Path();
        previousDebug = Build::IsDebug();
        Build::SetDebug(false);
        SaveManager::SetKeys(testKey, "");
        // Kept as a member as well as installed globally, so that a test can move the time after
        // profiles exist. The offset of two hours makes local and UTC times differ, so a mix-up of
        // the two cannot pass unnoticed.
        clock = std::make_shared<FakeClock>(utcStart, 2 * ticks::PerHour);
        Clock::Set(clock);
        Resources::SetRoot(tg::Build::SourceDir() / "content");
    }
    // The two achievement hooks are static and may hold lambdas that refer to a test's local
    // variables; left in place they would dangle in the next test. The debug switch goes back to
    // the value found in SetUp().
    void TearDown() override {
        Profile::exportAchievements = nullptr;
        Profile::importAchievements = nullptr;
        Clock::Set(nullptr);
        Build::SetDebug(previousDebug);
        data.reset();
    }

    fs::path file() const { return folder / "profile.crypt"; }
    // A stored profile as the release build writes it.
    void Store(const std::string& json) const {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // a Profile constructed on the next line reads the complete file.
        std::ofstream(file(), std::ios::binary) << SaveManager::EncryptString(json);
    }

    std::optional<test::TempDataFolder> data;
    fs::path folder;
    bool previousDebug = false;
    std::shared_ptr<FakeClock> clock;
};

// With no stored file the constructor must fill in each start value by itself and pass the
// language, course and word format on to the services. Nothing is saved here; the object is const.
TEST_F(ProfileTest, NewProfileHasStartValues) {
    const Profile profile;

    EXPECT_EQ(profile.coin, 500);
    EXPECT_EQ(profile.energy, 3000);
    EXPECT_EQ(profile.offlineRunTime, 1800);
    EXPECT_EQ(profile.nick, "Student");
    EXPECT_EQ(profile.gender, Profile::GenderType::Female);
    EXPECT_EQ(profile.course, Language::Japanese);
    EXPECT_EQ(profile.language, Language::English);
    EXPECT_EQ(profile.transcripton, Dictionary::TranscriptionType::Phonetic);
    EXPECT_EQ(profile.keyboard, Profile::KeyboardType::Full);
    EXPECT_EQ(profile.screenOrientation, Profile::ScreenOrientationType::Portland);
    EXPECT_EQ(profile.lastScreenOrientation, 1);
    EXPECT_EQ(profile.wordFormat, Dictionary::WordFormat::HiraganaKanji);
    EXPECT_TRUE(profile.isFirstTimeStart);
    EXPECT_TRUE(profile.showLessonUserTop);
    // Dates of a new profile are local ticks, so each one equals 11:00 and not the clock's 09:00
    // UTC.
    for (std::int64_t moment : {profile.dateOfBirth, profile.energyRefillTime, profile.firstStartTime,
                                profile.energySpeedData.expire, profile.energyCapacityData.expire})
        EXPECT_EQ(moment, localStart);

    ASSERT_THAT(profile.LevelCondtionList, SizeIs(10));
    EXPECT_EQ(profile.LevelCondtionList[0].name, "MAIN_LEVEL_INFANT");
    EXPECT_EQ(profile.LevelCondtionList[0].limit, 3);
    EXPECT_EQ(profile.LevelCondtionList[9].name, "MAIN_LEVEL_DOCTOR");
    EXPECT_EQ(profile.LevelCondtionList[9].limit, 1500);
    ASSERT_THAT(profile.hintUsage.list, SizeIs(18));
    EXPECT_EQ(profile.hintUsage.list[17].key, "LOADING_TIP_18");
    EXPECT_TRUE(profile.hintUsage.list[17].isUsed);
    // Review intervals in minutes: 10 minutes, 1 hour, 6 hours, 1 day, 3 days, 1 week, 2 weeks.
    EXPECT_THAT(profile.reviewStepList, ElementsAre(10, 60, 360, 1440, 4320, 10080, 20160));
    EXPECT_EQ(profile.masteredStepIndex, 3);

    // Per-skill lists start with one entry for each skill, in this order. Other tests rely on it
    // when they index with 0 for Learn, 1 for Listen and 2 for Write.
    const std::vector<Skill> perSkill{Skill::Learn, Skill::Listen, Skill::Write};
    EXPECT_EQ(Skills(profile.userLevel.list), perSkill);
    EXPECT_EQ(profile.userLevel.list[2].level, 1);
    EXPECT_EQ(Skills(profile.activeLevelList.list), perSkill);
    EXPECT_EQ(Skills(profile.wordProgress.list), perSkill);
    EXPECT_EQ(Skills(profile.oldWordsCounter.list), perSkill);
    EXPECT_EQ(profile.oldWordsCounter.list[1].resetTime, localStart);
    EXPECT_THAT(profile.tutorialData.list, IsEmpty());

    // The start-up road reached the services.
    EXPECT_EQ(SaveManager::CourseCode(), "ja");
    EXPECT_EQ(LocalizationTable::CurrentLanguage(), "en");
    EXPECT_EQ(Dictionary::instance().wordFormat, Dictionary::WordFormat::HiraganaKanji);
    EXPECT_EQ(Dictionary::instance().course, Language::Japanese);
    EXPECT_EQ(Dictionary::instance().native, Language::English);
    // The exact count depends on the content folder, so the check is only that the course's words
    // were really loaded and not just the course value set.
    EXPECT_GT(Dictionary::instance().GetWordCount(Dictionary::SourceType::Course), 0);
}

// Debug form comes first because it can be parsed straight from the file; the same golden record
// then serves for the encrypted form. A key added to or moved in the save record needs the golden
// file and the count below changed with it.
TEST_F(ProfileTest, FirstSaveWritesEveryKeyInStoredOrder) {
    Build::SetDebug(true);
    Profile profile;
    profile.Save();

    Json::Value written, golden;
    ASSERT_TRUE(Json::Parse(ReadText(file()), written));
    ASSERT_TRUE(Json::Parse(ReadText(tg::Build::SourceDir() / "tests/data/golden/profile_new.json"), golden));
    EXPECT_THAT(Keys(written), SizeIs(63));
    // Compares names and order apart from the values, so a key that was added, dropped or moved is
    // reported by name before the comparison of whole records.
    EXPECT_EQ(Keys(written), Keys(golden));
    EXPECT_EQ(written, golden);

    // The release file, byte for byte: the golden record without white space.
    Build::SetDebug(false);
    // The profile has not changed since the first save, so the text must match the golden record
    // in content and differ only in white space and encryption.
    profile.Save();
    EXPECT_EQ(SaveManager::DecryptString(ReadText(file())), Json::Dump(golden, false));
}

// The file a save must write for a record, made the long way: the record as
// nlohmann's tree dumped, then OpenSSL's AES and Base64 on their own.
std::string ReferenceFile(const ProfileSaveFile& record, bool debug) {
    const std::string json = Json::Dump(Json::ToJson(record), debug);
    // The debug form is the indented text itself, with neither encryption nor Base64.
    if (debug) return json;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(context, EVP_aes_256_ecb(), nullptr, reinterpret_cast<const unsigned char*>(testKey.data()),
                       nullptr);
    // Block padding adds 1 to 16 bytes, so 16 spare bytes are always enough: 32 bytes of JSON
    // become 48, 33 also become 48.
    std::vector<unsigned char> cipher(json.size() + 16);
    int n = 0, last = 0;
    EVP_EncryptUpdate(context, cipher.data(), &n, reinterpret_cast<const unsigned char*>(json.data()),
                      static_cast<int>(json.size()));
    // Writes the padded last block, which must follow directly after the n bytes already produced;
    // the total length is n + last.
    EVP_EncryptFinal_ex(context, cipher.data() + n, &last);
    EVP_CIPHER_CTX_free(context);
    // Base64 turns each started group of 3 bytes into 4 characters, and EVP_EncodeBlock adds a
    // closing zero byte, hence the + 1. For 48 bytes: (48 + 2) / 3 * 4 + 1 = 65.
    std::string text((static_cast<std::size_t>(n + last) + 2) / 3 * 4 + 1, '\0');
    // The returned length leaves out the closing zero, so the resize cuts it off: 65 becomes 64.
    text.resize(static_cast<std::size_t>(
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), cipher.data(), n + last)));
    return text;
}

// Fills the record with values that are awkward to write, then compares the file with one built
// independently by ReferenceFile(). Any difference in escaping, number format, padding or Base64
// shows up, in both debug and release form.
TEST_F(ProfileTest, AWellUsedProfileIsStoredByteForByteAsItsRecord) {
    Profile profile;
    profile.nick = "\"Ann\"\\\n\t\x01 \xc3\xa9\xe6\x97\xa5\xf0\x9f\x98\x80 \xff"; // escapes, UTF-8, one bad byte
    // 0.1 has no exact binary form, so the digits written depend on how a float is printed; both
    // writers must choose the same ones.
    profile.speakerSpeed = 0.1f;
    profile.dateOfBirth = 641'234'567'890'123'457;
    // Spreads 300 words evenly, 100 per skill, with fields that cycle at different lengths. For i
    // = 7 the word goes to list 1 as "1_7", a favourite, with step 7, counter 0 and history {1};
    // for i = 0 the history is empty.
    for (int i = 0; i < 300; ++i) {
        profile.wordProgress.list[i % 3].wordList.push_back({.id = std::to_string(i / 10 + 1) + "_" + std::to_string(i % 10),
                                                              .isFavorite = i % 7 == 0,
                                                              .reviewStep = i % 8,
                                                              .reviewTime = 1'700'000'000 + i,
                                                              .counter = i % 5 - 2,
                                                              .history = std::vector<int>(i % 6, i % 2)});
        // Negative timestamps, and a plain zero for i = 0, cover the sign in the integer output.
        profile.lessonProgress.list[i % 3].lessonList.push_back({.id = i, .uTimestamp = -i});
    }
    // Ten results per list, from about -2.93 at level 1 to 7.8 at level 30, so negative values and
    // long fractions are both written.
    for (int level = 1; level <= 30; ++level)
        profile.examFailStats.list[level % 3].examList.push_back({level, level * 0.37f - 3.3f});
    profile.tutorialData.list.push_back({"tip", true, 7});
    profile.favoriteWordsHistory = {"1_1", "", "x\"y"};
    // A text of more than 3000 characters, ending in one control character that JSON leaves alone
    // (0x7f) and one that it must escape (0x1f).
    profile.alphabetProgressLearn = std::string(3000, 'a') + "\x7f\x1f";
    for (const bool debug : {false, true}) {
        Build::SetDebug(debug);
        profile.Save();
        EXPECT_EQ(ReadText(file()), ReferenceFile(profile.SaveDataTo(), debug)) << "debug " << debug;
    }
    // The loop ended with the debug form, so the release form is written again before loading. The
    // loaded profile must yield the same text, which shows that a load followed by a save changes
    // nothing in the record.
    Build::SetDebug(false);
    profile.Save();
    Profile loaded;
    EXPECT_EQ(Json::Dump(Json::ToJson(loaded.SaveDataTo()), false), SaveManager::DecryptString(ReadText(file())));
}

// Ticks and Unix seconds both need 64 bits all the way through the file. The time fields get
// different values, so that one stored in place of another is noticed too.
TEST_F(ProfileTest, SixtyFourBitTimesSurviveExactly) {
    // Odd, so that a pass through a double would change it.
    const std::int64_t birth = 641'234'567'890'123'457;
    const std::int64_t after2038 = 4'102'444'800; // 2100-01-01, beyond 32 bits
    {
        Profile profile;
        profile.dateOfBirth = birth;
        profile.lastSyncTime = after2038;
        // Fields not named here keep the record's defaults; only the two times matter to this
        // test.
        profile.wordProgress.list[1].wordList.push_back({.id = "3_4", .reviewTime = after2038 + 1,
                                                         .uTimestamp = after2038 + 2});
        profile.lessonProgress.list[0].lessonList.push_back({.id = 3, .uTimestamp = after2038 + 3});
        profile.Save();
    }
    const Profile loaded;
    EXPECT_EQ(loaded.dateOfBirth, birth);
    EXPECT_EQ(loaded.lastSyncTime, after2038);
    ASSERT_THAT(loaded.wordProgress.list[1].wordList, SizeIs(1));
    EXPECT_EQ(loaded.wordProgress.list[1].wordList[0].reviewTime, after2038 + 1);
    EXPECT_EQ(loaded.wordProgress.list[1].wordList[0].uTimestamp, after2038 + 2);
    EXPECT_EQ(loaded.lessonProgress.list[0].lessonList[0].uTimestamp, after2038 + 3);

    clock->SetUtcTicks(ticks::FromDate(2040, 1, 1));
    // The value is above 2,147,483,647, the limit of a signed 32-bit integer. It counts from UTC
    // midnight although the clock's zone is two hours ahead, and the way back yields UTC ticks
    // too, without the offset.
    EXPECT_EQ(Profile::UnixTimestamp(), 2'208'988'800);
    EXPECT_EQ(Profile::UnixTimestampToDate(2'208'988'800), ticks::FromDate(2040, 1, 1));
}

// Loading works key by key: one bad value does not reject the record, and unknown keys are
// ignored. A missing key does not always fall back to what a new profile has, as course, language
// and word format show.
TEST_F(ProfileTest, StoredTextOverridesOnlyItsValidKeys) {
    // No course, language, wordFormat or nick; unknown keys; a nested record
    // with a key missing; a wrong type and an out-of-range enumeration.
    Store(R"({"coin": 7, "unknownKey": {"deep": [1, 2]}, "volume": {"sound": 0.9, "bass": 1},
              "energy": "lots", "gender": 5, "isNightMode": true})");
    const Profile profile;

    EXPECT_EQ(profile.coin, 7);
    EXPECT_TRUE(profile.isNightMode);
    EXPECT_FLOAT_EQ(profile.volume.sound, 0.9f);
    // A nested record is also filled key by key: sound comes from the text, while music keeps 0.3
    // although "volume" was present.
    EXPECT_FLOAT_EQ(profile.volume.music, 0.3f);
    // The save record's defaults, not the profile's start values.
    EXPECT_EQ(profile.course, Language::English);
    // A new profile would have Japanese as course and English as language; a stored file that
    // lacks both keys gives English and Russian instead.
    EXPECT_EQ(profile.language, Language::Russian);
    EXPECT_EQ(profile.wordFormat, Dictionary::WordFormat::Kanji);
    EXPECT_EQ(profile.nick, "Student");
    // Text where a number belongs is dropped, and so is the enumeration value 5 for gender; both
    // fields keep their defaults.
    EXPECT_EQ(profile.energy, 3000);
    EXPECT_EQ(profile.gender, Profile::GenderType::Female);
    // The values that resulted from the defaults must reach the dictionary and the interface as
    // well, not only the profile's fields.
    EXPECT_EQ(Dictionary::instance().wordFormat, Dictionary::WordFormat::Kanji);
    EXPECT_EQ(LocalizationTable::CurrentLanguage(), "ru");
}

// Each pass overwrites the stored file with a single key and loads it. Two of the languages share
// the code of a parent language: Mexican gives "es" and Brazilian "pt".
TEST_F(ProfileTest, InterfaceLanguageFollowsLoadedNativeLanguage) {
    const struct {
        Language language;
        const char* code;
    } cases[] = {{Language::Mexican, "es"}, {Language::Brazilian, "pt"}, {Language::Japanese, "ja"},
                 {Language::Chinese, "cn"}, {Language::German, "de"}};
    for (const auto& c : cases) {
        // Enumerations are stored as numbers, so the case is written through its integer value.
        Store(R"({"language": )" + std::to_string(static_cast<int>(c.language)) + "}");
        const Profile profile;
        EXPECT_EQ(LocalizationTable::CurrentLanguage(), c.code) << c.code;
        EXPECT_EQ(Dictionary::instance().native, c.language) << c.code;
    }
}

// The listener is added after the first call, so the start language is known and its own change is
// not recorded.
TEST_F(ProfileTest, ChangeInterfaceLanguageRaisesTheChangeOnce) {
    Profile::ChangeInterfaceLanguage("en");
    std::vector<std::string> raised;
    const auto handle = LocalizationTable::languageChanged.Add([&](const std::string& code) { raised.push_back(code); });
    // "mx" becomes "es" and raises; "es" is then already current and stays silent; "br" becomes
    // "pt" and raises; "uk" raises once and its repeat does not. Five calls give three events.
    for (const char* code : {"mx", "es", "br", "uk", "uk"}) Profile::ChangeInterfaceLanguage(code);
    // The event outlives this test while the lambda refers to the local vector, so the listener
    // has to go before the function ends.
    LocalizationTable::languageChanged.Remove(handle);
    EXPECT_THAT(raised, ElementsAre("es", "pt", "uk"));
}

// Repair rule after a load: valid entries stay in stored order, the first of a duplicate pair
// wins, entries with an invalid skill are dropped, and missing skills are appended with start
// values. The position in a repaired list therefore no longer equals the skill's number.
TEST_F(ProfileTest, PerSkillListsHoldOneEntryPerSkillAfterLoad) {
    // userLevel: two Learn entries, one of no valid skill, no Listen;
    // wordProgress: no Listen; oldWordsCounter: only Listen.
    Store(R"({"userLevel": [{"skill": 0, "level": 4}, {"skill": 0, "level": 9}, {"skill": 7, "level": 5},
                            {"skill": 2, "level": 3}],
              "wordProgress": [{"skill": 0, "wordList": [{"id": "1_1", "correct": 2}]}, {"skill": 2}],
              "oldWordsCounter": [{"skill": 1, "resetTime": 5, "counter": 2}]})");
    // Must exist before the profile, because the repair and its warnings happen inside the
    // constructor.
    LogCapture log(LogLevel::Warning);
    const Profile profile;

    const auto& levels = profile.userLevel.list;
    // Stored skills 0, 0, 7, 2 become Learn with level 4, then Write with level 3; the second
    // Learn (level 9) and skill 7 fall out, and Listen is appended at level 1.
    EXPECT_EQ(Skills(levels), (std::vector{Skill::Learn, Skill::Write, Skill::Listen}));
    EXPECT_EQ(levels[0].level, 4);
    EXPECT_EQ(levels[1].level, 3);
    EXPECT_EQ(levels[2].level, 1);

    const auto& words = profile.wordProgress.list;
    EXPECT_EQ(Skills(words), (std::vector{Skill::Learn, Skill::Write, Skill::Listen}));
    ASSERT_THAT(words[0].wordList, SizeIs(1));
    EXPECT_EQ(words[0].wordList[0].correct, 2);
    EXPECT_THAT(words[2].wordList, IsEmpty());

    const auto& counters = profile.oldWordsCounter.list;
    // Only Listen was stored, so it stays first and Learn and Write follow, with the current local
    // time as their reset time.
    EXPECT_EQ(Skills(counters), (std::vector{Skill::Listen, Skill::Learn, Skill::Write}));
    EXPECT_EQ(counters[0].counter, 2);
    EXPECT_EQ(counters[1].resetTime, localStart);

    EXPECT_THAT(profile.activeLevelList.list, SizeIs(3));
    // Each repaired list is reported under its own key. The activeLevelList key is absent from the
    // text, which leaves the start list of three in place.
    for (const char* key : {"userLevel", "wordProgress", "oldWordsCounter"})
        EXPECT_THAT(log.lines, ::testing::Contains(std::string("Profile:LoadDataFrom() ") + key +
                                                   " did not hold one entry per skill: repaired"));
}

// An empty array in the file does not clear a list; it is treated as if the key were absent. An
// import behaves differently for tutorialData, as
// ImportOfEnvelopeWithoutListsKeepsOneEntryPerSkill shows.
TEST_F(ProfileTest, EmptyStoredListsKeepTheCurrentOnes) {
    Store(R"({"userLevel": [], "hintUsage": [], "tutorialData": []})");
    const Profile profile;
    EXPECT_THAT(profile.userLevel.list, SizeIs(3));
    EXPECT_THAT(profile.hintUsage.list, SizeIs(18));
}

// The envelope is a chosen part of the profile: carried fields overwrite the target, the others
// keep the target's own values. Achievements are not profile fields, so they travel as text
// through the two static hooks.
TEST_F(ProfileTest, ExportThenImportCarriesTheEnvelopeFields) {
    std::string text;
    {
        Profile source;
        source.user = "u1";
        source.pass = "p1";
        source.coin = 42;
        source.language = Language::German;
        source.nick = "Aki";
        source.gender = Profile::GenderType::Male;
        source.dateOfBirth = 630'000'000'000'000'001;
        source.userLevel.list[1].level = 5;
        source.wordProgress.list[2].wordList.push_back({.id = "2_1", .correct = 3, .history = {1, 0, 1}});
        source.tutorialData.list.push_back({"intro", true, 77});
        source.trueFalseBestResult = 12;
        Profile::exportAchievements = [] { return std::string(R"({"miscRecord":{}})"); };
        text = Json::Write(source.ExportPorofile(), false);
    }
    Json::Value envelope;
    ASSERT_TRUE(Json::Parse(text, envelope));
    // Fixes both the set and the order of the exported keys. Neither course nor isNightMode is
    // among them, which is what the last two checks on the target rely on.
    EXPECT_EQ(Keys(envelope), (std::vector<std::string>{
                                  "appVersion", "user", "pass", "coin", "energy", "offlineRunTime", "language",
                                  "transcripton", "wordArticle", "keyboard", "dictionaryVersion", "nick", "gender",
                                  "speaker", "dateOfBirth", "userLevel", "lessonProgress", "wordProgress",
                                  "examFailStats", "tutorialData", "trueFalseBestResult", "achivementAsJson"}));

    // Makes the target begin with start values, so whatever it holds afterwards came from the
    // import. Removing a file that does not exist is no error.
    fs::remove(file());
    Profile target;
    target.isNightMode = true; // not carried
    std::string achievements;
    Profile::importAchievements = [&](const std::string& json) { achievements = json; };
    ExportPorfileEnvelope received;
    ASSERT_TRUE(Json::Read(text, received));
    target.ImportPorofile(received);

    EXPECT_EQ(achievements, R"({"miscRecord":{}})");
    // Constructed from the file with no explicit Save() in between, so its values prove that
    // ImportPorofile() stores the result.
    const Profile saved; // the import saved
    // The cast makes both pointers const Profile*; the braced list needs one common type to be
    // deduced.
    for (const Profile* p : {&std::as_const(target), &saved}) {
        EXPECT_EQ(p->user, "u1");
        EXPECT_EQ(p->pass, "p1");
        EXPECT_EQ(p->coin, 42);
        EXPECT_EQ(p->language, Language::German);
        EXPECT_EQ(p->nick, "Aki");
        EXPECT_EQ(p->gender, Profile::GenderType::Male);
        EXPECT_EQ(p->dateOfBirth, 630'000'000'000'000'001);
        EXPECT_EQ(p->userLevel.list[1].level, 5);
        ASSERT_THAT(p->wordProgress.list[2].wordList, SizeIs(1));
        EXPECT_THAT(p->wordProgress.list[2].wordList[0].history, ElementsAre(1, 0, 1));
        ASSERT_THAT(p->tutorialData.list, SizeIs(1));
        EXPECT_EQ(p->tutorialData.list[0].timestamp, 77);
        EXPECT_EQ(p->trueFalseBestResult, 12);
        EXPECT_EQ(p->course, Language::Japanese);
        EXPECT_TRUE(p->isNightMode);
    }
}

// An import applies the same one-entry-per-skill rule as a load: only Listen was sent, so it comes
// first and Learn and Write are appended.
TEST_F(ProfileTest, ImportOfEnvelopeWithoutListsKeepsOneEntryPerSkill) {
    Profile profile;
    profile.tutorialData.list.push_back({"intro", true, 77});
    ExportPorfileEnvelope envelope;
    ASSERT_TRUE(Json::Read(R"({"appVersion": "0.1", "userLevel": [{"skill": 1, "level": 2}]})", envelope));
    profile.ImportPorofile(envelope);

    EXPECT_EQ(Skills(profile.userLevel.list), (std::vector{Skill::Listen, Skill::Learn, Skill::Write}));
    EXPECT_EQ(profile.userLevel.list[0].level, 2);
    // These lists were absent from the envelope, yet code that looks up a skill still finds an
    // entry for each one.
    EXPECT_THAT(profile.wordProgress.list, SizeIs(3));
    EXPECT_THAT(profile.lessonProgress.list, SizeIs(3));
    EXPECT_THAT(profile.examFailStats.list, SizeIs(3));
    EXPECT_THAT(profile.tutorialData.list, IsEmpty()); // an empty list replaces too
}

// Progress, economy and alphabet texts start again; the rest stays, in memory
// and in the file.
TEST_F(ProfileTest, DeleteProgressKeepsAccountSettingsAndGates) {
    {
        Profile profile;
        profile.user = "u1";
        profile.recoverEmail = "a@b.c";
        profile.isNightMode = true;
        profile.language = Language::French;
        profile.crossPromoGateTime = 123;
        profile.pleaseRateGateTime = 456;
        profile.coin = 9;
        profile.energy = 1;
        profile.offlineRunTime = 5;
        profile.trueFalseBestResult = 12;
        profile.alphabetProgressLearn = "{}";
        profile.userLevel.list[1].level = 6;
        profile.lessonProgress.list[0].lessonList.push_back({.id = 1, .progress = 80});
        profile.wordProgress.list[0].wordList.push_back({.id = "1_1"});
        profile.examFailStats.list[2].examList.push_back({2, 1.5f});
        profile.activeLevelList.list[0].level = 4;
        profile.ignoreWord.list[0].wordIdList = {"1_2"};
        profile.tutorialData.list.push_back({"intro", true, 77});
        profile.favoriteWordsHistory = {"1_3"};
        // Saves by itself; with no Save() after it, the profile constructed below can only see
        // what this call wrote.
        profile.DeleteProfileProgress();
    }
    const Profile saved;
    EXPECT_EQ(saved.coin, 500);
    EXPECT_EQ(saved.energy, 3000);
    EXPECT_EQ(saved.offlineRunTime, 1800);
    EXPECT_EQ(saved.trueFalseBestResult, 0);
    EXPECT_EQ(saved.alphabetProgressLearn, "");
    EXPECT_EQ(saved.userLevel.list[1].level, 1);
    // The three per-skill entries survive and only their contents are emptied, so indexing by
    // skill stays valid after the deletion.
    for (int skill = 0; skill < 3; ++skill) {
        EXPECT_THAT(saved.lessonProgress.list[skill].lessonList, IsEmpty());
        EXPECT_THAT(saved.wordProgress.list[skill].wordList, IsEmpty());
        EXPECT_THAT(saved.examFailStats.list[skill].examList, IsEmpty());
    }
    EXPECT_EQ(saved.user, "u1");
    EXPECT_EQ(saved.recoverEmail, "a@b.c");
    EXPECT_TRUE(saved.isNightMode);
    EXPECT_EQ(saved.language, Language::French);
    EXPECT_EQ(saved.crossPromoGateTime, 123);
    EXPECT_EQ(saved.pleaseRateGateTime, 456);
    // Active levels, ignored words, tutorial marks and the favourites history outlive this
    // deletion. The first two do not outlive SaveManager::Reset(), tested next.
    EXPECT_EQ(saved.activeLevelList.list[0].level, 4);
    EXPECT_THAT(saved.ignoreWord.list[0].wordIdList, ElementsAre("1_2"));
    EXPECT_THAT(saved.tutorialData.list, SizeIs(1));
    EXPECT_THAT(saved.favoriteWordsHistory, ElementsAre("1_3"));
}

// This reset clears a different set of fields from DeleteProfileProgress(): active levels, ignored
// words and the random history go, while the alphabet text stays. Neither can stand in for the
// other.
TEST_F(ProfileTest, ResetThroughTheSaveFileClearsProgressButNotMarks) {
    Profile profile;
    profile.coin = 9;
    profile.activeLevelList.list[0].level = 4;
    profile.ignoreWord.list[0].wordIdList = {"1_2"};
    profile.wordProgress.list[0].wordList.push_back({.id = "1_1"});
    profile.randomWordsHistory = {"1_3"};
    profile.tutorialData.list.push_back({"intro", true, 77});
    profile.alphabetProgressLearn = "{}";
    profile.crossPromoGateTime = 123;
    // Puts a file on disk, so that its absence after the reset shows a real removal.
    profile.Save();

    // Works on the shared save record and on the live profile: the file disappears and the profile
    // passed in is changed in place, without a reload.
    SaveManager::Reset(ProfileSaveFile::instance(), &profile);

    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(profile.coin, 500);
    EXPECT_EQ(profile.activeLevelList.list[0].level, 0);
    EXPECT_THAT(profile.ignoreWord.list[0].wordIdList, IsEmpty());
    EXPECT_THAT(profile.wordProgress.list[0].wordList, IsEmpty());
    EXPECT_THAT(profile.randomWordsHistory, IsEmpty());
    EXPECT_THAT(profile.tutorialData.list, SizeIs(1));
    EXPECT_EQ(profile.alphabetProgressLearn, "{}");
    EXPECT_EQ(profile.crossPromoGateTime, 123);
}

} // namespace
} // namespace tg
