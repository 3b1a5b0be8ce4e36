#pragma once

namespace tg {

class RectTransform;
class SceneObject;

// Runs the layout controllers of a subtree: widths first, then heights; for
// each, sizes are gathered from the children up, then set from the parents down.
class LayoutRebuilder {
public:
    // Lays out the subtree now, whether or not anything changed, so that its
    // sizes can be read at once.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // The layout step: lays out what changed since the last time.
    static void Rebuild(SceneObject& root, bool force);
};

} // namespace tg
