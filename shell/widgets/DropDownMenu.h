#pragma once

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tg {

class ButtonAnimated;
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Text;
class Toggle;

// A caption button that opens a list of choices (toggles); the list closes on
// a choice or on a tap outside it. Wire the fields before the object awakes.
class DropDownMenu : public Component {
public:
    struct MenuItem {
        std::string value;
        Sprite icon;     // optional
        Ref<Text> label; // optional
        Ref<Toggle> toggle;
    };

    Ref<Text> captionText;
    Ref<Image> captionImage;
    Ref<ButtonAnimated> button;
    Ref<SceneObject> popup; // inactive while closed
    Ref<SceneObject> scrim;
    Ref<SceneObject> menu; // taps inside it do not close the list
    std::vector<MenuItem> menuItemList;
    std::function<void(const std::string&)> OnChange;
    RectTransform* menuRectTransform = nullptr; // menu's, taken on awake
    Ref<CanvasGroup> popupCanvasGroup;          // popup's, taken on awake
    bool ignoreToggleChange = false;            // set while the control switches the toggles

    const std::string& value() const { return _value; }
    // Selects the item of that value; OnChange follows when the value differs.
    // A value no item has changes nothing.
    void value(const std::string& v) { Select(v, false); }
    void SetValueSilently(const std::string& v) { Select(v, true); }

    void ShowPopup();
    void HidePopup(bool animated);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct ToggleSubscription {
        Ref<Toggle> toggle;
        Event<bool>::Handle handle;
    };

    void Select(const std::string& v, bool silent);
    // A toggle switched by the learner; `v` is its own item's value.
    void Change(const std::string& v, bool isOn);
    bool InsideMenu(Vector2 point) const;
    TweenHandle Fade(float alpha);

    std::string _value;
    Event<>::Handle buttonHandle_ = 0;
    std::vector<ToggleSubscription> toggleSubscriptions_;
    TweenHandle moveTween_, fadeTween_;
    std::int64_t openedFrame_ = -1;
};

} // namespace tg
