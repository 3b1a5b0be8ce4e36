#pragma once

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace tg {

class ButtonAnimated;
class CanvasGroup;
class Image;
class SceneObject;
class Text;

// One answer tile of the kana trainer with three faces: the challenge, the
// right answer and the wrong answer, which shows both the kana and the name of
// the tapped tile so that a wrong tap teaches what it was. A tap disables only
// this tile; the others stay open until the right one is hit.
class AlphabetAnswerButton : public Component {
public:
    using Action = std::function<void()>;
    enum class AnswerButtonSkill { Learn = 0, Listen = 1 };

    Event<AlphabetAnswerButton&> OnCorrect;
    Event<AlphabetAnswerButton&> OnWrong;
    AnswerButtonSkill skill = AnswerButtonSkill::Learn;
    Ref<SceneObject> challenge;
    Ref<Text> challengeLabel;
    Ref<SceneObject> correctAnswer;
    Ref<Text> correctAnswerLabel;
    Ref<SceneObject> wrongAnswer;
    Ref<Text> wrongAnswerCourseLabel;
    Ref<Text> wrongAnswerNativeLabel;
    Color dNormalFrameColor = Color::White(), dCorrectFrameColor = Color::White(), dWrongFrameColor = Color::White();
    Color nNormalFrameColor = Color::White(), nCorrectFrameColor = Color::White(), nWrongFrameColor = Color::White();
    Ref<ButtonAnimated> button;
    Ref<Image> frameImage;
    Ref<CanvasGroup> canvasGroup;
    bool isCorrect = false;
    TweenHandle showSequence;

    void Show(std::string_view course, std::string_view native, bool isCorrect, float delay, Action completion);
    void ShowChallenge();
    void ShowCorrect();
    void ShowWrong();
    void ShowAnimation(float delay, Action completion);
    void Hide(float delay, Action completion);
    // Acts as a tap; a tile already tapped since its Show ignores it.
    void Click();
    bool interractable() const;
    // A tapped tile stays closed until its next Show.
    void interractable(bool value);

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowFace(const Ref<SceneObject>& face, Color day, Color night);
    void SetAlpha(float alpha);

    std::uint64_t clickHandle_ = 0;
    bool tapped_ = false;
};

} // namespace tg
