#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Sprite.h"

#include <map>
#include <vector>

namespace tg {

class ButtonAnimated;
class Image;

// One dot of a DotSlider: its image and the sprite it shows or is turning to.
struct DotSliderItemImageSprite {
    Ref<Image> image;
    Sprite sprite;
};

// A row of dots that shows a whole number from 0 to the number of dots, with
// optional minus and plus buttons and a staggered bounce of the dots that change.
class DotSlider : public Component {
public:
    Sprite fullSprite;
    Sprite emptySprite;
    Ref<ButtonAnimated> decreaseButton;
    Ref<ButtonAnimated> increaseButton;
    int min = 0;
    int max = 10; // the number of dots once awake
    Event<> OnChange;
    std::vector<DotSliderItemImageSprite> itemList;
    std::map<int, TweenHandle> progressSequenceList;

    int progress() const { return progress_; }
    // Not clamped; raises OnChange even when the value stays.
    void progress(int value);
    // At once, without OnChange or animation.
    void SetProgress(int value);
    void Increase();
    void Decrease();

    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateDot(int index, int& changed);

    int progress_ = 0;
    Event<>::Handle decreaseHandle_ = 0;
    Event<>::Handle increaseHandle_ = 0;
};

} // namespace tg
