#pragma once

namespace tg {

class Scene;

// The home screen's scene: the top bar, the rank card, the three skill cards,
// the buttons to the other screens and the services that live the whole run.
class MainScene {
public:
    static void Build(Scene& scene);
};

} // namespace tg
