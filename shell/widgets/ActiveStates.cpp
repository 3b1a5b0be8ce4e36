#include "shell/widgets/ActiveStates.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"

#include <string_view>
#include <utility>

namespace tg {

int ActiveStates::GetCurrentGameState() {
    static constexpr std::pair<std::string_view, int> flags[] = {
        {"Main", Main},   {"Settings", Settings}, {"LevelMap", LevelMap},   {"Learn", Learn},
        {"Listen", Listen}, {"Write", Write},     {"TrueFalse", TrueFalse}, {"Achievements", Achievements},
    };
    const std::string& name = SceneManager::Get().ActiveScene().Name();
    for (const auto& [sceneName, flag] : flags)
        if (sceneName == name) return flag;
    return 0;
}

void ActiveStates::Start() {
    if ((GetCurrentGameState() & ~activeGameStates) != 0) Owner().SetActive(false);
}

} // namespace tg
