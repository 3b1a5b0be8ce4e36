#include "platform/core/JsonDomParser.h"

namespace tg {
namespace {

thread_local simdjson::dom::parser threadParser;
thread_local bool threadParserBusy = false;

} // namespace

JsonDomParser::JsonDomParser() {
    if (threadParserBusy) {
        own_ = std::make_unique<simdjson::dom::parser>();
        parser_ = own_.get();
    } else {
        threadParserBusy = true;
        parser_ = &threadParser;
    }
}

JsonDomParser::~JsonDomParser() {
    if (!own_) threadParserBusy = false;
}

std::optional<simdjson::dom::element> JsonDomParser::Parse(std::string_view text) {
    // Copied into the parser's padded buffer: the text has no padding of its own.
    const simdjson::simdjson_result<simdjson::dom::element> root = parser_->parse(text.data(), text.size(), true);
    if (root.error()) return std::nullopt;
    return root.value_unsafe();
}

} // namespace tg
