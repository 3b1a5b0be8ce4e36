#pragma once

#include "data/Dictionary.h"
#include "data/Profile.h"
#include "data/RemoteValues.h"
#include "data/SaveManager.h"
#include "platform/assets/Resources.h"
#include "platform/core/DataFolder.h"
#include "tests/data/TempDataFolder.h"
#include "tests/platform/core/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tg {

// A new profile in a data folder of its own, on a fake clock (2026-01-01 09:00
// UTC, local time two hours ahead), over a small course dictionary:
//   lesson 1 (level 1): 1_1 .. 1_5      lesson 2 (level 1): 2_1 .. 2_5
//   lesson 3 (level 2): 3_1 .. 3_40     lesson 4 (level 9, beyond the native levels): 4_1
class ProgressFixture : public ::testing::Test {
protected:
    using Skill = Profile::SkillType;

    void SetUp() override {
        data.emplace("tangocho-progress");
        folder = data->Path();
        SaveManager::SetKeys("progress-test-key-0123456789abcd", "");
        Clock::Set(clock);
        Resources::SetRoot(TANGOCHO_SOURCE_DIR "/content");
        profile = std::make_unique<Profile>();
        Dictionary& dictionary = Dictionary::instance();
        previousCourse = dictionary.courseLessonList;
        dictionary.courseLessonList = {Lesson(1, 1, 5), Lesson(2, 1, 5), Lesson(3, 2, 40), Lesson(4, 9, 1)};
    }
    void TearDown() override {
        Dictionary::instance().courseLessonList = previousCourse;
        profile.reset();
        RemoteValues::Install({});
        Random::Set(nullptr);
        Clock::Set(nullptr);
        data.reset();
    }

    static DictionaryLesson Lesson(int id, int level, int words) {
        DictionaryLesson lesson{.id = id, .name = "lesson " + std::to_string(id), .level = level};
        for (int n = 1; n <= words; ++n)
            lesson.word_list.push_back({.id = std::to_string(id) + "_" + std::to_string(n)});
        return lesson;
    }

    std::vector<WordProgress>& Words(Skill skill) {
        return profile->wordProgress.list[static_cast<int>(skill)].wordList;
    }
    // Stores a record as a loaded file would hold it.
    WordProgress& Add(Skill skill, WordProgress word) { return Words(skill).emplace_back(std::move(word)); }

    // A ready remote configuration holding these texts.
    static void SetRemote(std::map<std::string, std::string> values) {
        RemoteValues::Install({[] { return true; },
                               [values = std::move(values)](std::string_view key) -> std::optional<std::string> {
                                   const auto found = values.find(std::string(key));
                                   if (found == values.end()) return std::nullopt;
                                   return found->second;
                               }});
    }
    static std::shared_ptr<ScriptedRandom> Script(std::vector<int> ints) {
        auto random = std::make_shared<ScriptedRandom>(std::move(ints));
        Random::Set(random);
        return random;
    }
    std::int64_t Now() const { return clock->UnixSeconds(); }

    std::optional<test::TempDataFolder> data;
    std::filesystem::path folder;
    std::vector<DictionaryLesson> previousCourse;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(ticks::FromDate(2026, 1, 1, 9), 2 * ticks::PerHour);
    std::unique_ptr<Profile> profile;
};

} // namespace tg
