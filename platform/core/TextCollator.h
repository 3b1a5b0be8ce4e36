#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tg {

// Orders texts by a locale's collation rules. Sort keys compare bytewise in
// the same order as the texts, so a list is keyed once and sorted fast.
class TextCollator {
public:
    // A locale name as ICU spells it ("ja"); the root order when it has none.
    explicit TextCollator(const char* locale);
    ~TextCollator();
    TextCollator(const TextCollator&) = delete;
    TextCollator& operator=(const TextCollator&) = delete;

    // The shared collator of Japanese course words.
    static const TextCollator& Japanese();

    std::string SortKey(std::string_view utf8) const;

private:
    struct Icu;
    std::unique_ptr<Icu> collator_;
};

} // namespace tg
