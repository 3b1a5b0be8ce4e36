#pragma once

#include "tests/shell/ShellFixture.h"

#include "data/Profile.h"
#include "data/SaveManager.h"
#include "shell/screen/Screen.h"

namespace tg::test {

// Engine frames over a fresh upright screen, with the learner allowing both
// orientations and last seen in portrait.
class ScreenFixture : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        SaveManager::SetKeys("0123456789abcdef0123456789abcdef", "");
        Screen::Get().Reset();
        Engine::Get().SetScreenSize({1080, 1920});
        profile().screenOrientation = Profile::ScreenOrientationType::Portland;
        profile().lastScreenOrientation = 1;
    }
    void TearDown() override {
        ShellFixture::TearDown();
        Screen::Get().Reset();
    }
    static Profile& profile() { return Profile::instance(); }
};

} // namespace tg::test
