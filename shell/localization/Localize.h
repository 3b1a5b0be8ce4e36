#pragma once

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/LocalizationKey.h"
#include "shell/localization/StringParameter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace tg {

// Binds a text property of a sibling component to a localization key: writes
// the translation in the current language with the named parameters filled in,
// follows language changes while enabled, and lays Arabic and Persian text out
// right to left in a Text label, a frame after it was written (the label's
// rect is laid out by then) and again whenever its text, size or font size
// changes. A caller that shows plain text instead disables the component first.
class Localize : public Component {
public:
    // Which text property of which sibling component receives the translation:
    // TargetFieldInfo::Of<Text, &Text::text>("text").
    struct TargetFieldInfo {
        std::string name;      // the property
        std::string component; // the component's class name, "" when unset
        LocalizationValueType type = LocalizationValueType::Text; // what the property takes
        const std::type_info* componentType = nullptr;
        Component* (*find)(const SceneObject& object) = nullptr;
        void (*write)(Component& component, std::string value) = nullptr;

        template <typename C, auto Member>
        static TargetFieldInfo Of(std::string name) {
            static_assert(std::is_base_of_v<Component, C>);
            TargetFieldInfo info;
            info.name = std::move(name);
            info.component = ClassName(typeid(C));
            info.componentType = &typeid(C);
            info.find = [](const SceneObject& object) -> Component* { return object.GetComponent<C>(); };
            info.write = [](Component& component, std::string value) {
                static_cast<C&>(component).*Member = std::move(value);
            };
            return info;
        }

        // The target component on the object; null when unset or absent.
        Component* Find(const SceneObject& object) const { return find ? find(object) : nullptr; }
        // The property is exactly this class's (a derived class is another target).
        bool Is(const std::type_info& type) const { return componentType && *componentType == type; }

    private:
        static std::string ClassName(const std::type_info& type);
    };

    std::string keyUId;
    TargetFieldInfo targetField;
    bool isConnected = false;
    std::string originalText;  // the last translation applied, parameters filled in
    std::string lastText;      // the label's text right after the last right-to-left layout
    Vector2 lastSizeDelta{};   // and its rect's size then (the size delta when the anchors meet)
    float lastFontSize = 0;
    std::vector<StringParameter> stringParameters;

    Localize() = default;
    // Connected to the key named keyName (an error is logged when there is none).
    Localize(TargetFieldInfo target, std::string_view keyName, std::vector<StringParameter> parameters = {});
    ~Localize() override;

    void ApplyLocalization();
    // Sets the first parameter of that name and applies; nothing for an unknown name.
    void SetStringParameter(std::string_view name, std::string value);
    // Rebinds to another key of the target's value type.
    void QuickConnect(std::string_view keyName);
    // Looked up by keyUId on every call; null when absent.
    const LocalizationKey* Key() const;
    const StringParameter* GetStringParameter(std::string_view name) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    bool LaysOutRightToLeft() const;
    void RelayoutRightToLeft();
    void Unsubscribe();

    Event<const std::string&>::Handle languageListener_ = 0;
    std::int64_t armedFrame_ = -2; // the last frame whose Update armed the right-to-left check
    bool checkDue_ = false;        // armed in the frame before this one
};

} // namespace tg
