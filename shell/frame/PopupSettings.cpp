#include "shell/frame/PopupSettings.h"

#include "platform/core/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"

#include <stdexcept>
#include <string>

namespace tg {

SceneObject& PopupSettings::AddPopupLayer(SceneObject& parent) {
    SceneObject& layer = SceneObject::Create(parent, "PopupLayer");
    layer.SetTag(PopupLayerName);
    layer.Transform().Stretch();
    return layer;
}

SceneObject& PopupSettings::FindPopupLayer(std::string_view where) {
    SceneManager& scenes = SceneManager::Get();
    std::vector<SceneObject*> found = scenes.ActiveScene().FindWithTag(PopupLayerName);
    for (SceneObject* object : scenes.PersistentScene().FindWithTag(PopupLayerName)) found.push_back(object);
    if (found.size() == 1) return *found.front();

    const std::string message = std::string(where) + " - There must be only ONE PopupLayer (tag '" + PopupLayerName +
                                "') on a scene but " + std::to_string(found.size()) + " found.";
    Log::Error(message);
    throw std::runtime_error(message);
}

} // namespace tg
