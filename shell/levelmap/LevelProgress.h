#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tg {

class ButtonAnimated;
class Image;
class Localize;

// The map's header: how many words of the course the learner has learnt in
// the map's skill, their share, and the button that opens the dictionary.
class LevelProgress : public Component {
public:
    Ref<SceneObject> popupLayer;
    Ref<Localize> skillProgressText; // parameters "words" and "percent"
    Ref<Image> skillProgressSlider;  // filled to the share
    Ref<ButtonAnimated> dictionaryButton;

    struct Shown {
        int words;
        int percent;
    };
    // The words and the percent shown for a skill score of a course of that
    // many words; a course without words shows 0 %.
    static Shown Of(float score, int totalWords);

    void Awake() override;
    void Start() override;
};

} // namespace tg
