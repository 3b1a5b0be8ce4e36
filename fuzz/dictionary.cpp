// A course or native dictionary, as shipped or as downloaded.
#include "data/DictionaryLessonList.h"
#include "fuzz/FuzzChecks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tg::fuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = tg::DictionaryLessonList::Parse(text);
    const auto tree = tg::DictionaryLessonList::ParseTree(text);
    // Both readers must accept or refuse the same texts, and for an accepted one agree on the
    // version and the lessons. The contents are compared only when there is a parsed value to
    // read.
    tg::fuzz::Require(parsed.has_value() == tree.has_value() &&
                          (!parsed || (parsed->version == tree->version && parsed->lesson_list == tree->lesson_list)),
                      "simdjson and nlohmann read a dictionary differently");
    if (!parsed) return 0;
    // The first written text is the reference, not the input, whose spacing may differ. Reading it
    // and writing it again must change nothing.
    const std::string once = parsed->Write(false);
    const auto again = tg::DictionaryLessonList::Parse(once);
    tg::fuzz::Require(again.has_value(), "a written dictionary does not read back");
    tg::fuzz::Require(again->Write(false) == once, "a written dictionary reads back different");
    return 0;
}
