#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "shell/frame/CreateSingleInstance.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tg {
class ButtonAnimated;
} // namespace tg

namespace tg::settings {

class PopupSettingsElement;

// What every setting popup shares: choice rows under groupContainer with
// checkmarks, a membrane and a close button that hide it, single or multiple
// choice. The popup knows nothing of the profile; a subclass sets its rows in
// Show and stores the choice in Select or Hide. The creation runs when the
// popup first becomes active, which for a popup stored hidden is inside its
// first Show.
class PopupSettingsBase : public Component {
public:
    using ValueList = std::optional<std::vector<std::string>>;

    bool isMultipleAllowed = false;
    Ref<SceneObject> groupContainer;
    Ref<ButtonAnimated> membraneButton;
    Ref<ButtonAnimated> closeButton;
    Color normalModeColor = Color::Rgba(255, 255, 255, 204);
    Color nightModeColor = Color::Rgba(0, 0, 0, 204);
    std::vector<Ref<PopupSettingsElement>> valueList;

    // Which row values show, in which order; none shows the template's rows.
    // Compared with case; overrides build a new list at each call.
    virtual ValueList visibleValueList() const { return std::nullopt; }
    virtual void Show();
    virtual void Hide();
    // A row of a single-choice popup was chosen.
    virtual void Select(const std::string& value) { (void)value; }

    // Case ignored. In single choice the other rows go off and tappable, and
    // the matching row is tappable only while off.
    void SetValue(std::string_view value, bool isOn);
    bool GetValue(std::string_view value) const;
    // The first row in row order that is on.
    std::optional<std::string> GetOnValue() const;

    void Awake() override;

protected:
    // After the rows are collected and wired; subclasses add their own wiring.
    virtual void OnCreate() {}

private:
    void OnElementChange(PopupSettingsElement& element);
    void ApplyVisibleValueList();
};

// The base with one live popup per class T, made under a layer of its scene.
template <typename T>
class PopupSettings : public PopupSettingsBase {
public:
    // Reads as absent once its scene is gone.
    static inline Ref<T> instance;

    static T& CreateInstance(const Template& popupTemplate, SceneObject& parent) {
        return CreateSingleInstance(instance, popupTemplate, parent);
    }
};

} // namespace tg::settings
