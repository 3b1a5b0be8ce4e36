#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tg {

// The remote list of promotion banners: "code|address" entries separated by
// ";", each trimmed; an entry without exactly one "|" is dropped, and a code
// named twice keeps its last address.
class TovrikBanners {
public:
    static std::map<std::string, std::string> Parse(std::string_view list);
};

} // namespace tg
