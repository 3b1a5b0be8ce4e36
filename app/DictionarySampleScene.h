#pragma once

namespace tg {

class Scene;

// A test scene that opens the dictionary browser as the level map and the
// start popups will: for Learn, or for the words of lesson 1; a third button
// switches night mode and builds the scene again in its colours.
class DictionarySampleScene {
public:
    static constexpr const char* Name = "DictionarySample";
    static void Build(Scene& scene);
};

} // namespace tg
