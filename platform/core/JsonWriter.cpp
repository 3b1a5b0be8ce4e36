#include "platform/core/JsonWriter.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <array>
#include <charconv>

namespace tg {
namespace {

// The bytes a string cannot hold as they are: control characters, quote and backslash.
constexpr std::array<bool, 256> escaped = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c) table[c] = true;
    table['"'] = table['\\'] = true;
    return table;
}();

} // namespace

JsonWriter::JsonWriter(bool indented, std::size_t expectedSize) : indented_(indented) { text_.reserve(expectedSize); }

void JsonWriter::BeginObject() { Open('{'); }

void JsonWriter::Key(std::string_view key) {
    Separate();
    Quoted(key);
    text_ += indented_ ? ": " : ":";
    afterKey_ = true;
}

void JsonWriter::EndObject() { Close('}'); }

void JsonWriter::BeginArray() { Open('['); }

void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Bool(bool value) {
    BeginValue();
    text_ += value ? "true" : "false";
}

void JsonWriter::Signed(std::int64_t value) {
    BeginValue();
    char buffer[24];
    text_.append(buffer, static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer));
}

void JsonWriter::Unsigned(std::uint64_t value) {
    BeginValue();
    char buffer[24];
    text_.append(buffer, static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer));
}

void JsonWriter::Double(double value) {
    BeginValue();
    // Grisu2 and std::to_chars differ in the last digit of about one double in a
    // hundred, so nlohmann formats it.
    text_ += nlohmann::ordered_json(value).dump();
}

void JsonWriter::String(std::string_view value) {
    BeginValue();
    Quoted(value);
}

void JsonWriter::BeginValue() {
    if (afterKey_)
        afterKey_ = false;
    else if (depth_ > 0)
        Separate();
}

void JsonWriter::Separate() {
    if (!empty_) text_ += ',';
    empty_ = false;
    if (indented_) {
        text_ += '\n';
        text_.append(static_cast<std::size_t>(depth_) * 4, ' ');
    }
}

void JsonWriter::Open(char bracket) {
    BeginValue();
    text_ += bracket;
    ++depth_;
    empty_ = true;
}

void JsonWriter::Close(char bracket) {
    --depth_;
    if (indented_ && !empty_) {
        text_ += '\n';
        text_.append(static_cast<std::size_t>(depth_) * 4, ' ');
    }
    text_ += bracket;
    empty_ = false;
}

void JsonWriter::Quoted(std::string_view value) {
    unsigned char bits = 0;
    for (const char c : value) bits |= static_cast<unsigned char>(c);
    if ((bits & 0x80) && !simdjson::validate_utf8(value.data(), value.size())) {
        // Rare: nlohmann's own replacement, whose rules for where a bad sequence ends are its own.
        text_ += nlohmann::ordered_json(std::string(value)).dump(-1, ' ', false,
                                                                  nlohmann::ordered_json::error_handler_t::replace);
        return;
    }
    static constexpr char hex[] = "0123456789abcdef";
    text_ += '"';
    std::size_t plain = 0; // start of the characters not written yet
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (!escaped[c]) continue;
        text_.append(value.data() + plain, i - plain);
        plain = i + 1;
        switch (c) {
        case '"': text_ += "\\\""; break;
        case '\\': text_ += "\\\\"; break;
        case '\b': text_ += "\\b"; break;
        case '\f': text_ += "\\f"; break;
        case '\n': text_ += "\\n"; break;
        case '\r': text_ += "\\r"; break;
        case '\t': text_ += "\\t"; break;
        default:
            text_ += "\\u00";
            text_ += hex[c >> 4];
            text_ += hex[c & 0xF];
        }
    }
    text_.append(value.data() + plain, value.size() - plain);
    text_ += '"';
}

} // namespace tg
