#pragma once

#include "platform/ui/Sprite.h"

#include <map>
#include <tuple>

namespace tg {

class Renderer;

// White anti-aliased shapes made in code, for images to tint: the project has
// no drawn art. Made at twice the reference resolution and cached per shape.
// Without a renderer every shape is the empty sprite (a plain rectangle).
// Their textures are readable, so that hit tests may go by their alpha.
class ShapeSprites {
public:
    explicit ShapeSprites(Renderer* renderer = nullptr) : renderer_(renderer) {}

    // A filled disc, 128 units across.
    Sprite Circle();
    // A circle outline; thickness as a fraction of the radius.
    Sprite Ring(float thickness);
    // A rounded rectangle with the corner radius in units, sliced so that any
    // size keeps its corners (use Image::Type::Sliced).
    Sprite RoundedRect(float radius);
    // The outline of a rounded rectangle, sliced like RoundedRect.
    Sprite Frame(float radius, float thickness);

private:
    enum class Kind { Circle, Ring, RoundedRect, Frame };
    using Key = std::tuple<Kind, float, float>;

    // sizePx square, cornerPx radius, thicknessPx outline width (0 fills).
    Sprite Make(Key key, int sizePx, float cornerPx, float thicknessPx, float borderPx);

    Renderer* renderer_;
    std::map<Key, Sprite> cache_;
};

} // namespace tg
