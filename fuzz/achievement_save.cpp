// A stored or imported achievement text loaded into a scene's manager.
#include "data/SaveManager.h"
#include "data/achievements/AchievementManager.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

using namespace tg;
using namespace tg::AchievementSystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first call and kept for the whole run, so an input is loaded over whatever
    // state the earlier ones left in the manager.
    static AchievementManager* manager = [] {
        Log::SetSink([](LogLevel, std::string_view) {});
        DataFolder::SetPath(std::filesystem::temp_directory_path() / "tangocho-fuzz-achievements");
        SceneObject& object = SceneObject::CreateRoot(SceneManager::Get().ActiveScene(), "AchievementManager");
        object.SetActive(false);
        auto& made = object.AddComponent<AchievementManager>();
        // Two counters, but only TotalWordsMastered has an achievement attached below, with a goal
        // of 100 steps.
        made.stepRecordList = {{eStepType::LessonComplete, true, 0}, {eStepType::TotalWordsMastered, false, 0}};
        Achievement achievement;
        achievement.key = eAchievementId::Words100;
        achievement.stepType = eStepType::TotalWordsMastered;
        achievement.stepCount = 100;
        made.achievementList = {achievement};
        object.SetActive(true);
        return &made;
    }();
    // The fuzzer's bytes have no terminating NUL, so they are copied into a string with their
    // exact size.
    const std::string text(reinterpret_cast<const char*>(data), size);
    SaveManager::Load(AchievementSaveFile::instance(), text, manager);
    // Runs whether or not the text was accepted: the manager must still be able to count a step
    // and write itself out afterwards.
    manager->UpdateStep(eStepType::LessonComplete, 1);
    (void)manager->SaveDataTo();
    return 0;
}
