#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tg {

// The scheme and host of a web address, read without libcurl (the start-up
// checks the service's address before libcurl is loaded) and more strictly
// than libcurl reads it, so that no address it reads one way is reached at
// another host: "scheme://host[:port]" then a path, query or fragment, with
// no user part, no space or control character, and a host of letters,
// digits, '.', '-', '_', '~' or a bracketed IPv6 address.
struct WebAddress {
    std::string scheme; // lower case
    std::string host;   // as written

    // nullopt when the text is not such an address.
    static std::optional<WebAddress> Parse(std::string_view url);
};

} // namespace tg
