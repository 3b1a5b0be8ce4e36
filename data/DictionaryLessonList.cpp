#include "data/DictionaryLessonList.h"

#include "platform/core/Json.h"

namespace tg {

std::optional<DictionaryLessonList> DictionaryLessonList::Parse(std::string_view text) {
    const Json::Value document = Json::Value::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;

    DictionaryLessonList list;
    if (const auto version = document.find("version"); version != document.end() && version->is_string())
        list.version = version->get<std::string>();
    if (const auto lessons = document.find("lesson_list"); lessons != document.end() && lessons->is_array()) {
        std::vector<DictionaryLesson> lessonList;
        Json::FromJson(*lessons, lessonList);
        list.lesson_list = std::move(lessonList);
    }
    return list;
}

std::string DictionaryLessonList::Write(bool indented) const {
    Json::Value document = Json::Value::object();
    document["version"] = version;
    if (lesson_list) document["lesson_list"] = Json::ToJson(*lesson_list);
    return Json::Dump(document, indented);
}

} // namespace tg
