#pragma once

namespace tg {

class Scene;

// A test scene that uses the shell's frame as the later screens will: a popup
// layer with the pause card and the toast, a loader that reloads this scene,
// the back key, a guided tour and an answer countdown.
class FrameSampleScene {
public:
    static constexpr const char* Name = "FrameSample";
    static void Build(Scene& scene);
};

} // namespace tg
