/*
 * Builds the rating prompt and the message form as object trees and hands their parts to the popup
 * components. The prompt's three panels come from one shared helper, which lays out a question and
 * its buttons and stores each button in the field named by the caller. The form is built in place,
 * with a local function for its two input fields. Which panel is visible is left to the popup
 * classes.
 */
#include "online/rating/RatingTemplates.h"

#include "online/rating/PleaseRatePopup.h"
#include "online/rating/SendMessagePopup.h"
#include "online/sync/AccountArt.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/localization/RtlText.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/PopupArt.h"
#include "shell/widgets/ButtonAnimated.h"

#include <initializer_list>
#include <utility>

namespace tg {
namespace {

// Shared by the prompt's card and the helper below, which derives its positions from the height;
// changing one moves the other.
constexpr Vector2 CardSize{940, 1180};
constexpr float ButtonWidth = 680, ButtonStep = 160;

// One step of the prompt: a question, a line under it and its buttons from
// the top down, the first in the accent colour.
SceneObject& Step(SceneObject& card, const char* name, const char* emoji, const char* title, const char* text,
                  std::initializer_list<std::pair<const char*, const char*>> buttons,
                  std::initializer_list<Ref<ButtonAnimated>*> slots, const FramePalette& palette) {
    SceneObject& step = SceneObject::Create(card, name);
    // The panel fills the card, so positions inside it are measured from the card's centre, with
    // the upper edge at 1180 / 2 = 590.
    step.Transform().Stretch();
    const float top = CardSize.y / 2;
    Text& icon = PopupArt::Label(step, "Icon", {.size = 120}, {0, top - 150}, {200, 160});
    icon.text = emoji;
    icon.wrap = false;
    PopupArt::LocalizedText(step, "Title", title, {.size = 72, .color = palette.ink, .bold = true}, {0, top - 300},
                            {CardSize.x - 140, 110});
    PopupArt::LocalizedText(step, "Text", text, {.size = 44, .color = palette.mutedInk}, {0, top - 420},
                            {CardSize.x - 140, 120});
    // Buttons start at 590 - 580 = 10 and go down by 160. The longest step has four, at 10, -150,
    // -310 and -470, and the card ends at -590; a fifth would be centred at -630, outside it.
    float y = top - 580;
    // Walks in step with the buttons: the first slot receives the first button, and so on. Both
    // lists need the same length and order, since the loop counts only the buttons and would read
    // past the end of a shorter slot list.
    auto slot = slots.begin();
    bool first = true;
    for (const auto& [buttonName, key] : buttons) {
        // Only the first button has the accent colours, so the order of the list also decides
        // which choice stands out.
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
                // The tg:: prefix picks the component class; without it the name would mean this
                // static method.
                auto& popup = root.AddComponent<tg::PleaseRatePopup>();
                popup.membraneButton = &PopupArt::Backdrop(root, palette);
                SceneObject& card = PopupArt::Card(root, CardSize, {0, 0}, palette);
                // The three steps lie over one another on the same card, and none is switched off
                // here. PleaseRatePopup::Show leaves just the first one active.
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
                // Belongs to the card and not to a step, so it stays available whichever step is
                // active.
                popup.closeButton = &PopupArt::CloseButton(card, palette);
                return root;
            }};
}

Template RatingTemplates::SendMessagePopup() {
    return {"SendMessagePopup", [](SceneObject& parent) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject& root = PopupArt::Root(parent, "SendMessagePopup");
                auto& popup = root.AddComponent<tg::SendMessagePopup>();
                popup.membraneButton = &PopupArt::Backdrop(root, palette);
                constexpr Vector2 Size{940, 1360};
                SceneObject& card = PopupArt::Card(root, Size, {0, 0}, palette);
                // This card is taller than the prompt's: 1360 / 2 = 680 is its upper edge.
                const float top = Size.y / 2;
                PopupArt::LocalizedText(card, "Title", "SEND_MESSAGE_TITLE",
                                        {.size = 72, .color = palette.ink, .bold = true}, {0, top - 120},
                                        {Size.x - 200, 110});
                popup.closeButton = &PopupArt::CloseButton(card, palette);

                // Holds the fields, the error, the send button and the loading sign, so that all
                // of them can be switched off together when the success panel takes their place.
                SceneObject& send = SceneObject::Create(card, "SendPanel");
                send.Transform().Stretch();
                popup.sendPanel = &send;
                // Makes one input field and returns a reference to it. The last argument chooses
                // between a message of several lines and a single line for an address.
                const auto field = [&](const char* name, const char* hint, float y, float height, bool message) {
                    SceneObject& wrap = SceneObject::Create(send, name);
                    wrap.Transform().anchoredPosition = {0, y};
                    wrap.Transform().SetSize({Size.x - 120, height});
                    Image& box = PopupArt::RoundedImage(wrap, palette.quiet, 36);
                    // The box is the field's visible surface and has to receive the taps, because
                    // the typed text on top of it ignores them.
                    box.raycastTarget = true;
                    auto& input = wrap.AddComponent<InputField>();
                    input.targetGraphic = &box;
                    if (!message) input.contentType = InputField::ContentType::EmailAddress;
                    // Leaves a margin of 30 at the left and right and 20 above and below: the
                    // email field of 820 by 120 has 760 by 80 for its text.
                    const Vector2 inner{Size.x - 180, height - 40};
                    const PopupArt::TextStyle style{.size = 46, .color = palette.ink, .alignment = Alignment::UpperLeft};
                    SceneObject& textObject = SceneObject::Create(wrap, "Text");
                    textObject.Transform().SetSize(inner);
                    // The message may be Arabic or Farsi: its label lays those out right to left.
                    Text& typed = message ? static_cast<Text&>(textObject.AddComponent<RtlText>())
                                          : textObject.AddComponent<Text>();
                    typed.fontSize = style.size;
                    typed.color = style.color;
                    // A message starts in the upper left corner and wraps; an address stays on one
                    // line, centred in height. The placeholder below follows the same choice, so
                    // the hint stands where the typing begins.
                    typed.alignment = message ? Alignment::UpperLeft : Alignment::MiddleLeft;
                    typed.wrap = message;
                    // Markup typed by the learner, such as "<b>", stays visible as characters and
                    // doesn't change the style.
                    typed.richText = false; // the learner's own text
                    typed.raycastTarget = false;
                    input.textComponent = &typed;
                    input.placeholder = &PopupArt::LocalizedText(
                        wrap, "Placeholder", hint,
                        {.size = 44, .color = palette.mutedInk,
                         .alignment = message ? Alignment::UpperLeft : Alignment::MiddleLeft},
                        {0, 0}, inner);
                    return Ref<InputField>(&input);
                };
                // The email field is centred at 410 and covers 350 to 470. The message field is
                // centred at 40 and covers -240 to 320, so 30 remains between them.
                popup.emailText = field("Email", "SEND_MESSAGE_EMAIL", top - 270, 120, false);
                popup.messageText = field("Message", "SEND_MESSAGE_TEXT", top - 640, 560, true);

                const AccountArt art{palette};
                // At 680 - 1000 = -320 the error stands between the message field, which ends at
                // -240, and the send button at -555.
                popup.errorPanel = &art.Message(send, "ErrorPanel", "SEND_MESSAGE_ERROR", top - 1000, false);

                // The button has a panel of its own, so it can be hidden while the fields stay
                // visible.
                SceneObject& buttonPanel = SceneObject::Create(send, "SendButtonPanel");
                buttonPanel.Transform().Stretch();
                popup.sendButton = &PopupArt::PillButton(buttonPanel, "Send", "SEND_MESSAGE_SEND", {0, 125 - top}, 560,
                                                         palette.accent, palette.onAccent);
                popup.sendButtonPanel = &buttonPanel;

                // Placed at the same height as the send button, -555, so it can stand in for the
                // button while a message is being sent.
                popup.loadingPanel = &art.Loading(send, "LoadingPanel", 125 - top);

                // A child of the card and not of the send panel; otherwise hiding that panel would
                // hide the success message too.
                SceneObject& success = SceneObject::Create(card, "SuccessPanel");
                success.Transform().Stretch();
                Text& tick = PopupArt::Label(success, "Icon", {.size = 200}, {0, 120}, {300, 260});
                tick.text = "\u2705";
                tick.wrap = false;
                PopupArt::LocalizedText(success, "Text", "SEND_MESSAGE_SUCCESS", {.size = 52, .color = palette.ink},
                                        {0, -160}, {Size.x - 160, 220});
                popup.successPanel = &success;
                return root;
            }};
}

} // namespace tg
