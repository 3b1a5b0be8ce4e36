#pragma once

#include "platform/engine/Template.h"
#include "shell/neighbours/Neighbours.h"

namespace tg {

// The account dialog's template: a card with its six panels, labelled fields
// with placeholders, pill buttons, result lines in colour with their icon, and
// the stored copy's date large.
class SyncProgressArt {
public:
    static Template Popup();
    // The scene's dialog under the layer, as the shell opens it on a panel.
    static NeighbourPopup<Neighbours::SyncPanel> Open(SceneObject& layer);
};

} // namespace tg
