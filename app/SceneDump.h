#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace tg {

class Scene;
class SceneObject;

// The object tree of a scene as JSON, for scripts and for reading a screen in a
// test: {"scene", "screen": {width, height}, "objects": [...]}, each object with
// name, active (in the hierarchy), components (type names), rect (world, scene
// space: pixels, y up from the bottom-left), text when it has a Text, children.
class SceneDump {
public:
    static nlohmann::ordered_json ToJson(const Scene& scene);
    static nlohmann::ordered_json ToJson(const SceneObject& object);
    // The text of the object's Text component; none without one.
    static std::optional<std::string> TextOf(const SceneObject& object);
};

} // namespace tg
