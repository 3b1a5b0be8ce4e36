#include "data/DictionaryLessonList.h"

#include "platform/core/Json.h"
#include "platform/core/JsonDomNode.h"
#include "platform/core/JsonDomParser.h"
#include "platform/core/JsonTreeNode.h"

namespace tg {
namespace {

// The document's two keys, read alike from either parser's tree.
template <typename N>
std::optional<DictionaryLessonList> FromDocument(const N& document) {
    using Node = json_detail::JsonNode<N>;
    if (Node::Kind(document) != json_detail::NodeKind::Object) return std::nullopt;
    const auto& members = Node::Members(document);
    std::optional<decltype(members.begin())> version, lessons;
    // Of equal keys the last counts, as in nlohmann's parser.
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (Node::Key(it) == "version") version = it;
        else if (Node::Key(it) == "lesson_list") lessons = it;
    }
    DictionaryLessonList list;
    if (version && Node::Kind(Node::Value(*version)) == json_detail::NodeKind::String)
        list.version = Node::String(Node::Value(*version));
    if (lessons && Node::Kind(Node::Value(*lessons)) == json_detail::NodeKind::Array) {
        std::vector<DictionaryLesson> lessonList;
        json_detail::DecodeRoot(Node::Value(*lessons), lessonList);
        list.lesson_list = std::move(lessonList);
    }
    return list;
}

} // namespace

std::optional<DictionaryLessonList> DictionaryLessonList::Parse(std::string_view text) {
    JsonDomParser parser;
    if (const std::optional<simdjson::dom::element> root = parser.Parse(text)) return FromDocument(*root);
    // What simdjson refuses goes to nlohmann, which reads a few texts simdjson
    // does not (a byte order mark, integers beyond 64 bits, deep nesting).
    return ParseTree(text);
}

std::optional<DictionaryLessonList> DictionaryLessonList::ParseTree(std::string_view text) {
    const Json::Value document = Json::Value::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) return std::nullopt;
    return FromDocument(document);
}

std::string DictionaryLessonList::Write(bool indented) const {
    Json::Value document = Json::Value::object();
    document["version"] = version;
    if (lesson_list) document["lesson_list"] = Json::ToJson(*lesson_list);
    return Json::Dump(document, indented);
}

} // namespace tg
