#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <vector>

namespace tg {

class Image;
class Text;

// Recolours a background, images and labels by day or by night, whenever the
// side toolbar's night switch changes. It listens to the toolbar of the scene
// it is enabled in, which must exist by then; kept objects (the level rows)
// thus follow each scene's toolbar in turn.
class DayNightMode : public Component {
public:
    // Stands for the camera: the full-screen image behind everything.
    Ref<Image> camera;
    Color cameraDayModeColor = Color::White();
    Color cameraNightModeColor = Color::Black();
    Sprite dayModeSprite, nightModeSprite; // none: sprites stay
    Color dayModeSpriteColor = Color::White();
    Color nightModeSpriteColor = Color::White();
    std::vector<Ref<Image>> imageList;
    Color dayModeColor{0.19f, 0.18f, 0.34f, 1};
    Color nightModeColor = Color::White();
    std::vector<Ref<Text>> labelList, tmpLabelList;

    void UpdateMode();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t listener_ = 0;
};

} // namespace tg
