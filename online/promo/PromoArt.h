#pragma once

#include "platform/engine/Template.h"
#include "platform/ui/Sprite.h"
#include "shell/neighbours/Neighbours.h"

namespace tg {

// The cross-promotion list (ten rows, a flag each) and the banner card with
// its install pill.
class PromoArt {
public:
    static Template CrossPromo();
    static Template TovrikPromo();
    static NeighbourPopup<> OpenCrossPromo(SceneObject& layer);
    static NeighbourPopup<Sprite> OpenTovrikPromo(SceneObject& layer);
    // The store link of a course's own application; the umbrella's for a course without one.
    static std::string AppLink(Dictionary::LanguageType course);
};

} // namespace tg
