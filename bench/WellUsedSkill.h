#pragma once

// A well-used skill for the custom-lesson benchmarks: a course dictionary of
// 500 lessons of ten words, and 5,000 Learn word records, every one still in
// it, with long favourite and random histories.
#include "data/Dictionary.h"
#include "data/Profile.h"

#include <string>
#include <vector>

namespace tg::bench {

constexpr int wellUsedLessons = 500;
constexpr int wellUsedWordsPerLesson = 10;

inline std::string WellUsedWordId(int i) {
    return std::to_string(1 + i / wellUsedWordsPerLesson) + "_" + std::to_string(1 + i % wellUsedWordsPerLesson);
}

inline void FillWellUsedDictionary() {
    std::vector<DictionaryLesson>& course = Dictionary::instance().courseLessonList;
    course.clear();
    for (int lesson = 0; lesson < wellUsedLessons; ++lesson) {
        DictionaryLesson& record = course.emplace_back();
        record.id = lesson + 1;
        record.level = 1 + lesson / 60;
        for (int n = 0; n < wellUsedWordsPerLesson; ++n)
            record.word_list.push_back(
                {.id = WellUsedWordId(lesson * wellUsedWordsPerLesson + n), .name = "ことば（言葉）"});
    }
}

inline void FillWellUsedProfile(Profile& profile) {
    const std::int64_t now = Profile::UnixTimestamp();
    std::vector<WordProgress>& words = profile.wordProgress.list[0].wordList;
    for (int i = 0; i < wellUsedLessons * wellUsedWordsPerLesson; ++i) {
        words.push_back({.id = WellUsedWordId(i),
                         .isFavorite = i % 3 == 0,
                         .isMistake = i % 5 == 0,
                         .reviewStep = i % 8,
                         .reviewTime = now - i * 60,
                         .history = {i % 2, 1, i % 3 == 0 ? 1 : 0, 0, i % 5 == 0 ? 1 : 0}});
    }
    for (int i = 0; i < 500; ++i) {
        profile.favoriteWordsHistory.push_back(WellUsedWordId(i * 9));
        profile.randomWordsHistory.push_back(WellUsedWordId(i * 7));
    }
}

} // namespace tg::bench
