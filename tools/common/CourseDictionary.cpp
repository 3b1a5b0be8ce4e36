#include "tools/common/CourseDictionary.h"

#include "tools/common/OutputFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace tg {
namespace {

constexpr std::string_view kOpen = "\xEF\xBC\x88", kClose = "\xEF\xBC\x89"; // （ ）

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::vector<CourseLesson> CourseDictionary::Load(const std::filesystem::path& file) {
    const auto bytes = OutputFile::Read(file);
    const auto document = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!document.is_object() || !document.contains("lesson_list") || !document["lesson_list"].is_array())
        throw std::runtime_error("'" + file.string() + "' is not a dictionary with a lesson list");
    std::vector<CourseLesson> lessons;
    for (const auto& lesson : document["lesson_list"]) {
        CourseLesson& added = lessons.emplace_back();
        added.id = lesson.at("id").get<int>();
        added.level = lesson.value("level", 0);
        for (const auto& word : lesson.at("word_list")) {
            CourseWord& w = added.words.emplace_back();
            w.frame = word.value("frame", "");
            w.kana = Kana(word.value("name", ""));
            w.article = word.value("article", "");
            w.romaji = word.value("trn", "");
            w.pos = word.value("pos", "");
            if (w.frame.empty() || w.kana.empty())
                throw std::runtime_error("word '" + word.value("id", "?") + "' has no frame or no kana");
        }
    }
    return lessons;
}

const CourseLesson& CourseDictionary::Lesson(const std::vector<CourseLesson>& lessons, int id) {
    const auto found = std::find_if(lessons.begin(), lessons.end(), [id](const CourseLesson& l) { return l.id == id; });
    if (found == lessons.end()) throw std::runtime_error("no lesson " + std::to_string(id) + " in the dictionary");
    return *found;
}

std::vector<std::string> CourseDictionary::ArticleClips(const std::vector<CourseLesson>& lessons) {
    std::vector<std::string> clips;
    for (const auto& lesson : lessons) {
        for (const auto& word : lesson.words) {
            if (!word.article.empty() && std::find(clips.begin(), clips.end(), word.article) == clips.end())
                clips.push_back(word.article);
        }
    }
    return clips;
}

std::string CourseDictionary::Kana(std::string_view name) {
    std::string kana;
    while (!name.empty()) {
        const auto open = name.find(kOpen);
        kana += name.substr(0, open);
        if (open == std::string_view::npos) break;
        const auto close = name.find(kClose, open);
        if (close == std::string_view::npos) break;
        name.remove_prefix(close + kClose.size());
    }
    return Trimmed(std::move(kana));
}

} // namespace tg
