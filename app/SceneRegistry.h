#pragma once

namespace tg {

class SceneManager;

// The application's scenes, registered by name as builders.
class SceneRegistry {
public:
    static constexpr const char* EntryScene = "Main";

    // testScenes adds the scenes that only end-to-end tests load (the binary
    // started with TANGOCHO_TEST_SCENES=1).
    static void RegisterAll(SceneManager& scenes, bool testScenes);
};

} // namespace tg
