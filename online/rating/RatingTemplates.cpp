#include "online/rating/RatingTemplates.h"

#include "online/rating/PleaseRatePopup.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/PopupArt.h"
#include "shell/widgets/ButtonAnimated.h"

#include <initializer_list>
#include <utility>

namespace tg {
namespace {

constexpr Vector2 CardSize{940, 1180};
constexpr float ButtonWidth = 680, ButtonStep = 160;

// One step of the prompt: a question, a line under it and its buttons from
// the top down, the first in the accent colour.
SceneObject& Step(SceneObject& card, const char* name, const char* emoji, const char* title, const char* text,
                  std::initializer_list<std::pair<const char*, const char*>> buttons,
                  std::initializer_list<Ref<ButtonAnimated>*> slots, const FramePalette& palette) {
    SceneObject& step = SceneObject::Create(card, name);
    step.Transform().Stretch();
    const float top = CardSize.y / 2;
    Text& icon = PopupArt::Label(step, "Icon", {.size = 120}, {0, top - 150}, {200, 160});
    icon.text = emoji;
    icon.wrap = false;
    PopupArt::LocalizedText(step, "Title", title, {.size = 72, .color = palette.ink, .bold = true}, {0, top - 300},
                            {CardSize.x - 140, 110});
    PopupArt::LocalizedText(step, "Text", text, {.size = 44, .color = palette.mutedInk}, {0, top - 420},
                            {CardSize.x - 140, 120});
    float y = top - 580;
    auto slot = slots.begin();
    bool first = true;
    for (const auto& [buttonName, key] : buttons) {
        ButtonAnimated& button =
            PopupArt::PillButton(step, buttonName, key, {0, y}, ButtonWidth, first ? palette.accent : palette.quiet,
                                 first ? palette.onAccent : palette.ink);
        **slot++ = &button;
        y -= ButtonStep;
        first = false;
    }
    return step;
}

} // namespace

Template RatingTemplates::PleaseRatePopup() {
    return {"PleaseRatePopup", [](SceneObject& parent) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject& root = PopupArt::Root(parent, "PleaseRatePopup");
                auto& popup = root.AddComponent<tg::PleaseRatePopup>();
                popup.membraneButton = &PopupArt::Backdrop(root, palette);
                SceneObject& card = PopupArt::Card(root, CardSize, {0, 0}, palette);
                popup.step1 = &Step(card, "Step1", "\U0001F60A", "PLEASE_RATE_TITLE", "PLEASE_RATE_TEXT",
                                    {{"RateNow", "PLEASE_RATE_YES"},
                                     {"NotLike", "PLEASE_RATE_NO"},
                                     {"RateLater", "PLEASE_RATE_LATER"}},
                                    {&popup.rateNowButton, &popup.notLikeButton, &popup.rateLaterButton}, palette);
                popup.step2 = &Step(card, "Step2", "\U0001F614", "PLEASE_RATE_SORRY_TITLE", "PLEASE_RATE_SORRY_TEXT",
                                    {{"WriteMessage", "PLEASE_RATE_WRITE"}, {"NotWant", "PLEASE_RATE_NOT_WANT"}},
                                    {&popup.writeMessageButton, &popup.notWantButton}, palette);
                popup.step3 = &Step(card, "Step3", "\u23F0", "PLEASE_RATE_WHEN_TITLE", "PLEASE_RATE_WHEN_TEXT",
                                    {{"AfterOneDay", "PLEASE_RATE_ONE_DAY"},
                                     {"AfterThreeDay", "PLEASE_RATE_THREE_DAYS"},
                                     {"AfterOneWeek", "PLEASE_RATE_ONE_WEEK"},
                                     {"AfterOneMonth", "PLEASE_RATE_ONE_MONTH"}},
                                    {&popup.afterOneDayButton, &popup.afterThreeDayButton, &popup.afterOneWeekButton,
                                     &popup.afterOneMonthButton},
                                    palette);
                popup.closeButton = &PopupArt::CloseButton(card, palette);
                return root;
            }};
}

} // namespace tg
