#include "shell/neighbours/Neighbours.h"

#include "platform/core/Log.h"
#include "platform/engine/SceneManager.h"
#include "shell/frame/SceneLoader.h"

#include <set>

namespace tg {

void LogMissingNeighbour(const std::string& name) {
    Log::Warning("Neighbours: '" + name + "' is not available yet; nothing happens");
}

void Neighbours::LoadScene(std::string_view name) {
    static std::set<std::string, std::less<>> logged;
    if (!SceneManager::Get().Has(std::string(name))) {
        if (logged.emplace(name).second) LogMissingNeighbour("scene " + std::string(name));
        return;
    }
    if (SceneLoader::instance) SceneLoader::instance->LoadScene(std::string(name), 0);
}

} // namespace tg
