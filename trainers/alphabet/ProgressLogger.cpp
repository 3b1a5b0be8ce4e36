/*
 * Scores letters by level and decides when they are due again. An answer finds or adds the
 * letter's record, moves its level if the last rise is long enough ago, and updates the review
 * step and its stamp; GetToRepeat then compares those stamps with the interval of each level. Both
 * tables are read through LevelEntry, and time is taken from Clock.
 */
#include "trainers/alphabet/ProgressLogger.h"

#include "platform/core/Clock.h"
#include "trainers/alphabet/JsonListText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tg {
namespace {

constexpr std::array<int, 7> kPenalties{1, 2, 2, 3, 3, 3, 3};
constexpr std::array<int, 6> kIntervals{0, 15, 60, 120, 360, 1440};

template <std::size_t N>
int LevelEntry(const std::array<int, N>& list, int level) {
    // Level 1 is the first entry, and levels of 0 or less share it; levels past the end use the
    // last. LevelToInterval(2) is 15 and LevelToInterval(9) is 1440.
    return level <= 0 ? list[0] : list[std::min<std::size_t>(level, N) - 1];
}

// Minutes since a stamp; a stamp in the future is long past.
double MinutesSince(std::int64_t stamp) {
    const std::int64_t elapsed = Clock::UtcTicks() - ticks::FromUnixSeconds(stamp);
    if (elapsed < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(elapsed) / ticks::PerMinute;
}

bool LevelMayChange(std::int64_t levelupTime) {
    // A new record has the stamp 0, so its first answer can change the level at once.
    return static_cast<float>(MinutesSince(levelupTime)) > ProgressLogger::levelChangeInterval;
}

bool ReviewDue(std::int64_t repeatTime, int level) {
    // Only whole minutes count: after 14.9 minutes a letter of level 2 is not yet due. Infinity
    // stays infinite, so a future stamp is due.
    return std::trunc(MinutesSince(repeatTime)) >= ProgressLogger::LevelToInterval(level);
}

} // namespace

std::string ProgressLogger::ToJson() const { return JsonListText<Progress>::Write(progressList_); }

void ProgressLogger::FromJson(const std::string& json) { progressList_ = JsonListText<Progress>::Read(json); }

ProgressLogger::Progress& ProgressLogger::GetProgressOrDefault(std::string_view id) {
    const auto found = std::find_if(progressList_.begin(), progressList_.end(), [&](const Progress& p) { return p.id == id; });
    if (found != progressList_.end()) return *found;
    Progress& added = progressList_.emplace_back();
    added.id = std::string(id);
    return added;
}

float ProgressLogger::GetLevelNormalized(std::string_view id) {
    // LogCorrectAnswer can raise the level past maxLevel, hence the clamp.
    return std::clamp(static_cast<float>(GetLevel(id)) / maxLevel, 0.0f, 1.0f);
}

void ProgressLogger::LogCorrectAnswer(std::string_view id) {
    Progress& progress = GetProgressOrDefault(id);
    if (LevelMayChange(progress.levelupTime)) {
        ++progress.level;
        progress.levelupTime = Clock::UnixSeconds();
    }
    // This uses the level as just raised: a letter going from 1 to 2 must have waited 15 minutes,
    // not 0, for its review step to move.
    if (ReviewDue(progress.repeatTime, progress.level)) {
        ++progress.repeatLevel;
        progress.repeatTime = Clock::UnixSeconds();
    }
}

void ProgressLogger::LogWrongAnswer(std::string_view id) {
    Progress& progress = GetProgressOrDefault(id);
    // A letter of level 5 loses 3 and drops to 2. The level stamp stays as it was, while the
    // review stamp below restarts with each wrong answer.
    if (LevelMayChange(progress.levelupTime))
        progress.level = std::max(0, progress.level - LevelToPenalty(progress.level));
    progress.repeatLevel = std::max(0, progress.repeatLevel - 1);
    progress.repeatTime = Clock::UnixSeconds();
}

std::vector<std::string> ProgressLogger::GetToRepeat() const {
    std::vector<std::string> due;
    // Level 0 is left out, which includes letters that wrong answers brought back to 0.
    for (const Progress& progress : progressList_)
        if (progress.level != 0 && ReviewDue(progress.repeatTime, progress.level)) due.push_back(progress.id);
    return due;
}

void ProgressLogger::ResetLevel(std::string_view id) {
    // The whole record goes, review step and stamps too; the next lookup adds a fresh one.
    std::erase_if(progressList_, [&](const Progress& p) { return p.id == id; });
}

int ProgressLogger::LevelToPenalty(int level) { return LevelEntry(kPenalties, level); }

int ProgressLogger::LevelToInterval(int level) { return LevelEntry(kIntervals, level); }

} // namespace tg
