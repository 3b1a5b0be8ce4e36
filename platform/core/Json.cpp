#include "platform/core/Json.h"

#include "platform/core/Log.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tg {
namespace json_detail {

double ShortestDouble(float value) {
    if (!std::isfinite(value)) return value; // written as null, which reads back as the default
    char buffer[32];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double nearest = 0;
    std::from_chars(buffer, end, nearest);
    return nearest;
}

namespace {
std::string Subject(std::string_view key) {
    return key.empty() ? std::string("the value") : "field '" + std::string(key) + "'";
}
} // namespace

void WarnField(std::string_view key, const char* problem) {
    Log::Warning("Json:FromJson() " + Subject(key) + " " + problem + "; the default is kept");
}

void WarnElement(std::string_view key, std::size_t index, const char* problem) {
    Log::Warning("Json:FromJson() " + Subject(key) + " element " + std::to_string(index) + " " + problem +
                 "; skipped");
}

void WarnEntry(std::string_view key, std::string_view entry, const char* problem) {
    Log::Warning("Json:FromJson() " + Subject(key) + " entry '" + std::string(entry) + "' " + problem +
                 "; skipped");
}

} // namespace json_detail

std::string Json::Dump(const Value& json, bool indented) {
    return json.dump(indented ? 4 : -1, ' ', false, Value::error_handler_t::replace);
}

bool Json::Parse(std::string_view text, Value& out) {
    try {
        out = Value::parse(text);
        return true;
    } catch (const Value::parse_error& e) {
        // Only the position: the parser's message quotes the text, which may be
        // a save holding the account's credentials.
        Log::Error("Json:Read() the text is not valid JSON at byte " + std::to_string(e.byte));
        return false;
    } catch (const Value::out_of_range&) {
        // A number beyond a double, such as 1e400; nlohmann names no position for it.
        Log::Error("Json:Read() the text is not valid JSON: a number is out of range");
        return false;
    }
}

} // namespace tg
