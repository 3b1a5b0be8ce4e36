#include "app/SceneDump.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

namespace tg {

using JsonValue = nlohmann::ordered_json;

JsonValue SceneDump::ToJson(const Scene& scene) {
    const Vector2 screen = Engine::Get().ScreenSize();
    JsonValue objects = JsonValue::array();
    for (const auto& root : scene.Roots()) objects.push_back(ToJson(*root));
    return {{"scene", scene.Name()}, {"screen", {{"width", screen.x}, {"height", screen.y}}}, {"objects", std::move(objects)}};
}

JsonValue SceneDump::ToJson(const SceneObject& object) {
    JsonValue components = JsonValue::array();
    for (const auto& c : object.Components()) components.push_back(c->TypeName());
    const Rect rect = object.Transform().WorldRect();
    JsonValue json = {{"name", object.Name()},
                 {"active", object.ActiveInHierarchy()},
                 {"components", std::move(components)},
                 {"rect", {{"x", rect.x}, {"y", rect.y}, {"width", rect.width}, {"height", rect.height}}}};
    if (const auto text = TextOf(object)) json["text"] = *text;
    JsonValue children = JsonValue::array();
    for (const auto& child : object.Children()) children.push_back(ToJson(*child));
    json["children"] = std::move(children);
    return json;
}

std::optional<std::string> SceneDump::TextOf(const SceneObject& object) {
    if (const Text* text = object.GetComponent<Text>()) return text->text;
    return std::nullopt;
}

} // namespace tg
