#include "shell/services/HelperFunctions.h"

#include "platform/services/UrlOpener.h"

namespace tg {

void HelperFunctions::OpenURL(std::string_view url) { UrlOpener::Open(url); }

} // namespace tg
