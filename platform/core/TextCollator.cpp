#include "platform/core/TextCollator.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace tg {
namespace {

icu::UnicodeString FromUtf8(std::string_view utf8) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

} // namespace

struct TextCollator::Icu {
    std::unique_ptr<icu::Collator> collator;
};

TextCollator::TextCollator(const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale(locale), status));
    if (U_SUCCESS(status) && made) collator_ = std::make_unique<Icu>(Icu{std::move(made)});
}

TextCollator::~TextCollator() = default;

const TextCollator& TextCollator::Japanese() {
    static const TextCollator japanese("ja");
    return japanese;
}

std::string TextCollator::SortKey(std::string_view utf8) const {
    if (!collator_) return std::string(utf8);
    const icu::UnicodeString text = FromUtf8(utf8);
    std::string key(64, '\0');
    int32_t length = collator_->collator->getSortKey(text, reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
    if (length > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<std::size_t>(length));
        length = collator_->collator->getSortKey(text, reinterpret_cast<uint8_t*>(key.data()), length);
    }
    key.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return key;
}

} // namespace tg
