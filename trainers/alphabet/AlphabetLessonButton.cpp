/*
 * Fills one lesson row from the values it is given and turns a press of its start button into
 * OnClick, which passes the row itself so that a listener can read lessonId. Awake hooks the
 * button and OnDestroy unhooks it by the stored handle. Widgets that are not set are skipped.
 */
#include "trainers/alphabet/AlphabetLessonButton.h"

#include "platform/core/Format.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/DotSlider.h"

#include <algorithm>
#include <cmath>

namespace tg {

void AlphabetLessonButton::Awake() {
    if (!startButton) return;
    Ref<AlphabetLessonButton> self(this);
    clickHandle_ = startButton->onClick.Add([self] {
        if (self) self->StartLesson();
    });
}

void AlphabetLessonButton::OnDestroy() {
    if (startButton) startButton->onClick.Remove(clickHandle_);
}

void AlphabetLessonButton::SetData(std::string id, const std::string& title, const std::string& description,
                                   float progressValue, int starsCount, float lockProgressValue, bool isUnlocked) {
    lessonId = std::move(id);
    if (titleLabel) titleLabel->text = title;
    if (descriptionLabel) descriptionLabel->text = description;
    if (descriptionLabelTMP) descriptionLabelTMP->text = description;
    if (progressImage) progressImage->fillAmount = std::clamp(progressValue, 0.0f, 1.0f);
    // Rounds to a whole number, halves going to the even one in the default rounding mode: 0.456
    // shows 46%, 0.125 shows 12%.
    if (progressLabel)
        progressLabel->text = Format::Str("{0}%", static_cast<int>(std::nearbyint(progressValue * 100.0f)));
    if (progressStars) progressStars->SetProgress(starsCount);
    if (startButton) startButton->interactable(isUnlocked);
    // One flag drives both parts in opposite directions, so a row shows either its progress or its
    // lock.
    if (progress) progress->SetActive(isUnlocked);
    if (progressStars) progressStars->Owner().SetActive(isUnlocked);
    if (lockProgress) lockProgress->SetActive(!isUnlocked);
    if (lockProgressImage) lockProgressImage->fillAmount = std::clamp(lockProgressValue, 0.0f, 1.0f);
}

} // namespace tg
