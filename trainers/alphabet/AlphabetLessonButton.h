#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <string>

namespace tg {

class ButtonAnimated;
class DotSlider;
class Image;
class SceneObject;
class Text;

// One row of the kana lesson list: the lesson's title and kana, its progress
// and stars while it is open, and how near it is to opening while locked.
class AlphabetLessonButton : public Component {
public:
    std::string lessonId;
    Event<AlphabetLessonButton&> OnClick;
    Ref<Text> titleLabel, descriptionLabel, descriptionLabelTMP;
    Ref<ButtonAnimated> startButton;
    Ref<SceneObject> progress;
    Ref<Image> progressImage;
    Ref<Text> progressLabel;
    Ref<DotSlider> progressStars;
    Ref<SceneObject> lockProgress;
    Ref<Image> lockProgressImage;

    void SetData(std::string lessonId, const std::string& title, const std::string& description, float progress,
                 int starsCount, float lockProgress, bool isUnlocked);
    void StartLesson() { OnClick.Invoke(*this); }

    void Awake() override;
    void OnDestroy() override;

private:
    std::uint64_t clickHandle_ = 0;
};

} // namespace tg
