#include "shell/services/HelperFunctions.h"

#include "platform/core/Log.h"
#include "platform/services/UrlOpener.h"

namespace tg {

void HelperFunctions::OpenURL(std::string_view url) {
    // A desktop has no application store: its links are only logged.
    if (url.starts_with(StoreScheme)) {
        Log::Info("HelperFunctions:OpenURL() store link '" + std::string(url) + "'");
        return;
    }
    UrlOpener::Open(url);
}

} // namespace tg
