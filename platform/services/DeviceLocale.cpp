#include "platform/services/DeviceLocale.h"

#include <cstdlib>
#include <string_view>

namespace tg {

std::string DeviceLocale::LanguageCode() {
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@-"));
    if (language.empty() || language == "C" || language == "POSIX") return "ER";
    std::string code;
    for (char c : language) code += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return code;
}

} // namespace tg
