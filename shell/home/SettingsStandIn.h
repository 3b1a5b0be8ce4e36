#pragma once

#include "platform/engine/Component.h"

namespace tg {

class Scene;

// Stands in for the settings screen until it is built: its one button ends
// the first-start setup as that screen will (the flag cleared and saved), then
// opens the home screen.
class SettingsStandIn : public Component {
public:
    static constexpr const char* SceneName = "Settings";

    static void Build(Scene& scene);
    static void FinishSetup();
};

} // namespace tg
