#pragma once

#include "data/DictionaryLesson.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// A whole dictionary document, built-in or downloaded. A document without a
// lesson array is told apart from one with an empty array: only the latter may
// replace the built-in native dictionary.
struct DictionaryLessonList {
    std::string version; // dotted content version; empty when the document has none
    std::optional<std::vector<DictionaryLesson>> lesson_list;

    // Nothing when the text is not a JSON object. Quiet about malformed text,
    // which is an expected answer of the content service.
    static std::optional<DictionaryLessonList> Parse(std::string_view text);
    // The same through nlohmann's parser alone, which Parse falls back to.
    static std::optional<DictionaryLessonList> ParseTree(std::string_view text);
    // The document form; an absent lesson list is left out.
    std::string Write(bool indented) const;
};

} // namespace tg
