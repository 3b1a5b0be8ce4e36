#pragma once

#include <string_view>

namespace tg {

// The recover e-mail address the account dialog accepts: a local part of word
// characters of any script (one Latin letter alone, or two or more), and a
// domain whose last label has 2 to 4 letters, or the four numbers of an IPv4 address.
class EmailAddress {
public:
    static constexpr std::string_view Pattern =
        R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)";

    static bool IsValid(std::string_view address);
};

} // namespace tg
