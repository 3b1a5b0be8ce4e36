#include "platform/services/LocalizationTable.h"

namespace tg {
namespace {
std::string& Current() {
    static std::string code = "en";
    return code;
}
} // namespace

const std::string& LocalizationTable::CurrentLanguage() { return Current(); }

void LocalizationTable::SetCurrentLanguage(const std::string& code) {
    if (code == Current()) return;
    Current() = code;
    // A copy: a listener may change the language again.
    const std::string changed = code;
    languageChanged.Invoke(changed);
}

} // namespace tg
