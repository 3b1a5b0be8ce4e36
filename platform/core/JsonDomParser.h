#pragma once

#include <simdjson.h>

#include <memory>
#include <optional>
#include <string_view>

namespace tg {

// Parses JSON text with simdjson into a document that lives as long as this
// object. Each thread keeps one parser, whose buffers grow once to the largest
// text read; a parse while that one is busy (say, by a log sink during a read)
// gets a parser of its own.
class JsonDomParser {
public:
    JsonDomParser();
    ~JsonDomParser();
    JsonDomParser(const JsonDomParser&) = delete;
    JsonDomParser& operator=(const JsonDomParser&) = delete;

    static constexpr std::size_t Padding = simdjson::SIMDJSON_PADDING;

    // The root value; empty when simdjson refuses the text. A text followed by
    // Padding readable bytes (room) is read where it is, others are copied first.
    std::optional<simdjson::dom::element> Parse(std::string_view text, std::size_t room = 0);

private:
    std::unique_ptr<simdjson::dom::parser> own_;
    simdjson::dom::parser* parser_;
};

} // namespace tg
