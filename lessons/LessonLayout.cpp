/*
 * Holds one table of places for each screen shape and writes the fitting one to the parts, on
 * waking and again whenever the window changes between upright and wide. Both paths go through
 * Apply, which also records the shape that Update compares with.
 */
#include "lessons/LessonLayout.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"

namespace tg {

// In reference units about the screen's centre: 1080 x 1920 upright, 1920 x
// 1080 turned, below the 200 high top bar; all but the strip (above its
// reach) left of the side toolbar.
const LessonLayout::Arrangement LessonLayout::Portrait{
    .strip = {{0, 730}, {1000, 120}},
    .card = {{-66, 310}, {1080, 700}, 0.9f},
    .answers = {{-66, -430}, {1000, 720}, 0.88f},
    .menu = {{-66, -870}, {1080, 150}},
};
// With centred pivots the card is 1080 x 0.78 = 842 wide about -520 and ends near -99, clear of
// the answers, which start at 390 - 390 = 0.
const LessonLayout::Arrangement LessonLayout::Landscape{
    .strip = {{0, 280}, {1880, 100}},
    .card = {{-520, -80}, {1080, 700}, 0.78f},
    .answers = {{390, -90}, {1000, 720}, 0.78f},
    .menu = {{-520, -450}, {1080, 150}, 0.8f},
};

// Applied without a comparison: landscape_ starts false, so Update alone would never place an
// upright screen.
void LessonLayout::Awake() { Apply(IsLandscape(Engine::Get().ScreenSize())); }

void LessonLayout::Update() {
    const bool landscape = IsLandscape(Engine::Get().ScreenSize());
    if (landscape != landscape_) Apply(landscape);
}

void LessonLayout::Apply(bool landscape) {
    landscape_ = landscape;
    const Arrangement& arrangement = landscape ? Landscape : Portrait;
    for (const auto& [object, place] : {std::pair{strip, arrangement.strip}, {card, arrangement.card},
                                        {answers, arrangement.answers}, {menu, arrangement.menu},
                                        {examMenu, arrangement.menu}}) {
        // Parts a screen leaves unset are skipped.
        if (!object) continue;
        RectTransform& rect = object->Transform();
        rect.anchoredPosition = place.position;
        rect.SetSize(place.size);
        rect.localScale = {place.scale, place.scale};
    }
}

} // namespace tg
