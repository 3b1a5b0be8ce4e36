#pragma once

#include "tests/platform/core/ScriptedRandom.h"
#include "tests/shell/ShellFixture.h"

#include "data/Profile.h"
#include "platform/engine/SceneObject.h"

#include <memory>
#include <string>

namespace tg::test {

// Engine frames of 1/60 s over a fresh scene, with scripted random draws.
class WidgetFixture : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Profile::instance().effects.animateStillButton = true;
    }
    void TearDown() override {
        Random::Set(nullptr);
        ShellFixture::TearDown();
    }
    std::shared_ptr<ScriptedRandom> Script(std::vector<float> floats) {
        auto random = std::make_shared<ScriptedRandom>(std::vector<int>{}, std::move(floats));
        Random::Set(random);
        return random;
    }
    SceneObject& Root(const std::string& name) { return SceneObject::CreateRoot(scene(), name); }
    // Frames of 1/60 s until `seconds` have passed in all.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
};

} // namespace tg::test
