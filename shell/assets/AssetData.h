#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <string>
#include <variant>

namespace tg {

enum class AssetType { Sprite = 0, AudioClip = 1 };

// One request of a list load and, once delivered, its result.
struct AssetData {
    std::string assetName; // the asset's name inside its bundle
    std::string uri;       // the bundle's name, relative to the bundle folder
    AssetType type = AssetType::Sprite;
    // The loaded asset, held weakly: its bundle holds it, so it reads as absent
    // until delivered, when loading failed, and once the bundle is unloaded.
    std::variant<std::weak_ptr<const Sprite>, std::weak_ptr<const AudioClip>> asset;

    std::shared_ptr<const Sprite> GetSprite() const;
    std::shared_ptr<const AudioClip> GetAudioClip() const;
};

} // namespace tg
