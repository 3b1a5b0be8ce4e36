#pragma once

#include <simdjson.h>

#include <memory>
#include <string_view>

namespace tg {

// Iterates JSON text with simdjson's on-demand parser, which reads values as
// they are asked for instead of building a document first. The document lives
// as long as this object. As with JsonDomParser, each thread keeps one parser
// whose buffers grow once to the largest text, and a nested use gets its own.
class JsonOnDemandParser {
public:
    JsonOnDemandParser();
    ~JsonOnDemandParser();
    JsonOnDemandParser(const JsonOnDemandParser&) = delete;
    JsonOnDemandParser& operator=(const JsonOnDemandParser&) = delete;

    static constexpr std::size_t Padding = simdjson::SIMDJSON_PADDING;

    // A text followed by Padding readable bytes (room) is read where it is,
    // others are copied first.
    simdjson::simdjson_result<simdjson::ondemand::document> Iterate(std::string_view text, std::size_t room = 0);

private:
    std::unique_ptr<simdjson::ondemand::parser> own_;
    simdjson::ondemand::parser* parser_;
    simdjson::padded_string copy_;
};

} // namespace tg
