#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace tg {

// Writes JSON text value by value, byte for byte as nlohmann's dump() writes the
// same tree: compact, or indented by four spaces with "key": value, and "{}" and
// "[]" for empty containers.
class JsonWriter {
public:
    // Room for expectedSize characters is made at once.
    JsonWriter(bool indented, std::size_t expectedSize);

    void BeginObject();
    // Then the value.
    void Key(std::string_view key);
    // A record's field name, which needs no escape (letters, digits, '_'): written as it is.
    void FieldKey(std::string_view name);
    void EndObject();
    void BeginArray();
    void EndArray();

    void Bool(bool value);
    void Signed(std::int64_t value);
    void Unsigned(std::uint64_t value);
    // nlohmann's form (Grisu2, which is not always the shortest); null when not finite.
    void Double(double value);
    // Escaped as nlohmann escapes; invalid UTF-8 is written as U+FFFD.
    void String(std::string_view value);

    std::string Take();

private:
    // The text is written through a cursor into room made ahead, not appended
    // character by character: a save writes about a megabyte of small tokens.
    char* Room(std::size_t size) {
        if (static_cast<std::size_t>(end_ - at_) < size) Grow(size);
        return at_;
    }
    void Grow(std::size_t size);
    void Put(char c) { *Room(1) = c, ++at_; }
    void Put(std::string_view s);
    void BeginValue();
    // Before an element of the innermost container.
    void Separate();
    void Open(char bracket);
    void Close(char bracket);
    void Quoted(std::string_view value);

    std::string text_; // sized to the room; the written part ends at at_
    char* at_ = nullptr;
    char* end_ = nullptr;
    int depth_ = 0;
    bool indented_;
    bool empty_ = true;     // the innermost container has no element yet
    bool afterKey_ = false; // the next value is that of a key just written
};

} // namespace tg
