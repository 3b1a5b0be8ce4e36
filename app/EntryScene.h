#pragma once

namespace tg {

class Scene;

// The scene the program opens on: its name on a card.
class EntryScene {
public:
    static void Build(Scene& scene);
};

} // namespace tg
