#include "shell/levelmap/LevelProgress.h"

#include "data/Dictionary.h"
#include "data/Profile.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "shell/levelmap/LevelMap.h"
#include "shell/localization/Localize.h"
#include "shell/neighbours/Neighbours.h"
#include "shell/widgets/ButtonAnimated.h"

#include <cmath>

namespace tg {

LevelProgress::Shown LevelProgress::Of(float score, int totalWords) {
    const int words = static_cast<int>(std::ceil(score));
    if (totalWords <= 0) return {words, 0};
    return {words, Format::Percent(score / static_cast<float>(totalWords))};
}

void LevelProgress::Awake() {
    if (!popupLayer) Log::Error("PopupLayer property of LevelPgress cannot be null");
    if (!dictionaryButton) return;
    Ref<LevelProgress> self(this);
    dictionaryButton->onClick.Add([self] {
        if (self && self->popupLayer) Neighbours::LessonDictionary(*self->popupLayer).Show(LevelMap::skill);
    });
}

void LevelProgress::Start() {
    const int total = Dictionary::instance().GetWordCount(Dictionary::SourceType::Course);
    const Shown shown = Of(Profile::instance().GetSkillScore({LevelMap::skill}), total);
    if (skillProgressText) {
        skillProgressText->SetStringParameter("words", std::to_string(shown.words));
        skillProgressText->SetStringParameter("percent", std::to_string(shown.percent));
    }
    if (skillProgressSlider) skillProgressSlider->fillAmount = static_cast<float>(shown.percent) / 100.f;
}

} // namespace tg
