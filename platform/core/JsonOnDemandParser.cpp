#include "platform/core/JsonOnDemandParser.h"

namespace tg {
namespace {

thread_local simdjson::ondemand::parser threadParser;
thread_local bool threadParserBusy = false;

} // namespace

JsonOnDemandParser::JsonOnDemandParser() {
    if (threadParserBusy) {
        own_ = std::make_unique<simdjson::ondemand::parser>();
        parser_ = own_.get();
    } else {
        threadParserBusy = true;
        parser_ = &threadParser;
    }
}

JsonOnDemandParser::~JsonOnDemandParser() {
    if (!own_) threadParserBusy = false;
}

simdjson::simdjson_result<simdjson::ondemand::document> JsonOnDemandParser::Iterate(std::string_view text,
                                                                                    std::size_t room) {
    if (room >= Padding) return parser_->iterate(text.data(), text.size(), text.size() + room);
    copy_ = simdjson::padded_string(text);
    return parser_->iterate(copy_);
}

} // namespace tg
