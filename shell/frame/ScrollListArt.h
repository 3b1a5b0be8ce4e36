#pragma once

#include "platform/ui/LayoutGroup.h"

namespace tg {

class SceneObject;
class ScrollRect;

// A list that scrolls along one axis inside the caller's placed view: the view
// masks and catches drags anywhere in it, and its child "Content" grows with
// its children, a column from the top or a row from the left edge (so that a
// cell can be centred). The children keep their own sizes.
class ScrollListArt {
public:
    static ScrollRect& Column(SceneObject& view, float spacing, Padding padding = {});
    static ScrollRect& Row(SceneObject& view, float spacing);
};

} // namespace tg
