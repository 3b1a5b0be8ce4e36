/*
 * Brings the level map scene up over a reset profile so that a test can drive it frame by frame.
 * SetUp must run before a visit: it clears the static hand-off fields of LevelMap and registers
 * the scenes that Load asks for by name. Visit then hands out the running map, while the recorder
 * gathers what the map asks of its neighbours.
 */
#pragma once

#include "tests/shell/frame/FrameFixture.h"
#include "tests/shell/levelmap/NeighbourRecorder.h"

#include "data/Profile.h"
#include "platform/core/Build.h"
#include "platform/engine/SceneObject.h"
#include "shell/levelmap/LessonButton.h"
#include "shell/levelmap/Level.h"
#include "shell/levelmap/LevelMap.h"
#include "shell/levelmap/LevelMapScene.h"
#include "shell/services/RemoteConfigDefaults.h"
#include "shell/services/UniversalFirebaseRemoteConfig.h"
#include "shell/widgets/ButtonAnimated.h"

#include <chrono>
#include <string>

namespace tg::test {

// The level map scene over a fresh profile with its tutorials done, the
// neighbours as recorders, and a bare "Main" to leave to.
class LevelMapFixture : public FrameFixture {
protected:
    using SkillType = ProfileEnums::SkillType;

    void SetUp() override {
        FrameFixture::SetUp();
        Resources::AddRoot(tg::Build::GeneratedDir());
        Profile& profile = Profile::instance();
        profile.ResetData();
        profile.isNightMode = false;
        profile.effects.showNavigationMenu = false;
        for (const char* name : {LevelMap::LessonExamTutorialName, LevelMap::StartLessonTutorialName,
                                 LevelMap::StartExamTutorialName, LevelMap::ManageNotificationsTutorialName})
            profile.MarkTutorialAsCompleted(name);
        ResetHandOff();
        SceneManager::Get().Register(LevelMap::SceneName, LevelMapScene::Build);
        SceneManager::Get().Register("Main", [](Scene& s) { SceneObject::CreateRoot(s, "Home"); });
    }
    void TearDown() override {
        ResetHandOff();
        FrameFixture::TearDown();
    }
    // These fields are static, so a request left by one test would open a popup in the next one's
    // visit; clearing them before and after a test stops that.
    static void ResetHandOff() {
        LevelMap::skill = ProfileEnums::SkillType::Learn;
        LevelMap::autoStartExam = LevelMap::autoStartLesson = 0;
        LevelMap::autoOpenCustom = LevelMap::autoOpenAlphabet = false;
    }

    // Loads a scene and runs its first frames.
    void Load(const char* name, int frames = 3) {
        SceneManager::Get().LoadScene(name);
        for (int i = 0; i < frames; ++i) Tick();
    }
    LevelMap& Visit() {
        Load(LevelMap::SceneName);
        return *scene().Find("Canvas/LevelMap")->GetComponent<LevelMap>();
    }
    SceneObject& PopupLayer() { return *scene().Find("Canvas/Layers/PopupLayer"); }
    SceneObject* Row(int level) { return scene().Find("Canvas/LevelMap/ScrollView/Container/Level " + std::to_string(level)); }
    LessonButton& Button(int level, const std::string& name) {
        return *Row(level)->Find(name)->GetComponent<LessonButton>();
    }
    // A tap as the button takes it, locked or not.
    static void Click(LessonButton& button) {
        PointerEventData data;
        button.Owner().GetComponent<ButtonAnimated>()->OnPointerClick(data);
    }
    void Seconds(double seconds) {
        // Counts 60 ticks to the second and rounds to the nearest tick: 1.1 gives 66. Without the
        // 0.5, a product that falls just under a whole number would lose a tick.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Tick();
    }
    // Remote values from the data folder's remote_config.json, as the start-up registers and fetches them.
    void UseRemote(const std::string& json) {
        WriteData("remote_config.json", json);
        auto& config = UniversalAnalytics::UniversalFirebaseRemoteConfig::instance();
        config.SetDefaultsAsync(RemoteConfigDefaults::Table(), {});
        // Activation hangs on the fetch's callback, so it can't run ahead of the values; the
        // frames that follow let both finish.
        config.FetchAsync(std::chrono::milliseconds(0), [&config] { config.ActivateAsync({}); });
        Frames(3);
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the entries stay
    // filled while the last scene is torn down.
    NeighbourRecorder recorder;
};

} // namespace tg::test
