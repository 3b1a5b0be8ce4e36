/*
 * Builds the object tree of the dictionary popup and connects it to the code that runs it. The
 * template's function creates the root, the card and the two components, then hands them in Parts
 * to helpers that place the widgets. A helper also stores what it makes: in the browser's fields,
 * which its callbacks and list builds use, and in the theme's lists, which are repainted when the
 * skill changes. The browser's Awake hooks up just the widgets whose fields are set by then.
 */
#include "trainers/dictionary/LessonDictionaryTemplates.h"

#include "data/Dictionary.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/frame/FramePalette.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/DropDownMenu.h"
#include "trainers/dictionary/DictionaryArt.h"
#include "trainers/dictionary/DictionaryRowTemplates.h"
#include "trainers/dictionary/LessonDictionary.h"
#include "trainers/dictionary/LessonDictionarySkillTheme.h"
#include "trainers/dictionary/LetterPagination.h"

#include <string>

namespace tg {
namespace {

using Art = DictionaryArt;
using Skill = ProfileEnums::SkillType;

constexpr Vector2 PanelSize{1000, 1800};
// Heights are counted from the middle of the panel, so its upper edge is at 900 and Top - 90 means
// 90 below that edge.
constexpr float Top = PanelSize.y / 2;
constexpr float PageButton = 104;
// Distance between button centres; with buttons 104 wide it leaves gaps of 16.
constexpr float PageStep = 120;
constexpr float StripHeight = 128;
constexpr Vector2 ListSize{Art::ListWidth, 1170};
// Puts the list 40 above the panel's lower edge: -900 + 40 + 585 = -275, so it reaches from -860
// to 310. The page strips at Top - 520 = 380 end at 316, just above it.
constexpr float ListY = -Top + 40 + ListSize.y / 2;

// Holds references only, so it must not be kept after the build function returns.
struct Parts {
    LessonDictionary& browser;
    LessonDictionarySkillTheme& theme;
    const FramePalette& palette;
};

// A strip of round page buttons, one per label, with the dummy that marks the
// selected page in the skill's colour.
template <typename Pagination>
Pagination& PageStrip(SceneObject& panel, const char* name, float y, const std::vector<std::string>& labels,
                      Parts& parts) {
    ScrollRect& scroll = Art::Strip(panel, name, {0, y}, {Art::ListWidth, StripHeight});
    auto& strip = scroll.Owner().AddComponent<Pagination>();
    strip.scrollRect = &scroll;
    SceneObject& content = *scroll.content;
    // The extra 16, with the shift of 8 below, gives equal margins. For 10 labels the content is
    // 1216 wide; the first button covers 16 to 120 and the last 1096 to 1200, which leaves 16 at
    // either end.
    content.Transform().SetSize({PageStep * static_cast<float>(labels.size()) + 16, StripHeight});
    ShapeSprites& shapes = UiSystem::Get().Shapes();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        ButtonAnimated& button = Art::RoundButton(content, ("Page" + std::to_string(i)).c_str(),
                                                  {PageStep * (static_cast<float>(i) + 0.5f) + 8, 0}, PageButton,
                                                  parts.palette.quiet, parts.palette.ink, labels[i]);
        // Anchored to the left edge of the content, from which the x positions above are counted.
        button.Owner().Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
        button.shakeWhenNotInteractable = false;
        // The highlighted dummy covers a selected button; it looks the same greyed.
        button.disableImageColor = parts.palette.quiet;
        // Added in label order, so the index in this list is the page number.
        strip.paginationButtonList.push_back(&button);
    }
    // Created after the buttons, so that it lies over them.
    SceneObject& dummy = SceneObject::Create(content, "Active");
    dummy.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    // 8 wider than a button, so it reaches 4 past the selected one on all sides.
    dummy.Transform().SetSize({PageButton + 8, PageButton + 8});
    Image& disc = dummy.AddComponent<Image>();
    disc.sprite = shapes.Circle();
    disc.raycastTarget = false;
    parts.theme.defaultImageList.push_back(&disc);
    Text& label = PopupArt::Label(dummy, "Label", {.size = 50, .color = parts.palette.onAccent, .bold = true}, {0, 0},
                                  {PageButton, PageButton});
    label.wrap = false;
    strip.dummyActiveButton = &dummy;
    strip.dummyActiveButtonLabel = &label;
    return strip;
}

// The bar hangs on the list and not on its content, where ClearTransform would destroy it with the
// rows. The fill image is returned because the builds write its fillAmount.
Image& LoadingBar(SceneObject& list, Parts& parts) {
    Image& fill = Art::ProgressBar(list, {0, ListSize.y / 2 - 80}, 600, 20, {}, parts.palette);
    parts.theme.defaultImageList.push_back(&fill);
    fill.Owner().Parent()->SetActive(false);
    return fill;
}

// The search button that looks like the bar, and the bar with the field.
void SearchBar(SceneObject& panel, float y, Parts& parts) {
    const FramePalette& palette = parts.palette;
    ButtonAnimated& open = PopupArt::PillButton(panel, "Search", "DICT_SEARCH_HINT", {0, y}, Art::ListWidth,
                                                palette.quiet, palette.mutedInk);
    open.labelText->alignment = Alignment::MiddleLeft;
    // Moves the text to the right to make room for the glass, which is centred 70 from the left
    // end.
    open.labelText->Owner().Transform().anchoredPosition = {110, 0};
    PopupArt::Label(open.Owner(), "Glass", {.size = 48, .color = palette.mutedInk}, {-Art::ListWidth / 2 + 70, 0},
                    {80, 80}).text = "\U0001F50D";
    parts.browser.activateSearchButton = &open;

    SceneObject& wrap = SceneObject::Create(panel, "SearchInput");
    // Same place as the search button: ShowSearchInput and HideSearchInput show one of the two at
    // a time.
    wrap.Transform().anchoredPosition = {0, y};
    wrap.Transform().SetSize({Art::ListWidth, PopupArt::ButtonHeight});
    Image& pill = PopupArt::RoundedImage(wrap, palette.card, PopupArt::ButtonHeight / 2);
    SceneObject& field = SceneObject::Create(wrap, "Field");
    // Narrower by 200 and moved 40 to the left, the field ends 140 before the bar's right end. The
    // cancel button begins 130 before it, so the two stay 10 apart.
    field.Transform().anchoredPosition = {-40, 0};
    field.Transform().SetSize({Art::ListWidth - 200, PopupArt::ButtonHeight});
    field.AddComponent<Image>().color = Color::Clear();
    auto& input = field.AddComponent<InputField>();
    input.targetGraphic = &pill;
    Text& typed = PopupArt::Label(field, "Text", {.size = 50, .color = palette.ink, .alignment = Alignment::MiddleLeft},
                                  {0, 0}, {Art::ListWidth - 200, 90});
    typed.wrap = false;
    // Typed markup characters are to appear as they are, not as formatting.
    typed.richText = false;
    input.textComponent = &typed;
    Text& hint = PopupArt::LocalizedText(field, "Placeholder", "DICT_SEARCH_HINT",
                                         {.size = 46, .color = palette.mutedInk, .alignment = Alignment::MiddleLeft},
                                         {0, 0}, {Art::ListWidth - 200, 90});
    input.placeholder = &hint;
    parts.browser.searchInputField = &input;
    ButtonAnimated& cancel =
        Art::RoundButton(wrap, "Cancel", {Art::ListWidth / 2 - 80, 0}, 100, palette.quiet, palette.ink, "\u00d7");
    parts.browser.cancelSerarchButton = &cancel;
    // A frame in the skill's colour marks the focused bar.
    SceneObject& ring = SceneObject::Create(wrap, "Outline");
    ring.Transform().Stretch();
    Image& outline = ring.AddComponent<Image>();
    outline.sprite = UiSystem::Get().Shapes().Frame(PopupArt::ButtonHeight / 2, 5);
    outline.type = Image::Type::Sliced;
    // The frame is stretched over the whole bar and would otherwise catch the presses meant for
    // the field and the cancel button.
    outline.raycastTarget = false;
    parts.theme.defaultImageList.push_back(&outline);
    // The bar starts hidden, the state that HideSearchInput also leaves.
    wrap.SetActive(false);
    parts.browser.searchInputWrap = &wrap;
}

// Both lists get the same place and size, since SetLessonMode and SetWordMode show one at a time.
// The row templates stored here are the ones the list builds choose from for a row's state.
void Lists(SceneObject& panel, Parts& parts) {
    LessonDictionary& browser = parts.browser;
    ScrollRect& lessons = Art::VerticalList(panel, "Lessons", {0, ListY}, ListSize);
    browser.lessonScrollRect = &lessons;
    browser.lessonLoadingProgressImage = &LoadingBar(lessons.Owner(), parts);
    using LessonType = LessonWordList::LessonType;
    browser.lessonDefaultTemplate = DictionaryRowTemplates::LessonRow(LessonType::Default);
    browser.lessonMasteredTemplate = DictionaryRowTemplates::LessonRow(LessonType::Mastered);
    browser.lessonLockedTemplate = DictionaryRowTemplates::LessonRow(LessonType::Locked);
    browser.categoryNameTemplate = DictionaryRowTemplates::CategoryName();

    // The word list sits under its two column labels.
    ScrollRect& list = Art::VerticalList(panel, "Words", {0, ListY}, ListSize);
    // Lowers the top of the viewport by 60. The labels are 48 high and centred 24 below the list's
    // top, so 12 remain between them and the first row.
    list.viewport->Transform().SetOffsets({0, 0}, {0, -60});
    SceneObject& words = list.Owner();
    // A side of -1 makes the left column and 1 the right one. They meet in the middle and end 40
    // before the list's outer edges. The parameter names must equal those that
    // LessonDictionary::Awake fills with the language codes.
    const auto column = [&](const char* name, const char* key, const char* parameter, float side) {
        const PopupArt::TextStyle style{.size = 34, .color = parts.palette.mutedInk, .bold = true,
                                        .alignment = side < 0 ? Alignment::MiddleLeft : Alignment::MiddleRight};
        return &Art::ParameterLabel(words, name, key, parameter, style,
                                    {side * (Art::ListWidth / 4 - 20), ListSize.y / 2 - 24},
                                    {Art::ListWidth / 2 - 40, 48});
    };
    browser.wordsCourseLabel = column("CourseColumn", "DICT_WORDS_COURSE", "course", -1);
    browser.wordsNativeLabel = column("NativeColumn", "DICT_WORDS_NATIVE", "native", 1);
    browser.wordScrollRect = &list;
    browser.wordLoadingProgressImage = &LoadingBar(list.Owner(), parts);
    using WordType = WordShort::WordType;
    browser.wordDefaultTemplate = DictionaryRowTemplates::WordRow(WordType::Default);
    browser.wordMasteredTemplate = DictionaryRowTemplates::WordRow(WordType::Mastered);
    browser.wordLockedTemplate = DictionaryRowTemplates::WordRow(WordType::Locked);
}

} // namespace

// The work is done when the template's function runs, not here; the dictionary must know its
// highest level by then, as the level buttons are made from it.
Template LessonDictionaryTemplates::Browser() {
    return {"LessonDictionary", [](SceneObject& parent) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject& root = PopupArt::Root(parent, "LessonDictionary");
                auto& browser = root.AddComponent<LessonDictionary>();
                browser.membraneButton = &PopupArt::Backdrop(root, palette);
                SceneObject& panel = PopupArt::Card(root, PanelSize, {0, 0}, palette);
                auto& theme = panel.AddComponent<LessonDictionarySkillTheme>();
                theme.browser = &browser;
                // The None skill gets no entry, so a change to it is logged by the theme and
                // leaves the colours alone.
                for (Skill skill : {Skill::Learn, Skill::Listen, Skill::Write})
                    theme.skillTypeColorList.push_back(Art::ThemeEntry(skill));
                Parts parts{browser, theme, palette};

                Text& title = PopupArt::LocalizedText(panel, "Title", "DICT_TITLE",
                                                      {.size = 64, .color = palette.ink, .bold = true,
                                                       .alignment = Alignment::MiddleLeft},
                                                      {-120, Top - 90}, {680, 100});
                theme.darkerTextList.push_back(&title);
                browser.closeButton = &PopupArt::CloseButton(panel, palette);

                // A child of the root and not of the panel, so that it can be put above the whole
                // card at the end.
                SceneObject& overlay = SceneObject::Create(root, "Choices");
                overlay.Transform().Stretch();
                // Two boxes of this width, centred a quarter of the list width plus 4 from the
                // middle, fill the list width with a gap of 16 between them.
                const float half = Art::ListWidth / 2 - 8;
                browser.skillDropDownMenu = &Art::DropDown(
                    panel, overlay, "Skill", {-Art::ListWidth / 4 - 4, Top - 220}, half,
                    {{"Learn", "DICT_SKILL_LEARN"}, {"Listen", "DICT_SKILL_LISTEN"}, {"Write", "DICT_SKILL_WRITE"}},
                    palette);
                // The first text of a pair is what ChangeFilter receives and must be a name in
                // FilterNames. None and NativeWords, for which Poppulate does nothing, are not
                // offered.
                browser.filterDropDownMenu = &Art::DropDown(
                    panel, overlay, "Filter", {Art::ListWidth / 4 + 4, Top - 220}, half,
                    {{"Lessons", "DICT_FILTER_LESSONS"},
                     {"CourseWords", "DICT_FILTER_COURSE_WORDS"},
                     {"DifficultWords", "DICT_FILTER_DIFFICULT"},
                     {"OldWords", "DICT_FILTER_OLD"},
                     {"FavoritesWords", "DICT_FILTER_FAVORITES"},
                     {"Progress", "DICT_FILTER_PROGRESS"},
                     {"Mistakes", "DICT_FILTER_MISTAKES"}},
                    palette);
                // The starting values match the browser's own skill and filter fields and are set
                // without a report, as no list is wanted during the build.
                browser.skillDropDownMenu->SetValueSilently("Learn");
                browser.filterDropDownMenu->SetValueSilently("Lessons");

                SearchBar(panel, Top - 370, parts);

                std::vector<std::string> levels;
                // The index of a label is the level it opens, so the sign for all levels must come
                // first. A highest level of 3 gives four buttons: the sign, 1, 2 and 3.
                for (int level = 0; level <= Dictionary::instance().GetMaxLevel(); ++level)
                    levels.push_back(level == 0 ? "\u221E" : std::to_string(level));
                browser.levelPagination = &PageStrip<LevelPagination>(panel, "LevelPages", Top - 520, levels, parts);
                std::vector<std::string> kana;
                // The labels come from the same function that Awake uses to turn a page into its
                // search text, so a button shows the letter it looks up.
                for (int i = 0; i < 71; ++i) kana.push_back(LetterPagination::GetLetterByIndex(i));
                browser.letterPagination = &PageStrip<LetterPagination>(panel, "KanaPages", Top - 520, kana, parts);
                // The letter strip shares its place with the level strip. It starts hidden, as
                // does the word list below, which matches the Lessons filter set above.
                browser.letterPagination->Owner().SetActive(false);

                Lists(panel, parts);
                browser.wordScrollRect->Owner().SetActive(false);
                // Done after the other parts exist, so that opened choices lie over the search
                // bar, the strips and the lists.
                overlay.SetAsLastSibling();
                return root;
            }};
}

} // namespace tg
