#pragma once

namespace tg {

class SceneManager;

// Scenes that exist for end-to-end tests of the binary only:
//  "TextSample"  labels in Japanese, Arabic, Devanagari and emoji, black on
//                white, and two two-colour lines (Arabic and Latin) whose ink
//                order shows the line direction;
//  "InputSample" a button that counts its clicks and a label that counts back
//                key presses;
//  "FrameSample" popups, the loader, the back key, a tour and a countdown.
class TestScenes {
public:
    static void Register(SceneManager& scenes);
};

} // namespace tg
