#pragma once

#include "tests/shell/ShellFixture.h"

#include "data/Profile.h"
#include "data/SaveManager.h"
#include "platform/core/Json.h"
#include "platform/engine/SceneObject.h"
#include "shell/services/RemoteConfigDefaults.h"
#include "shell/services/UniversalFirebaseApp.h"
#include "shell/services/UniversalFirebaseRemoteConfig.h"

#include <string>
#include <vector>

namespace tg::test {

// Engine frames of 1/60 s over a fresh scene on a 1080 x 1920 screen, in day
// mode. The services stay unready unless a test asks for them: once ready they
// stay so for the process.
class TutorialFixture : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        SaveManager::SetKeys("0123456789abcdef0123456789abcdef", ""); // the profile loads on first use
        Engine::Get().SetScreenSize({1080, 1920});
        Profile::instance().isNightMode = false;
    }
    // Ready services with the registered remote defaults, overlaid by `defaults`.
    void ServicesReady(const Json::Value& defaults = Json::Value::object()) {
        using namespace UniversalAnalytics;
        UniversalFirebaseApp::instance().CheckAndFixDependenciesAsync({});
        Frame();
        ASSERT_TRUE(UniversalFirebaseApp::instance().isReady());
        Json::Value table = RemoteConfigDefaults::Table();
        table.update(defaults);
        UniversalFirebaseRemoteConfig::instance().SetDefaultsAsync(table, {});
        Frame();
    }
    // A full-screen root.
    SceneObject& Root(const std::string& name) {
        SceneObject& root = SceneObject::CreateRoot(scene(), name);
        root.Transform().Stretch();
        return root;
    }
    static SceneObject& Child(SceneObject& parent, const std::string& name, Vector2 position, Vector2 size) {
        SceneObject& child = SceneObject::Create(parent, name);
        child.Transform().anchoredPosition = position;
        child.Transform().sizeDelta = size;
        return child;
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
};

} // namespace tg::test
