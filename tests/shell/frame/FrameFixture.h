#pragma once

#include "tests/shell/ShellFixture.h"

#include "shell/services/UniversalFirebaseApp.h"

namespace tg::test {

// Engine frames over a ready analytics service; Tick also moves the fake
// clock on by the frame's duration.
class FrameFixture : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        UniversalAnalytics::UniversalFirebaseApp::instance().CheckAndFixDependenciesAsync({});
        Frame();
        ASSERT_TRUE(UniversalAnalytics::UniversalFirebaseApp::instance().isReady());
    }
    void Tick() {
        clock->AdvanceSeconds(1.0 / 60);
        Frame();
    }
};

} // namespace tg::test
