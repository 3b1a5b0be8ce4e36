#pragma once

#include "platform/engine/Component.h"

namespace tg {

// Hides its object, before its first frame, in the listed scenes it is not
// wanted in; scenes outside the list never hide it.
class ActiveStates : public Component {
public:
    enum GameState : int {
        Main = 1,
        Settings = 2,
        LevelMap = 4,
        Learn = 8,
        Listen = 16,
        Write = 32,
        TrueFalse = 64,
        Achievements = 128,
    };

    int activeGameStates = 0; // GameState flags

    // The active scene's flag; 0 for a scene not listed.
    static int GetCurrentGameState();

    void Start() override;
};

} // namespace tg
