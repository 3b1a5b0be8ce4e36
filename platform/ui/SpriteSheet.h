#pragma once

#include "platform/assets/RgbaImage.h"
#include "platform/ui/Sprite.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tg {

// Named sprites cut from one picture resource: "PATH.png" beside its layout
// "PATH.json", {"pixelsPerUnit": 2, "sprites": [{"name", "x", "y", "w", "h"}]}
// in texture pixels from the top left.
class SpriteSheet {
public:
    using NamedSprite = std::pair<std::string, Sprite>;
    using ByName = std::map<std::string, Sprite, std::less<>>;

    // In layout order; empty, with an error line, when either file is missing
    // or malformed. Without a renderer (a test without drawing) the sprites
    // keep their names and rectangles but have no texture.
    static std::vector<NamedSprite> Load(std::string_view path);
    // The same with its picture already decoded (none: it did not load).
    static std::vector<NamedSprite> Load(std::string_view path, const std::optional<RgbaImage>& image);
    // One picture resource as a whole sprite; none when it does not load.
    static Sprite FromImage(const RgbaImage& image, float pixelsPerUnit = 1);
};

} // namespace tg
