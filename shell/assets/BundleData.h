#pragma once

#include "platform/assets/AssetBundle.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Sprite.h"

#include <map>
#include <memory>
#include <string>

namespace tg {

// One bundle name requested since the bundle list was last emptied.
struct BundleData {
    std::string uri;
    std::shared_ptr<AssetBundle> bundle; // null while loading and when loading failed
    bool loading = false;
    // The assets loaded from the bundle, by name; the requests hold them weakly.
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> audioClips;

    // Unloads the bundle together with every asset loaded from it.
    void Unload();
};

} // namespace tg
