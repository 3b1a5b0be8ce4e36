// A stored or downloaded ad statistics text loaded into the manager, then a tap
// that reads its last date back.
#include "data/SaveManager.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "shell/ads/AdManager.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

using namespace tg;
using namespace tg::AdSystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One manager serves all inputs, so statistics from earlier texts are still there when the
    // next one is loaded.
    static AdManager* manager = [] {
        Log::SetSink([](LogLevel, std::string_view) {});
        DataFolder::SetPath(std::filesystem::temp_directory_path() / "tangocho-fuzz-adstats");
        SceneObject& object = SceneObject::CreateRoot(SceneManager::Get().ActiveScene(), "AdManager");
        return &object.AddComponent<AdManager>();
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The result is not looked at. A refused text is followed by the same calls as an accepted
    // one, so the manager has to stay usable in both cases.
    SaveManager::Load(AdStatsSaveFile::instance(), text, manager);
    manager->usageStats().LogSession();
    // Counts one second of use on top of the loaded figures, then the save below writes the
    // result.
    manager->UpdateStep(eStatType::UseAppTotalSeconds, 1);
    (void)manager->SaveDataTo();
    return 0;
}
