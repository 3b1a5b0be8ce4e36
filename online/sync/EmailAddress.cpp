/*
 * Accepts an address only if the whole text matches Pattern.
 */
#include "online/sync/EmailAddress.h"

#include "platform/core/UnicodeText.h"

namespace tg {

bool EmailAddress::IsValid(std::string_view address) { return UnicodeText::FullMatch(address, Pattern); }

} // namespace tg
