#include "shell/assets/BundleData.h"

namespace tg {

void BundleData::Unload() {
    if (bundle) bundle->Unload();
    bundle = nullptr;
    sprites.clear();
    audioClips.clear();
}

} // namespace tg
