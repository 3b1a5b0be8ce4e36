#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/PointerEvents.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tg {

class Image;
class Keyboard;
class SceneObject;
class Text;

// One key of the on-screen keyboard. Held for half a second (in the Full
// type, or always for a functional key) it opens its panel of special
// characters; the finger then slides along the panel and the key under it
// is typed on release.
class KeyboardKey : public Component,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IDragHandler {
public:
    static constexpr float HoldGateTime = 0.5f;
    static constexpr std::string_view BackspaceValue = "Backspace";

    Ref<Keyboard> keyboard;
    std::string value;
    Ref<SceneObject> specialKeyPanel;
    Ref<SceneObject> specialKeyHolder;
    Ref<KeyboardKey> parentKey;
    Ref<Image> keyImage;       // highlight while the finger is over this panel key
    Ref<Image> microShiftImage; // marker: the key has special characters
    bool isFunctionalKey = false;
    float holdTimer = 0;
    PointerEventData pointerDownEventData;
    Ref<KeyboardKey> activeKey;

    void UpdateLabel(std::string_view label);
    void UpdateUppercase();
    void KeyPress();
    void ShowSpecialKeyPanel();
    void HideSpecialKeyPanel();
    void SelectActiveKey(const PointerEventData& eventData);
    // The keys of the panel, the base character first.
    int PanelKeyCount() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    Text& Label();
    Task SelectAtEndOfFrame();

    std::uint64_t uppercaseHandle_ = 0;
};

} // namespace tg
