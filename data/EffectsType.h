#pragma once

namespace tg {

// The learner's effect switches.
struct EffectsType {
    bool animateAnswer = true;
    bool animateQuestion = true;
    bool animateStillButton = true;
    bool questionDelay = true;
    bool questionWithTimer = true;
    bool autoCheckSpelling = true;
    bool showGenderIcons = false;
    bool repeatPronunciation = false;
    bool showNavigationMenu = false;

    template <class V>
    void Fields(V& v) {
        v("animateAnswer", animateAnswer);
        v("animateQuestion", animateQuestion);
        v("animateStillButton", animateStillButton);
        v("questionDelay", questionDelay);
        v("questionWithTimer", questionWithTimer);
        v("autoCheckSpelling", autoCheckSpelling);
        v("showGenderIcons", showGenderIcons);
        v("repeatPronunciation", repeatPronunciation);
        v("showNavigationMenu", showNavigationMenu);
    }
};

} // namespace tg
