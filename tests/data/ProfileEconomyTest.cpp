/*
 * Checks how Profile computes energy, prompt gates, hints, tutorial marks, voice and music
 * choices, and alphabet texts. The clock, the remote values and the random source are global state
 * that the fixture installs before it builds a profile and takes down afterwards. A test usually
 * writes Profile's public fields directly, moves the fake clock or swaps the remote texts, then
 * reads the result back through a method. Times are local ticks, so expected values are built from
 * Now() at the moment of the check. Many cases sit exactly on a boundary and then one tick past
 * it, because that single tick decides the outcome.
 */
#include "data/IJsonStore.h"
#include "data/Profile.h"
#include "data/RemoteValues.h"
#include "data/SaveManager.h"
#include "platform/assets/Resources.h"
#include "platform/core/DataFolder.h"
#include "tests/data/TempDataFolder.h"
#include "tests/platform/core/LogCapture.h"
#include "tests/platform/core/ScriptedRandom.h"

#include <optional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tg {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::SizeIs;
using Skill = Profile::SkillType;
using Speaker = Profile::SpeakerType;
using Music = Profile::MusicType;

// The ceiling that refill dates and gate times are held to when the computed moment would lie
// beyond it.
constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

// Gives every test a fresh folder, clock and profile, so state written by one test does not reach
// the next.
class ProfileEconomyTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.emplace("tangocho-economy");
        folder = data->Path();
        SaveManager::SetKeys("economy-test-key-0123456789abcde", "");
        Clock::Set(clock);
        Resources::SetRoot(TANGOCHO_SOURCE_DIR "/content");
        // Built last, so that the folder, keys, clock and resource root are in place for whatever
        // the constructor reads.
        profile = std::make_unique<Profile>();
    }
    void TearDown() override {
        // The profile goes first, while the globals it depends on are still installed, and the
        // temporary folder goes last. Installing an empty RemoteValues returns to the not-ready
        // state, in which built-in values apply.
        profile.reset();
        RemoteValues::Install({});
        Random::Set(nullptr);
        Clock::Set(nullptr);
        data.reset();
    }

    // A ready remote configuration holding these texts.
    void SetRemote(std::map<std::string, std::string> values) {
        // The reader lambda owns the map, so the texts outlive this call. A key that is not in the
        // map reads as nullopt, which differs from a key holding an empty text.
        RemoteValues::Install({[] { return true; },
                               [values = std::move(values)](std::string_view key) -> std::optional<std::string> {
                                   const auto found = values.find(std::string(key));
                                   if (found == values.end()) return std::nullopt;
                                   return found->second;
                               }});
    }
    // Installs scripted draws and hands back the same object, so a test can inspect the ranges in
    // asked afterwards. When the list runs out, draws give 0, which is why some tests pass no
    // numbers.
    std::shared_ptr<ScriptedRandom> Script(std::vector<int> ints) {
        auto random = std::make_shared<ScriptedRandom>(std::move(ints));
        Random::Set(random);
        return random;
    }
    // Local ticks, the scale in which the profile stores its refill, expiry and gate times. It
    // moves with the clock, so take it again after each Advance.
    std::int64_t Now() const { return clock->LocalTicks(); }

    std::optional<test::TempDataFolder> data;
    fs::path folder;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(ticks::FromDate(2026, 1, 1, 9), ticks::PerHour);
    std::unique_ptr<Profile> profile;
};

TEST_F(ProfileEconomyTest, RefillOfAnHourNeverPassesCapacity) {
    // With no remote values and no bonus the base is 2400 energy, regained at 300 per hour.
    EXPECT_EQ(profile->GetEnergyMaxCapacity(0), 2400);
    EXPECT_EQ(profile->GetEnergyRefillSpeed(0), 300.0f);
    profile->energyRefillTime = Now() - ticks::PerHour;
    // One hour offers 300, but the gain is cut to the room left: at 2300 it is 2400 - 2300 = 100.
    // Energy above capacity, such as 2500, gives 0 and not -100, and counts as completed.
    for (auto [energy, refill] : {std::pair{2000, 300}, std::pair{2300, 100}, std::pair{2400, 0}, std::pair{2500, 0}}) {
        profile->energy = energy;
        EXPECT_EQ(profile->GetEnergyAutoRefill(), refill) << energy;
        EXPECT_EQ(profile->IsEnergyAutoRefillCompleted(), energy >= 2400) << energy;
    }
    // 20 minutes at 300 per hour.
    profile->energy = 0;
    profile->energyRefillTime = Now() - 20 * ticks::PerMinute;
    EXPECT_EQ(profile->GetEnergyAutoRefill(), 100);
}

TEST_F(ProfileEconomyTest, RefillTimeAheadOfTheClockRegainsNothing) {
    profile->energy = 1000;
    // Elapsed time is negative here, as after the clock was set back; without a floor at 0 the
    // player would lose energy.
    profile->energyRefillTime = Now() + 5 * ticks::PerHour;
    EXPECT_EQ(profile->GetEnergyAutoRefill(), 0);
    // A file may hold any number.
    profile->energyRefillTime = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(profile->GetEnergyAutoRefill(), 1400);
    // Restarting the refill period at the present leaves no elapsed time, so the same energy
    // cannot be collected twice.
    profile->UpdateEnergyAutoRefillTime();
    EXPECT_EQ(profile->energyRefillTime, Now());
    EXPECT_EQ(profile->GetEnergyAutoRefill(), 0);
}

TEST_F(ProfileEconomyTest, CapacityRoundsHalfToEven) {
    struct Case {
        const char* base;
        float factor, plus;
        int capacity;
    };
    // A bonus factor counts only while its expiry lies ahead, so it is moved a day on to make
    // c.factor take effect.
    profile->energyCapacityData.expire = Now() + ticks::PerDay;
    // plus is added to the factor before multiplying: 2400 x (0.25 + 0.25) = 1200. The halves are
    // exact: 2401 x 0.5 = 1200.5 goes down to 1200, while 2403 x 0.5 = 1201.5 goes up to 1202.
    // Fractions of 64 have no binary error, so 2400 x 67/64 is precisely 2512.5 and gives 2512.
    for (const Case& c :
         {Case{"2400", 1.5f, 0, 3600}, Case{"2401", 0.5f, 0, 1200}, Case{"2403", 0.5f, 0, 1202},
          Case{"2400", 1, 3.0f / 64, 2512}, Case{"2400", 1, 1.0f / 64, 2438}, Case{"2400", 0.25f, 0.25f, 1200}}) {
        SetRemote({{"energy_capacity", c.base}});
        profile->energyCapacityData.factor = c.factor;
        EXPECT_EQ(profile->GetEnergyMaxCapacity(c.plus), c.capacity) << c.base << " x " << c.factor << " + " << c.plus;
    }
}

TEST_F(ProfileEconomyTest, BonusFactorsCountOnlyUntilTheyExpire) {
    profile->energyCapacityData.factor = 2;
    profile->energySpeedData.factor = 3;
    // An expiry equal to the present still counts, so capacity is 2400 x 2 = 4800 and speed is 300
    // x (3 + 0.5) = 1050. One tick later both factors fall back to 1.
    profile->energyCapacityData.expire = profile->energySpeedData.expire = Now();
    EXPECT_EQ(profile->GetEnergyMaxCapacityFactor(), 2.0f);
    EXPECT_EQ(profile->GetEnergyMaxCapacity(0), 4800);
    EXPECT_EQ(profile->GetEnergyRefillSpeed(0.5f), 1050.0f);
    clock->Advance(1);
    EXPECT_EQ(profile->GetEnergyMaxCapacityFactor(), 1.0f);
    EXPECT_EQ(profile->GetEnergyRefillSpeedFactor(), 1.0f);
    EXPECT_EQ(profile->GetEnergyMaxCapacity(0), 2400);
}

TEST_F(ProfileEconomyTest, RemoteNumbersReadTruncatedAndSaturated) {
    struct Case {
        const char* text;
        int capacity;
    };
    // Surrounding blanks are ignored and the fraction is cut toward zero, so -2.5 gives -2. Text
    // that is no number gives 0, not the built-in 2400. 4294969696 is 2^32 + 2400: wrapping to 32
    // bits would yield a believable 2400, so the last case tells saturation from wrapping.
    for (const Case& c : {Case{"3000", 3000}, Case{" 2400.9 ", 2400}, Case{"-2.5", -2}, Case{"abc", 0}, Case{"", 0},
                          Case{"4294969696", 2147483647}}) {
        SetRemote({{"energy_capacity", c.text}});
        EXPECT_EQ(profile->GetEnergyMaxCapacity(0), c.capacity) << '"' << c.text << '"';
    }
    // Not ready: the built-in values, whatever the reader holds.
    RemoteValues::Install({[] { return false; }, [](std::string_view) { return std::optional<std::string>("7"); }});
    EXPECT_EQ(profile->GetEnergyMaxCapacity(0), 2400);
    EXPECT_EQ(profile->GetEnergyRefillSpeed(0), 300.0f);
}

TEST_F(ProfileEconomyTest, RefillDateTimeRoundsSecondsAndSurvivesAZeroSpeed) {
    // 600 points at 300 per hour take two hours, or 7200 seconds.
    EXPECT_EQ(profile->GetEnergyAutoRefillDateTime(600), Now() + 7200 * ticks::PerSecond);
    EXPECT_EQ(profile->GetEnergyAutoRefillDateTime(0), Now());
    SetRemote({{"energy_speed", "7"}});
    // 3600 / 7 = 514.29 s.
    EXPECT_EQ(profile->GetEnergyAutoRefillDateTime(1), Now() + 514 * ticks::PerSecond);

    SetRemote({{"energy_speed", "0"}});
    // At speed 0 the points would never arrive, so the date goes to the ceiling. Asking for 0
    // points must still give the present, although the division would be 0 / 0.
    EXPECT_EQ(profile->GetEnergyAutoRefillDateTime(600), MaxTicks);
    EXPECT_EQ(profile->GetEnergyAutoRefillDateTime(0), Now());
    profile->energy = 0;
    profile->energyRefillTime = Now() - ticks::PerHour;
    EXPECT_EQ(profile->GetEnergyAutoRefill(), 0);
    // A negative speed over the elapsed hour would give -300; the gain stays at 0 instead of
    // draining energy.
    SetRemote({{"energy_speed", "-300"}});
    EXPECT_EQ(profile->GetEnergyAutoRefill(), 0);
}

TEST_F(ProfileEconomyTest, TimeOperations) {
    EXPECT_EQ(profile->GetUserAgeInDays(), 0);
    // Started days count as whole ones: 36 hours are 1.5 days and give 2, exactly 48 hours still
    // give 2, and one more minute gives 3.
    clock->Advance(36 * ticks::PerHour);
    EXPECT_EQ(profile->GetUserAgeInDays(), 2);
    clock->Advance(12 * ticks::PerHour);
    EXPECT_EQ(profile->GetUserAgeInDays(), 2);
    clock->Advance(ticks::PerMinute);
    EXPECT_EQ(profile->GetUserAgeInDays(), 3);

    // The fraction is cut, never rounded.
    clock->SetUtcTicks(ticks::FromUnixSeconds(1'767'258'000) + ticks::FromSeconds(1.9));
    EXPECT_EQ(Profile::UnixTimestamp(), 1'767'258'001);
}

TEST_F(ProfileEconomyTest, GatesAreDueStrictlyAfterTheirTime) {
    // A new profile has no lock yet, so the prompt is due at once. The lock length is in minutes:
    // 1440 is one day, and at exactly that time the gate is still closed.
    EXPECT_TRUE(profile->IsPleaseRateTime());
    profile->LockPleaseRate(1440);
    EXPECT_EQ(profile->pleaseRateGateTime, Now() + ticks::PerDay);
    clock->Advance(ticks::PerDay);
    EXPECT_FALSE(profile->IsPleaseRateTime());
    clock->Advance(1);
    EXPECT_TRUE(profile->IsPleaseRateTime());
    // Half a minute.
    profile->LockPleaseRate(0.5f);
    EXPECT_EQ(profile->pleaseRateGateTime, Now() + 30 * ticks::PerSecond);
    // A huge lock saturates at the end of the calendar.
    profile->LockPleaseRate(1e12f);
    EXPECT_EQ(profile->pleaseRateGateTime, MaxTicks);
}

TEST_F(ProfileEconomyTest, EachPromptGateKeepsItsOwnField) {
    struct Gate {
        std::int64_t Profile::*field;
        bool (Profile::*isInit)() const;
        bool (Profile::*isTime)() const;
        void (Profile::*lock)(int);
    };
    // Member pointers let one loop run the same checks on three sets of methods, which would
    // reveal a method wired to another gate's field.
    const std::vector<Gate> gates{
        {&Profile::crossPromoGateTime, &Profile::IsCrossPromoInit, &Profile::IsCrossPromoTime,
         &Profile::LockCrossPromo},
        {&Profile::tovrikPromoGateTime, &Profile::IsTovrikPromoInit, &Profile::IsTovrikPromoTime,
         &Profile::LockTovrikPromo},
        {&Profile::notificationPermissionGateTime, &Profile::IsNotificationPermissionInit,
         &Profile::IsNotificationPermissionTime, &Profile::LockNotificationPermission},
    };
    for (std::size_t i = 0; i < gates.size(); ++i) {
        const Gate& gate = gates[i];
        Profile& p = *profile;
        // A field of 0 means the gate was not set up yet, and such a gate is already due. Locking
        // for 0 minutes stores the present, so the gate becomes set up but is not due until one
        // tick later.
        EXPECT_FALSE((p.*gate.isInit)()) << i;
        EXPECT_TRUE((p.*gate.isTime)()) << i;
        (p.*gate.lock)(0);
        EXPECT_EQ(p.*gate.field, Now()) << i;
        EXPECT_TRUE((p.*gate.isInit)()) << i;
        EXPECT_FALSE((p.*gate.isTime)()) << i;
        // Only the later gates are compared with 0, since the earlier ones were locked in previous
        // rounds.
        for (std::size_t other = i + 1; other < gates.size(); ++other) EXPECT_EQ(p.*gates[other].field, 0) << i;
        clock->Advance(1);
        EXPECT_TRUE((p.*gate.isTime)()) << i;
        (p.*gate.lock)(4320);
        // 4320 minutes are three days, counted from the present and not from the previous gate
        // time.
        EXPECT_EQ(p.*gate.field, Now() + 3 * ticks::PerDay) << i;
    }
}

TEST_F(ProfileEconomyTest, ReadyForExamGatesArePerSkill) {
    profile->LockReadyForExamTime(Skill::Listen, 1440);
    EXPECT_TRUE(profile->IsReadyForExamTime(Skill::Learn));
    EXPECT_FALSE(profile->IsReadyForExamTime(Skill::Listen));
    EXPECT_TRUE(profile->IsReadyForExamTime(Skill::Write));
    // Entries are placed by skill in the order Learn, Listen, Write, so index 1 belongs to Listen.
    EXPECT_EQ(profile->readyForExamGateTime.list[1].gateTime, Now() + ticks::PerDay);

    // Skill::None has no entry: the lock and the query each log one error, the query answers
    // false, and no fourth entry is added.
    const LogCapture log(LogLevel::Error);
    profile->LockReadyForExamTime(Skill::None, 1440);
    EXPECT_FALSE(profile->IsReadyForExamTime(Skill::None));
    EXPECT_THAT(profile->readyForExamGateTime.list, SizeIs(3));
    EXPECT_THAT(log.lines, SizeIs(2));
}

TEST_F(ProfileEconomyTest, TipsComeInOneShuffledOrderUntilAllWereShown) {
    // The last hint is the last entry in list order that is marked used. A new profile has all 18
    // marked, so the first request below starts with a shuffle.
    EXPECT_EQ(profile->GetLastHint(), "LOADING_TIP_18");
    // Draws of 0 turn 1..18 into 2..18, 1.
    const auto random = Script({});
    std::vector<std::string> shown;
    for (int i = 0; i < 18; ++i) {
        shown.push_back(profile->GetRandomHint());
        EXPECT_EQ(profile->GetLastHint(), shown.back());
    }
    EXPECT_EQ(shown.front(), "LOADING_TIP_2");
    EXPECT_EQ(shown.back(), "LOADING_TIP_1");
    EXPECT_THAT(std::set<std::string>(shown.begin(), shown.end()), SizeIs(18));
    // Shuffling 18 entries takes 17 draws, with ranges shrinking from (0, 18) to (0, 2); the upper
    // bound is exclusive. All happen on the first request, and the other 17 requests only walk the
    // list.
    ASSERT_THAT(random->asked, SizeIs(17));
    EXPECT_EQ(random->asked.front(), std::make_pair(0, 18));
    EXPECT_EQ(random->asked.back(), std::make_pair(0, 2));

    // The 19th request finds every tip used, so it clears the marks and shuffles the current order
    // again. Zero draws move 2..18, 1 round by one to 3..18, 1, 2, and only the new first entry is
    // marked.
    EXPECT_EQ(profile->GetRandomHint(), "LOADING_TIP_3");
    EXPECT_THAT(random->asked, SizeIs(34));
    EXPECT_EQ(profile->hintUsage.list.front().key, "LOADING_TIP_3");
    EXPECT_TRUE(profile->hintUsage.list.front().isUsed);
    EXPECT_FALSE(profile->hintUsage.list[1].isUsed);
}

TEST_F(ProfileEconomyTest, LastHintWithNoneUsedIsTheFirst) {
    for (HintUsageType& tip : profile->hintUsage.list) tip.isUsed = false;
    EXPECT_EQ(profile->GetLastHint(), "LOADING_TIP_1");
    profile->hintUsage.list.clear();
    // An empty list gives an empty key from both methods, instead of reading a first entry that
    // does not exist.
    EXPECT_EQ(profile->GetLastHint(), "");
    EXPECT_EQ(profile->GetRandomHint(), "");
}

TEST_F(ProfileEconomyTest, TutorialMarks) {
    profile->MarkTutorialAsCompleted("level_map");
    clock->Advance(ticks::PerMinute);
    profile->MarkTutorialAsCompleted("level_map");
    // Marking the same name twice refreshes the time of its one record and adds no duplicate.
    ASSERT_THAT(profile->tutorialData.list, SizeIs(1));
    EXPECT_EQ(profile->tutorialData.list[0].timestamp, Now());
    EXPECT_TRUE(profile->IsTutorialCompleted("level_map"));
    EXPECT_FALSE(profile->IsTutorialCompleted("Level_map"));

    // A record alone is not enough; its completed flag decides.
    profile->tutorialData.list.push_back({"learn", false, 0});
    EXPECT_FALSE(profile->IsTutorialCompleted("learn"));
    // An unknown name is ignored, while a known one has its whole record removed, leaving just
    // "learn".
    profile->MarkTutorialAsIncomplete("absent");
    profile->MarkTutorialAsIncomplete("level_map");
    ASSERT_THAT(profile->tutorialData.list, SizeIs(1));
    EXPECT_EQ(profile->tutorialData.list[0].name, "learn");
    EXPECT_FALSE(profile->IsTutorialCompleted("level_map"));
}

TEST_F(ProfileEconomyTest, RemoteSpeakerOverridesTheSetting) {
    struct Case {
        const char* remote; // null: not ready
        Speaker setting, played;
    };
    const auto random = Script({});
    // The remote text may be a name in exact case or a number of a known speaker. Anything else,
    // such as "7", "neyumi" or "default", leaves the player's setting in force.
    for (const Case& c :
         {Case{nullptr, Speaker::Neyumi, Speaker::Neyumi}, Case{"default", Speaker::Neyumi, Speaker::Neyumi},
          Case{"Neyumi", Speaker::Hakuren, Speaker::Neyumi}, Case{"1", Speaker::Hakuren, Speaker::Neyumi},
          Case{"0", Speaker::Neyumi, Speaker::Hakuren}, Case{"7", Speaker::Neyumi, Speaker::Neyumi},
          Case{"neyumi", Speaker::Hakuren, Speaker::Hakuren}, Case{"", Speaker::Neyumi, Speaker::Neyumi}}) {
        if (c.remote)
            SetRemote({{"speaker", c.remote}});
        else
            RemoteValues::Install({});
        profile->speaker = c.setting;
        EXPECT_EQ(profile->GetSpeaker(), c.played) << (c.remote ? c.remote : "not ready");
    }
    EXPECT_THAT(random->asked, ::testing::IsEmpty());
}

TEST_F(ProfileEconomyTest, RandomVoiceAndMusicDrawOnEveryCall) {
    // The first two draws serve the voice and the other three the music. Draw 0 gives Neyumi and
    // draw 1 Hakuren, the reverse of the numbers accepted as remote text.
    const auto random = Script({0, 1, 1, 2, 3});
    SetRemote({{"speaker", "Random"}});
    profile->speaker = Speaker::Hakuren;
    EXPECT_EQ(profile->GetSpeaker(), Speaker::Neyumi);
    EXPECT_EQ(profile->GetSpeaker(), Speaker::Hakuren);
    EXPECT_THAT(random->asked, ElementsAre(Pair(0, 2), Pair(0, 2)));

    profile->music = Music::Random;
    EXPECT_EQ(profile->GetMusic(), Music::Happy);
    EXPECT_EQ(profile->GetMusic(), Music::Magic);
    EXPECT_EQ(profile->GetMusic(), Music::Rhythmic);
    EXPECT_THAT(random->asked, SizeIs(5));
    // Music is drawn from 1 to 3, the upper bound being exclusive. A fixed setting, as with None
    // below, uses no draw.
    EXPECT_EQ(random->asked.back(), std::make_pair(1, 4));
    profile->music = Music::None;
    EXPECT_EQ(profile->GetMusic(), Music::None);
    EXPECT_THAT(random->asked, SizeIs(5));
}

// A trainer record that keeps its text as is.
class TextStore final : public IJsonStore {
public:
    explicit TextStore(std::string json = {}) : json_(std::move(json)) {}
    std::string ToJson() const override { return json_; }
    // Replaces the whole text, so a load that was refused can be recognised by the old text still
    // being here.
    void FromJson(const std::string& json) override { json_ = json; }

private:
    std::string json_;
};

TEST_F(ProfileEconomyTest, AlphabetTextsAreKeptForLearnAndListen) {
    Profile& p = *profile;
    p.SaveAlphabetProgress(Skill::Learn, TextStore("progress learn"));
    p.SaveAlphabetProgress(Skill::Listen, TextStore("progress listen"));
    p.SaveAlphabetLessonStars(Skill::Learn, TextStore("stars learn"));
    p.SaveAlphabetLessonStars(Skill::Listen, TextStore("stars listen"));
    EXPECT_EQ(p.alphabetProgressLearn, "progress learn");
    EXPECT_EQ(p.alphabetProgressListen, "progress listen");
    EXPECT_EQ(p.alphabetLessonStarsLearn, "stars learn");
    EXPECT_EQ(p.alphabetLessonStarsListen, "stars listen");

    TextStore loaded;
    p.LoadAlphabetProgress(Skill::Listen, loaded);
    EXPECT_EQ(loaded.ToJson(), "progress listen");
    p.LoadAlphabetLessonStars(Skill::Learn, loaded);
    EXPECT_EQ(loaded.ToJson(), "stars learn");

    // Captured from here on, so the list holds just the messages of the four refused calls below.
    const LogCapture log(LogLevel::Error);
    p.SaveAlphabetProgress(Skill::Write, TextStore("x"));
    p.LoadAlphabetProgress(Skill::Write, loaded);
    p.SaveAlphabetLessonStars(Skill::None, TextStore("x"));
    p.LoadAlphabetLessonStars(Skill::Write, loaded);
    // A refused load leaves the caller's store as it was, and a refused save does not spill into
    // the Learn text.
    EXPECT_EQ(loaded.ToJson(), "stars learn");
    EXPECT_EQ(p.alphabetProgressLearn, "progress learn");
    EXPECT_THAT(
        log.lines,
        ElementsAre("Profile:SaveAlphabetProgress(Write) The saving of this skill type is not implemented yet.",
                    "Profile:LoadAlphabetProgress(Write) The loading of this skill type is not implemented yet.",
                    "Profile:SaveAlphabetLessonStars(None) The saving of this skill type is not implemented yet.",
                    "Profile:LoadAlphabetLessonStars(Write) The loading of this skill type is not implemented yet."));
}

} // namespace
} // namespace tg
