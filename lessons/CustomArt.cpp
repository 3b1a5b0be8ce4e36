/*
 * Builds the picker, the start card and the result card out of shared pieces from StartArt,
 * PopupArt and DictionaryArt. Each public method returns a Template, a name with a builder lambda;
 * calling the method makes no objects, they come into being when the lambda runs with a layer. The
 * lambda makes the dialog with its popup component, lays the parts on the card and stores them in
 * the component's Ref fields, through which the popup's own code later sets texts and states. The
 * picker and the result card both carry the start card's Template, so they can open it without
 * knowing how it is built.
 */
#include "lessons/CustomArt.h"

#include "lessons/CustomCompletePopup.h"
#include "lessons/CustomLessonPopup.h"
#include "lessons/StartArt.h"
#include "lessons/StartCustomPopup.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/PopupArt.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/DotSlider.h"
#include "shell/widgets/DropDownMenu.h"
#include "shell/widgets/SkillTypeColorChanger.h"
#include "trainers/dictionary/DictionaryArt.h"

#include <string>

namespace tg {
namespace {

using SkillType = Profile::SkillType;
constexpr Color Alert = Color::Rgba(232, 62, 80);
constexpr float CardWidth = 900;

// A small red dot in a corner of its parent that tells something waits.
SceneObject& WaitingDot(SceneObject& parent, Vector2 position) {
    SceneObject& dot = PopupArt::Box(parent, "Notification", position, {40, 40});
    PopupArt::Fill(dot, UiSystem::Get().Shapes().Circle(), Alert, false);
    // Dots start hidden; CustomLessonPopup::Show turns each one on or off from its counts.
    dot.SetActive(false);
    return dot;
}

// One line of the table that builds the set rows. The references and the pointer lead straight
// into the popup's fields, so filling a row fills the popup, which must be alive while the table
// is used. The notification is null for a set that has no dot.
struct SetRow {
    Ref<Text>& counter;
    Ref<ButtonAnimated>& start;
    const char* key;
    Ref<SceneObject>* notification;
};

} // namespace

Template CustomArt::CustomLessonPopup() {
    return {"CustomLessonPopup", [](SceneObject& layer) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject* card = nullptr;
                // The word class is needed: inside CustomArt the plain name finds the static
                // method, not the popup type. Dialog hands the card back through its last
                // argument, and the parts below are placed on it.
                auto& popup = StartArt::Dialog<class CustomLessonPopup>(layer, "CustomLessonPopup", {CardWidth, 1300},
                                                                        palette, card);
                auto& colors = popup.Owner().AddComponent<SkillTypeColorChanger>();
                colors.logWhere = "CustomLessonPopup:Show()";
                // Each skill brings two colours, the second a darker shade of the first: Learn has
                // 59, 175, 227 and 30, 156, 214. A new skill needs an entry here, in the drop-down
                // below and in the title keys of CustomLessonPopup.
                colors.skillTypeColorList = {
                    {SkillType::Learn, Color::Rgba(59, 175, 227), Color::Rgba(30, 156, 214)},
                    {SkillType::Listen, Color::Rgba(155, 102, 214), Color::Rgba(128, 77, 189)},
                    {SkillType::Write, Color::Rgba(240, 150, 40), Color::Rgba(214, 122, 20)},
                };
                popup.skillColors = &colors;
                Text& title = PopupArt::LocalizedText(*card, "Title", "POPUP_CUSTOM_TITLE",
                                                      {.size = 60, .color = palette.ink, .bold = true}, {-20, 560}, {640, 110});
                popup.skillTitle = title.Owner().GetComponent<Localize>();
                // The parameter starts empty; its name must match the one that
                // CustomLessonPopup::Show sets to the translated skill.
                popup.skillTitle->stringParameters = {{"skill", ""}};
                // The first string of each pair must equal what ProfileEnums::SkillName gives for
                // the skill: SkillChange compares the two, and a value it cannot match ends in the
                // log instead of a new skill.
                DropDownMenu& skills = DictionaryArt::DropDown(
                    *card, popup.Owner(), "Skill", {0, 430}, 380,
                    {{"Learn", "POPUP_SKILL_LEARN"}, {"Listen", "POPUP_SKILL_LISTEN"}, {"Write", "POPUP_SKILL_WRITE"}},
                    palette);
                popup.skillDropDownMenu = &skills;
                popup.skillButtonNotification = &WaitingDot(skills.Owner(), {180, 50});
                // Same order as the menu's entries above: item 0 is Learn, 1 is Listen, 2 is
                // Write. Reordering one list alone would put a skill's dot on another skill's
                // item.
                Ref<SceneObject>* skillDots[] = {&popup.learnNotification, &popup.listenNotification,
                                                 &popup.writeNotification};
                // Stops at the shorter of the two lists. A menu with fewer items leaves the
                // remaining dots unset, and CustomLessonPopup::Show skips those.
                for (std::size_t i = 0; i < skills.menuItemList.size() && i < 3; ++i)
                    *skillDots[i] = &WaitingDot(skills.menuItemList[i].toggle->Owner(), {-150, 30});
                // The order here is the order on the card, from top to bottom. Mistakes and old
                // words have a dot because these two sets make up what CustomLessonPopup counts as
                // waiting.
                const SetRow rows[] = {
                    {popup.mistakesCounterLabel, popup.mistakesStartButton, "POPUP_CUSTOM_MISTAKES",
                     &popup.mistakesWordsNotification},
                    {popup.oldCounterLabel, popup.oldStartButton, "POPUP_CUSTOM_OLD", &popup.oldWordsNotification},
                    {popup.difficultCounterLabel, popup.difficultStartButton, "POPUP_CUSTOM_DIFFICULT", nullptr},
                    {popup.favoriteCounterLabel, popup.favoriteStartButton, "POPUP_CUSTOM_FAVORITE", nullptr},
                    {popup.randomCounterLabel, popup.randomStartButton, "POPUP_CUSTOM_RANDOM", nullptr},
                };
                for (std::size_t i = 0; i < std::size(rows); ++i) {
                    const SetRow& set = rows[i];
                    // The object's name is the key without its first 13 characters, POPUP_CUSTOM_,
                    // so the first row is named MISTAKES; each key in the table must start with
                    // that prefix. Rows are 170 apart and 150 high, which leaves gaps of 20: they
                    // sit at 250, 80, -90, -260 and -430.
                    SceneObject& row = StartArt::Place(*card, std::string(set.key + 13), {0, 250 - 170.0f * static_cast<float>(i)}, {800, 150});
                    // The row and its badge are made white and entered in the colour lists; the
                    // popup's Show then asks the changer to update them for the chosen skill.
                    colors.defaultColorImageList.emplace_back(&PopupArt::RoundedImage(row, Color::White(), 40));
                    SceneObject& badge = StartArt::Place(row, "Counter", {-320, 0}, {110, 110});
                    colors.darkerColorImageList.emplace_back(
                        &PopupArt::Fill(badge, UiSystem::Get().Shapes().Circle(), Color::White(), false));
                    Text& counter = PopupArt::Label(badge, "Count", {.size = 46, .color = Color::White(), .bold = true},
                                                    {0, 0}, {110, 110});
                    // Keeps a long count on one line instead of breaking its digits apart.
                    counter.wrap = false;
                    set.counter = &counter;
                    PopupArt::LocalizedText(row, "Caption", set.key,
                                            {.size = 44, .color = Color::White(), .bold = true,
                                             .alignment = Alignment::MiddleLeft},
                                            {-40, 0}, {420, 130});
                    set.start = &PopupArt::PillButton(row, "Start", "POPUP_START_LESSON_START", {280, 0}, 210,
                                                      palette.card, palette.ink);
                    // At 40 across, the dot ends level with the row's right edge, 380 + 20 = 400,
                    // and rises 5 above its top, 60 + 20 against 75.
                    if (set.notification) *set.notification = &WaitingDot(row, {380, 60});
                }
                // The choices open above the rows.
                if (skills.popup) skills.popup->SetAsLastSibling();
                popup.startCustomPrefab = StartCustomPopup();
                return popup.Owner();
            }};
}

Template CustomArt::StartCustomPopup() {
    return {"StartCustomPopup", [](SceneObject& layer) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject* card = nullptr;
                auto& popup = StartArt::Dialog<class StartCustomPopup>(layer, "StartCustomPopup", {CardWidth, 1200},
                                                                       palette, card);
                popup.title = &PopupArt::LocalizedText(*card, "Title", "POPUP_CUSTOM_MISTAKES",
                                                       {.size = 64, .color = palette.ink, .bold = true}, {0, 500}, {700, 110});
                popup.learntText = &StartArt::Figure(*card, "Learnt", "POPUP_START_LESSON_LEARNT", {0, 360}, palette);
                // The three labels come back through the references, in the order red, blue,
                // green.
                StartArt::WordCounts(*card, 210, popup.statsTextRed, popup.statsTextBlue, popup.statsTextGreen);
                // PricePill also hands out its panel; this card keeps the text alone, so the
                // reference lives no longer than the builder.
                Ref<SceneObject> pricePanel;
                popup.priceText = &StartArt::PricePill(*card, 80, "\u26A1", pricePanel, palette);
                popup.tipMessageText = &StartArt::Tip(*card, -130, palette);
                // Made without a caption key; the next line gives it a book symbol, which needs no
                // translation.
                ButtonAnimated& words = PopupArt::PillButton(*card, "Dictionary", {}, {-300, -440}, 200, palette.quiet, palette.ink);
                words.labelText->text = "\U0001F4D6";
                // The dictionary shows the card's words: nothing to show for an empty set.
                popup.dictionaryButton = &words;
                // Both fields hold the one button, so disabling or hiding it through either name
                // acts on the other too.
                popup.wordsButton = &words;
                popup.startButton = &PopupArt::PillButton(*card, "Start", "POPUP_START_LESSON_START", {110, -440}, 540,
                                                          palette.accent, palette.onAccent);
                return popup.Owner();
            }};
}

Template CustomArt::CustomCompletePopup() {
    return {"CustomCompletePopup", [](SceneObject& layer) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject* card = nullptr;
                auto& popup = StartArt::Dialog<class CustomCompletePopup>(layer, "CustomCompletePopup", {CardWidth, 1040},
                                                                          palette, card);
                popup.title = &PopupArt::LocalizedText(*card, "Title", "POPUP_CUSTOM_COMPLETE_TITLE",
                                                       {.size = 64, .color = palette.ink, .bold = true}, {0, 400}, {700, 110});
                popup.grade = &StartArt::GradeDots(*card, 260, palette);
                popup.timeScore = &StartArt::Figure(*card, "Time", "POPUP_LESSON_COMPLETE_TIME", {0, 110}, palette);
                popup.tipMessageText = &StartArt::Tip(*card, -90, palette);
                // Home and Repeat stand side by side: centres at -200 and 200 with a width of 360
                // leave 40 between them.
                popup.homeButton = &PopupArt::PillButton(*card, "Home", "POPUP_LESSON_COMPLETE_HOME", {-200, -380}, 360,
                                                         palette.quiet, palette.ink);
                popup.repeatButton = &PopupArt::PillButton(*card, "Repeat", "POPUP_LESSON_COMPLETE_REPEAT", {200, -380},
                                                           360, palette.accent, palette.onAccent);
                // CustomCompletePopup::Repeat creates its start card from this Template and
                // returns at once without it.
                popup.startCustomPrefab = StartCustomPopup();
                return popup.Owner();
            }};
}

} // namespace tg
