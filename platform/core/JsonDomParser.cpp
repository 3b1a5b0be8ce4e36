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

std::optional<simdjson::dom::element> JsonDomParser::Parse(std::string_view text, std::size_t room) {
    const simdjson::simdjson_result<simdjson::dom::element> root =
        parser_->parse(text.data(), text.size(), room < Padding);
    if (root.error()) return std::nullopt;
    return root.value_unsafe();
}

} // namespace tg
