/*
 * Numbers the step counters and the achievements and ties each number to a text name. Both enums
 * run from 0 without gaps, so a value is also the index of its name in the matching table, and
 * Name and FromName convert by that index. The JsonEnum specialisations at the end state the same
 * ranges for the JSON code. A new value therefore needs the next free number, a name at the end of
 * its table and a raised max, all in one change.
 */
#pragma once

#include "platform/core/JsonRecord.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tg::AchievementSystem {

// What a step counter counts; the application reports into it as its name says.
enum class eStepType {
    HintUsed = 0, RepeatLesson = 1, LearnAtNight = 2, LearnStreakSeconds = 3, LearnStreakDays = 4,
    TotalWordsMastered = 5, TotalCoinsCollected = 6, TotalExpCollected = 7, LessonComplete = 8, LessonPerfect = 9,
    LessonPerfectStick = 10, LessonWrongAnswer = 11, LessonCompleteTime = 12, ExamPass = 13, ExamPerfect = 14,
    ExamFail = 15, ExamWrongAnswer = 16, ExamPassTime = 17, WatchAds = 18, ShareApp = 19, LearnLevel = 20,
    ListenLevel = 21, WriteLevel = 22, LearnWordsMastered = 23, ListenWordsMastered = 24, WriteWordsMastered = 25,
    LessonCorrectAnswer = 26, ExamCorrectAnswer = 27, ExamPerfectStick = 28, LearnLessonsMastered = 29,
    ListenLessonsMastered = 30, WriteLessonsMastered = 31, TotalLessonsMastered = 32,
};

// The numbers do not follow the size of the milestones: Words1500 is 9 but Words2000 is 25.
// Comparing two values says nothing about which goal is higher.
enum class eAchievementId {
    CheatMaster = 0, HalfTheBattle = 1, NightOwl = 2, Diligent = 3, NoKidding = 4, Words100 = 5, Words300 = 6,
    Words600 = 7, Words1000 = 8, Words1500 = 9, Coins1000 = 10, Coins2000 = 11, Coins4000 = 12, Coins7000 = 13,
    Coins11000 = 14, LessonsMastered5 = 15, LessonsMastered10 = 16, LessonsMastered20 = 17, LessonsMastered40 = 18,
    LessonsMastered70 = 19, LessonsMastered100 = 20, NoKidding30 = 21, NoKidding90 = 22, NoKidding180 = 23,
    NoKidding360 = 24, Words2000 = 25, LessonsMastered140 = 26, LessonsMastered180 = 27,
};

// The position is the value: entry 8 is "LessonComplete" because LessonComplete is 8. A name
// inserted in the middle would shift the later ones.
inline constexpr std::string_view StepTypeNames[] = {
    "HintUsed", "RepeatLesson", "LearnAtNight", "LearnStreakSeconds", "LearnStreakDays", "TotalWordsMastered",
    "TotalCoinsCollected", "TotalExpCollected", "LessonComplete", "LessonPerfect", "LessonPerfectStick",
    "LessonWrongAnswer", "LessonCompleteTime", "ExamPass", "ExamPerfect", "ExamFail", "ExamWrongAnswer",
    "ExamPassTime", "WatchAds", "ShareApp", "LearnLevel", "ListenLevel", "WriteLevel", "LearnWordsMastered",
    "ListenWordsMastered", "WriteWordsMastered", "LessonCorrectAnswer", "ExamCorrectAnswer", "ExamPerfectStick",
    "LearnLessonsMastered", "ListenLessonsMastered", "WriteLessonsMastered", "TotalLessonsMastered",
};

// Kept in the order of the numbers in eAchievementId, so "Words2000" stands after "NoKidding360"
// and not beside the other word goals.
inline constexpr std::string_view AchievementIdNames[] = {
    "CheatMaster", "HalfTheBattle", "NightOwl", "Diligent", "NoKidding", "Words100", "Words300", "Words600",
    "Words1000", "Words1500", "Coins1000", "Coins2000", "Coins4000", "Coins7000", "Coins11000", "LessonsMastered5",
    "LessonsMastered10", "LessonsMastered20", "LessonsMastered40", "LessonsMastered70", "LessonsMastered100",
    "NoKidding30", "NoKidding90", "NoKidding180", "NoKidding360", "Words2000", "LessonsMastered140",
    "LessonsMastered180",
};

// The name of a value in its table, or its number when it lies outside.
template <typename E, std::size_t N>
std::string Name(E value, const std::string_view (&names)[N]) {
    // The unsigned cast turns a negative value into a huge index, so one comparison covers both
    // ends. With the 33 step names, 8 gives "LessonComplete", 40 gives "40" and -1 gives "-1".
    const auto index = static_cast<std::size_t>(value);
    return index < N ? std::string(names[index]) : std::to_string(static_cast<int>(value));
}

// The value named so in the table; none for an unknown name.
template <typename E, std::size_t N>
std::optional<E> FromName(std::string_view name, const std::string_view (&names)[N]) {
    // The match is exact, including case: "Words100" gives the value 5 and "words100" gives none.
    // A number written by Name for a value outside the table is not read back either.
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

} // namespace tg::AchievementSystem

template <>
struct tg::JsonEnum<tg::AchievementSystem::eStepType> {
    // max is the last value itself, TotalLessonsMastered, not the count of 33.
    static constexpr int min = 0, max = 32;
};
template <>
struct tg::JsonEnum<tg::AchievementSystem::eAchievementId> {
    // Ends at LessonsMastered180, the highest number, which is also the last entry of
    // AchievementIdNames.
    static constexpr int min = 0, max = 27;
};
