#include "shell/assets/AssetData.h"

namespace tg {

std::shared_ptr<const Sprite> AssetData::GetSprite() const {
    const auto* sprite = std::get_if<std::weak_ptr<const Sprite>>(&asset);
    return sprite ? sprite->lock() : nullptr;
}

std::shared_ptr<const AudioClip> AssetData::GetAudioClip() const {
    const auto* clip = std::get_if<std::weak_ptr<const AudioClip>>(&asset);
    return clip ? clip->lock() : nullptr;
}

} // namespace tg
