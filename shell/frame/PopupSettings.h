#pragma once

#include <string_view>

namespace tg {

class SceneObject;

// Tags of the scene layers under which popups are placed.
class PopupSettings {
public:
    static constexpr const char* PopupLayerName = "PopupLayer";
    static constexpr const char* PauseLayerName = "PauseLayer";

    // A stretched layer "PopupLayer" under the parent, tagged PopupLayerName.
    static SceneObject& AddPopupLayer(SceneObject& parent);

    // The one object tagged PopupLayerName in the loaded scenes. Any other count
    // logs an error prefixed with `where` ("Class:Method()") and throws it.
    static SceneObject& FindPopupLayer(std::string_view where);
};

} // namespace tg
