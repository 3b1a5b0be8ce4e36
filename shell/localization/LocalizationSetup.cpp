#include "shell/localization/LocalizationSetup.h"

#include "platform/services/LocalizationContent.h"
#include "platform/services/NativeTextShaper.h"
#include "shell/localization/ArabicShaper.h"

namespace tg {

bool LocalizationSetup::Install() {
    NativeTextShaper::SetRightToLeftShaper(&ArabicShaper::Shape);
    return LocalizationContent::Load();
}

} // namespace tg
