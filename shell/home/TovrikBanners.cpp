/*
 * Turns the remote banner list into a map from code to address, cutting one entry off the front
 * per round.
 */
#include "shell/home/TovrikBanners.h"

#include "platform/core/Format.h"

#include <algorithm>

namespace tg {

std::map<std::string, std::string> TovrikBanners::Parse(std::string_view list) {
    std::map<std::string, std::string> banners;
    while (!list.empty()) {
        // The last entry needs no ";": npos becomes the list's size, and the loop then ends.
        const std::size_t end = std::min(list.find(';'), list.size());
        const std::string_view entry = Format::Trim(list.substr(0, end));
        list.remove_prefix(std::min(end + 1, list.size()));
        const std::size_t bar = entry.find('|');
        if (bar == std::string_view::npos || entry.find('|', bar + 1) != std::string_view::npos) continue;
        banners.insert_or_assign(std::string(entry.substr(0, bar)), std::string(entry.substr(bar + 1)));
    }
    return banners;
}

} // namespace tg
