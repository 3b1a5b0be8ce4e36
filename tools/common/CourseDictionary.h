#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

struct CourseWord {
    std::string frame;   // the asset name of its picture and voice clip
    std::string kana;    // what the voices say
    std::string article; // the article clip it names, or empty
    std::string romaji;  // how it reads in Latin letters, long vowels doubled ("ou" for a long o)
    std::string pos;     // its part of speech: "verb", "n", ...
};

struct CourseLesson {
    int id = 0;
    int level = 0;
    std::vector<CourseWord> words;
};

// The course words of a built-in dictionary file, as the content build needs
// them. Throws std::runtime_error on a file that is not such a dictionary.
class CourseDictionary {
public:
    static std::vector<CourseLesson> Load(const std::filesystem::path& file);
    static const CourseLesson& Lesson(const std::vector<CourseLesson>& lessons, int id);
    // The distinct article clips the words name, in order of first use.
    static std::vector<std::string> ArticleClips(const std::vector<CourseLesson>& lessons);
    // The spoken form of a course word's name: its kanji spelling, in
    // full-width brackets after the kana, removed.
    static std::string Kana(std::string_view name);
};

} // namespace tg
