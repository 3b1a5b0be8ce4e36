#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace tg {

// Writes JSON text value by value, byte for byte as nlohmann's dump() writes the
// same tree: compact, or indented by four spaces with "key": value, and "{}" and
// "[]" for empty containers.
class JsonWriter {
public:
    // Room for expectedSize characters is reserved at once.
    JsonWriter(bool indented, std::size_t expectedSize);

    void BeginObject() { Open('{'); }
    // Then the value.
    void Key(std::string_view key);
    // A record's field name, a literal that needs no escape (letters, digits,
    // '_'): written as it is, with its separator, quotes and colon in one go.
    template <std::size_t N>
    void FieldKey(const char (&name)[N]) {
        constexpr std::size_t size = N - 1;
        if (indented_) return IndentedFieldKey(std::string_view(name, size));
        char* at = Room(size + 4);
        *at = ',';
        at += !empty_; // the comma stays only after an element
        *at = '"';
        std::memcpy(at + 1, name, size);
        at[size + 1] = '"';
        at[size + 2] = ':';
        at_ = at + size + 3;
        empty_ = false;
        afterKey_ = true;
    }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }

    void Bool(bool value) {
        BeginValue();
        char* at = Room(5);
        std::memcpy(at, value ? "true" : "false", 5);
        at_ = at + (value ? 4 : 5);
    }
    void Signed(std::int64_t value) {
        BeginValue();
        char* at = Room(maxInteger);
        if (value >= 0 && value < 10) { // most counts and flags of a save
            *at = static_cast<char>('0' + value);
            at_ = at + 1;
            return;
        }
        at_ = std::to_chars(at, at + maxInteger, value).ptr;
    }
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
    void BeginValue() {
        if (afterKey_)
            afterKey_ = false;
        else if (depth_ > 0)
            Separate();
    }
    // Before an element of the innermost container.
    void Separate() {
        if (indented_) return IndentedSeparate();
        char* at = Room(1);
        *at = ',';
        at_ = at + !empty_;
        empty_ = false;
    }
    void IndentedSeparate();
    void IndentedFieldKey(std::string_view name);
    void Open(char bracket) {
        BeginValue();
        Put(bracket);
        ++depth_;
        empty_ = true;
    }
    void Close(char bracket) {
        --depth_;
        if (indented_ && !empty_) return IndentedClose(bracket);
        Put(bracket);
        empty_ = false;
    }
    void IndentedClose(char bracket);
    void Quoted(std::string_view value);

    static constexpr std::size_t maxInteger = 20; // "-9223372036854775808"

    std::string text_; // sized to the room; the written part ends at at_
    char* at_ = nullptr;
    char* end_ = nullptr;
    int depth_ = 0;
    bool indented_;
    bool empty_ = true;     // the innermost container has no element yet
    bool afterKey_ = false; // the next value is that of a key just written
};

} // namespace tg
