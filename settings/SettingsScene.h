#pragma once

namespace tg {
class Scene;
} // namespace tg

namespace tg::settings {

// Builds the scene "Settings": the top bar, the list of setting rows with the
// start and privacy blocks, the popup layer and the scene loader.
class SettingsScene {
public:
    static void Build(Scene& scene);
};

} // namespace tg::settings
