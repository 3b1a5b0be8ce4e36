/*
 * Builds the rows of the dictionary browser on demand: level headers, lesson rows, word rows and
 * word cards. Each factory returns a named Template around a lambda that creates the objects under
 * a given parent, hands their labels and buttons to the row's component and returns the root
 * object. The templates nest: a lesson row carries its expanded form, which carries word rows,
 * which carry the card. Palette and skill colours are read inside the lambdas, so they are those
 * in force when a row is built, while the kind is captured by value when the template is made.
 */
#include "trainers/dictionary/DictionaryRowTemplates.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shell/frame/FramePalette.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/ButtonAnimated.h"
#include "trainers/dictionary/CategoryName.h"
#include "trainers/dictionary/DictionaryArt.h"
#include "trainers/dictionary/LessonWordListFull.h"
#include "trainers/dictionary/LessonWordListShort.h"
#include "trainers/dictionary/WordFull.h"

namespace tg {
namespace {

using Art = DictionaryArt;
using LessonType = LessonWordList::LessonType;
using WordType = WordShort::WordType;

constexpr float LessonHeight = 168;
constexpr float WordHeight = 124;
constexpr float CardHeight = 470;
// Horizontal places are worked out from the centre of a row: with a list width of 920 the right
// edge lies at 460, so a badge at HalfWidth - 80 is centred on 380.
constexpr float HalfWidth = Art::ListWidth / 2;

// Locked rows stay readable but plainly out of reach.
void Grey(SceneObject& row) { row.AddComponent<CanvasGroup>().alpha = 0.45f; }

// The title, word count and progress of a lesson row, filled by SetLesson.
void LessonHeader(SceneObject& plate, LessonWordList& row, LessonType kind, const FramePalette& palette) {
    // Serves both the collapsed row and the header of the expanded one. The plate is the object
    // that receives the labels, the row is the component that remembers them; in the expanded form
    // the two belong to different objects.
    const Art::SkillColors colors = Art::CurrentColors();
    row.lessonType = kind;
    // The title is 920 - 260 = 660 wide around x = -90, so it runs from -420 to 240 and stays
    // clear of the badge, which begins at 380 - 52 = 328. The details and the progress bar share
    // this centre and width.
    row.titleLabel = &Art::RowLabel(plate, "Title", {.size = 48, .color = palette.ink, .bold = true},
                                    {-90, 34}, {Art::ListWidth - 260, 70});
    Localize& details =
        Art::ParameterLabel(plate, "Details", "DICT_LESSON_WORDS", "count",
                            {.size = 34, .color = palette.mutedInk, .alignment = Alignment::MiddleLeft}, {-90, -18},
                            {Art::ListWidth - 260, 50});
    row.detailsLabel = &details;
    row.progressImage = &Art::ProgressBar(plate, {-90, -60}, Art::ListWidth - 260, 14, colors.normal, palette);
    const Vector2 badge{HalfWidth - 80, 0};
    // Only the default kind assigns progressLabel. Mastered and locked lessons get a fixed symbol
    // in the same place, so code that writes the percentage must allow for a label that was not
    // set here.
    switch (kind) {
    case LessonType::Mastered: Art::Badge(plate, "Mastered", badge, 104, Art::Success(), palette.onAccent, "\u2713"); break;
    case LessonType::Locked: Art::Badge(plate, "Locked", badge, 104, palette.quiet, palette.mutedInk, "\U0001F512"); break;
    default: row.progressLabel = &Art::Badge(plate, "Percent", badge, 104, colors.normal, palette.onAccent, "0"); break;
    }
}

// The history dots, favourite star, play button and the rest of a word card.
void CardControls(SceneObject& card, WordFull& full, const FramePalette& palette) {
    const Art::SkillColors colors = Art::CurrentColors();
    ShapeSprites& shapes = UiSystem::Get().Shapes();
    // The history dots are created below without a sprite; the component keeps these three shapes
    // for them.
    full.progressNew = shapes.Ring(0.25f);
    full.progressCorrect = shapes.Circle();
    full.progressWrong = shapes.Frame(6, 5);
    for (int k = 0; k < 5; ++k) {
        SceneObject& dot = SceneObject::Create(card, "History" + std::to_string(k));
        // Centres fall at x = -410, -350, -290, -230 and -170, which leaves 20 between dots 40
        // wide; y is -235 + 50 = -185.
        dot.Transform().anchoredPosition = {-HalfWidth + 50 + 60 * static_cast<float>(k), -CardHeight / 2 + 50};
        dot.Transform().SetSize({40, 40});
        Image& image = dot.AddComponent<Image>();
        image.color = colors.normal;
        image.raycastTarget = false;
        image.type = Image::Type::Sliced;
        // Appended from left to right, so index 0 is the leftmost dot.
        full.progressImageList.push_back(&image);
    }
    // The three round buttons form a column at x = 370, with centres at y = 145, 0 and -145; at a
    // size of 120 that leaves 25 between them.
    const auto roundButton = [&](const char* name, Vector2 at, Color fill, Color ink, std::string_view glyph) {
        return &Art::RoundButton(card, name, at, 120, fill, ink, glyph);
    };
    full.favoriteButton = roundButton("Favorite", {HalfWidth - 90, CardHeight / 2 - 90}, Art::Gold(), palette.ink,
                                      "\u2605");
    // The on and off sprites are meant for the button's round background, not for the star glyph,
    // so the image is taken from the button and the button has to exist first.
    full.favoriteImage = full.favoriteButton->backgroundImage;
    full.favoriteSpriteOn = shapes.Circle();
    full.favoriteSpriteOff = shapes.Ring(0.18f);
    full.playButton = roundButton("Play", {HalfWidth - 90, 0}, colors.normal, palette.onAccent, "\u25B6");
    full.lessButton = roundButton("Less", {HalfWidth - 90, -CardHeight / 2 + 90}, palette.quiet, palette.ink, "\u25B2");
    // Restore and Delete share one place, {140, -145}, and one width, so only one of them can be
    // visible at a time. Neither is hidden here.
    full.restoreButton = &PopupArt::PillButton(card, "Restore", "DICT_RESTORE", {140, -CardHeight / 2 + 90}, 360,
                                               colors.normal, palette.onAccent);
    full.deleteButton = &PopupArt::PillButton(card, "Delete", "DICT_DELETE", {140, -CardHeight / 2 + 90}, 360,
                                              palette.quiet, palette.ink);
    for (const char* gender : {"f", "m", "n"}) {
        // The list's size before the push gives the column: x = 20, 100 and 180 for f, m and n.
        // Dropping the push below would pile the badges on one another.
        const float x = 20.f + 80 * static_cast<float>(full.genderTagList.size());
        Text& tag = Art::Badge(card, gender, {x, -70}, 64, colors.darker, palette.onAccent, gender);
        // Badge returns its label, so the parent of the label's object is stored; showing or
        // hiding that entry then affects the plate and the letter together.
        full.genderTagList.push_back(tag.Owner().Parent());
    }
}

} // namespace

Template DictionaryRowTemplates::CategoryName() {
    return {"CategoryName", [](SceneObject& parent) -> SceneObject& {
                SceneObject& row = SceneObject::Create(parent, "CategoryName");
                row.Transform().SetSize({Art::ListWidth, 96});
                // This row is created directly and not through Art::Row, so it states its height
                // to the surrounding layout group itself.
                row.AddComponent<LayoutElement>().preferredHeight = 96;
                // The qualification is needed: inside this class the plain name CategoryName finds
                // the static method, not the component type.
                auto& header = row.AddComponent<tg::CategoryName>();
                header.titleLabel = &Art::ParameterLabel(
                    row, "Title", "DICT_CATEGORY_NAME", "level",
                    {.size = 46, .color = Art::CurrentColors().darker, .bold = true, .alignment = Alignment::MiddleLeft},
                    {0, -8}, {Art::ListWidth - 40, 80});
                return row;
            }};
}

Template DictionaryRowTemplates::LessonRow(LessonType kind) {
    return {"LessonRow", [kind](SceneObject& parent) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject& row = Art::Row(parent, "LessonRow", LessonHeight, palette);
                auto& lesson = row.AddComponent<LessonWordListShort>();
                LessonHeader(row, lesson, kind, palette);
                lesson.moreButton = &Art::RowButton(row, palette);
                // The same kind is passed on, so the row keeps its badge when it is expanded.
                lesson.fullTemplate = LessonRowFull(kind);
                if (kind == LessonType::Locked) Grey(row);
                return row;
            }};
}

Template DictionaryRowTemplates::LessonRowFull(LessonType kind) {
    return {"LessonRowFull", [kind](SceneObject& parent) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject& row = SceneObject::Create(parent, "LessonRowFull");
                row.Transform().SetSize({Art::ListWidth, LessonHeight});
                // Stacks the two children in the order they are created, the header first and the
                // words below it, with a gap of 14.
                auto& layout = row.AddComponent<VerticalLayoutGroup>();
                layout.spacing = Art::RowGap;
                layout.childForceExpandHeight = false;
                layout.childAlignment = Alignment::UpperCenter;
                auto& full = row.AddComponent<LessonWordListFull>();
                SceneObject& header = Art::Row(row, "Header", LessonHeight, palette);
                // Replaces the colour Art::Row gave the plate, to set an expanded lesson apart.
                // Art::Row has to put its Image on the row object itself, because the result is
                // dereferenced directly.
                header.GetComponent<Image>()->color = palette.quiet;
                LessonHeader(header, full, kind, palette);
                full.lessButton = &Art::RowButton(header, palette);
                // The button holds a default colour of its own, so it must match the plate's
                // colour set above; change the two together.
                full.lessButton->defaultImageColor = palette.quiet;
                SceneObject& words = SceneObject::Create(row, "Words");
                // No words exist yet, so the container starts without height.
                words.Transform().SetSize({Art::ListWidth, 0});
                auto& list = words.AddComponent<VerticalLayoutGroup>();
                list.spacing = Art::RowGap / 2;
                list.childForceExpandHeight = false;
                list.padding = {24, 0, 0, 0};
                full.wordListContainer = &words;
                // Only default and mastered word rows hang from a lesson; a locked word row has to
                // be requested from WordRow directly.
                full.defaultWordTemplate = WordRow(WordType::Default);
                full.masteredWordTemplate = WordRow(WordType::Mastered);
                // The group goes on the header alone. The words container is its sibling, so it is
                // not dimmed, unlike LessonRow, which greys its whole row.
                if (kind == LessonType::Locked) Grey(header);
                return row;
            }};
}

Template DictionaryRowTemplates::WordRow(WordType kind) {
    return {"WordRow", [kind](SceneObject& parent) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                const Art::SkillColors colors = Art::CurrentColors();
                SceneObject& row = Art::Row(parent, "WordRow", WordHeight, palette);
                auto& word = row.AddComponent<WordShort>();
                word.wordType = kind;
                // The label is 700 wide around x = -80 and ends at 270, before the percentage,
                // which begins at 384 - 70 = 314.
                word.wordLabel = &Art::RowLabel(row, "Word", {.size = 52, .color = palette.ink}, {-80, 0},
                                                {Art::ListWidth - 220, WordHeight});
                const Vector2 badge{HalfWidth - 76, 0};
                switch (kind) {
                case WordType::Mastered: Art::Badge(row, "Mastered", badge, 84, Art::Success(), palette.onAccent, "\u2713"); break;
                case WordType::Locked: Art::Badge(row, "Locked", badge, 84, palette.quiet, palette.mutedInk, "\U0001F512"); break;
                // As with lessons, only this case assigns progressLabel; the other kinds show a
                // symbol.
                default:
                    word.progressLabel = &Art::ParameterLabel(row, "Percent", "DICT_WORD_PERCENT", "percent",
                                                              {.size = 38, .color = colors.darker, .bold = true},
                                                              badge, {140, WordHeight});
                    break;
                }
                word.moreButton = &Art::RowButton(row, palette);
                // The chain of templates ends here, since a card carries none of its own.
                word.cardTemplate = WordCard();
                if (kind == WordType::Locked) Grey(row);
                return row;
            }};
}

Template DictionaryRowTemplates::WordCard() {
    return {"WordCard", [](SceneObject& parent) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject& card = Art::Row(parent, "WordCard", CardHeight, palette);
                card.GetComponent<Image>()->color = palette.card;
                SceneObject& frame = SceneObject::Create(card, "Frame");
                frame.Transform().Stretch();
                Image& outline = frame.AddComponent<Image>();
                outline.sprite = UiSystem::Get().Shapes().Frame(28, 5);
                outline.type = Image::Type::Sliced;
                outline.color = Art::CurrentColors().normal;
                // The outline stretches over the whole card, so it is kept out of hit testing and
                // cannot take touches meant for the controls.
                outline.raycastTarget = false;
                auto& full = card.AddComponent<WordFull>();

                SceneObject& picture = SceneObject::Create(card, "Picture");
                picture.Transform().anchoredPosition = {-HalfWidth + 170, 50};
                picture.Transform().SetSize({280, 280});
                PopupArt::RoundedImage(picture, palette.paper, 36);
                SceneObject& illustration = SceneObject::Create(picture, "Illustration");
                // The 280 plate leaves a margin of 20 on each side of the illustration.
                illustration.Transform().SetSize({240, 240});
                Image& image = illustration.AddComponent<Image>();
                image.preserveAspect = true;
                image.raycastTarget = false;
                image.color.a = 0; // until the picture has loaded
                full.illustration = &image;

                const float x = 140;
                // The word is narrower than the lines below it, to leave room for the favourite
                // button, and its centre moves by 20 to match: 120 - 220 and 140 - 240 both put
                // the left edge at -100.
                full.wordLabel = &Art::RowLabel(card, "Word", {.size = 68, .color = palette.ink, .bold = true},
                                                {x - 20, 150}, {440, 110});
                full.transcriptionLabel =
                    &Art::RowLabel(card, "Transcription", {.size = 40, .color = palette.mutedInk}, {x, 70}, {480, 60});
                full.translationLabel =
                    &Art::RowLabel(card, "Translation", {.size = 52, .color = palette.ink}, {x, -5}, {480, 80});
                CardControls(card, full, palette);
                return card;
            }};
}

} // namespace tg
