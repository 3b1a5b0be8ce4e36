#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Ref.h"

#include <functional>

namespace tg {

class SideMenu;

// A lesson widget's hold on the side toolbar's upper-case and picture
// switches: it follows both while it lives and lets go of exactly its own
// listeners when it goes, whichever of the two goes first.
class ToolbarSwitches {
public:
    using Action = std::function<void()>;

    ToolbarSwitches() = default;
    ToolbarSwitches(const ToolbarSwitches&) = delete;
    ToolbarSwitches& operator=(const ToolbarSwitches&) = delete;
    ~ToolbarSwitches() { Release(); }

    // Follows the scene's current toolbar, if there is one.
    void Follow(Action uppercaseChanged, Action illustrationChanged);
    void Release();

private:
    Ref<SideMenu> toolbar_;
    Event<>::Handle uppercase_ = 0, illustration_ = 0;
};

} // namespace tg
