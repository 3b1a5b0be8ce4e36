/*
 * Builds the tile board from code and hands it back ready to run. Build creates the containers,
 * the timer bar and the two button panels under an inactive area, stores their addresses in a
 * LetterList and then activates the area. The rows themselves stay empty here: the board receives
 * two templates, and running one builds a single item under a given parent. Both templates go
 * through Widget, so a frame and a tile carry the same component and differ in size, label size
 * and the base under the tile.
 */
#include "lessons/LetterListArt.h"

#include "lessons/LessonArt.h"
#include "lessons/KeyboardArt.h"
#include "lessons/LessonLayout.h"
#include "lessons/LetterCardFrame.h"
#include "lessons/LetterList.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/PopupArt.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/GroupAlpha.h"

namespace tg {
namespace {

constexpr float Radius = 18;

ShapeSprites& Shapes() { return UiSystem::Get().Shapes(); }

// The shared part of a frame and a tile: the face that changes its look, the
// syllable, the button and the fade.
LetterCardFrame& Widget(SceneObject& object, const FramePalette& palette, Color right, Color wrong, float labelSize) {
    const Sprite face = Shapes().RoundedRect(Radius);
    auto& widget = object.AddComponent<LetterCardFrame>();
    widget.cardSprite = LessonArt::Tinted(face, palette.card);
    widget.frameSprite = LessonArt::Tinted(Shapes().Frame(Radius, 4), palette.mutedInk);
    widget.correctSprite = LessonArt::Tinted(face, right);
    widget.wronglSprite = LessonArt::Tinted(face, wrong);
    widget.normalLetterMaterial = palette.ink;
    widget.correctLetterMaterial = widget.wrongLetterMaterial = Color::White();
    SceneObject& faceObject = PopupArt::Box(object, "Face", {0, 0}, object.Transform().Size());
    // Frames and tiles both start with the card face. The outline in frameSprite is just stored
    // here, for the component to switch to.
    widget.image = &PopupArt::Fill(faceObject, widget.cardSprite, Color::White(), true);
    widget.image->raycastTarget = true;
    Text& label = PopupArt::Label(object, "Letter", {.size = labelSize, .color = palette.ink, .bold = true}, {0, 2},
                                  object.Transform().Size());
    // A syllable stays on one line even when it is wider than its item.
    label.wrap = false;
    widget.letterTMP = &label;
    auto& button = object.AddComponent<ButtonAnimated>();
    button.shakeWhenNotInteractable = false;
    widget.button = &button;
    widget.groupAlpha = &object.AddComponent<GroupAlpha>();
    return widget;
}

} // namespace

Template LetterListArt::Frame(FramePalette palette, Color right, Color wrong) {
    // The colours are captured by value because the template is kept by the board and runs long
    // after this call has returned.
    return {"LetterFrame", [palette, right, wrong](SceneObject& parent) -> SceneObject& {
                SceneObject& object = PopupArt::Box(parent, "Frame", {0, 0}, FrameSize);
                Widget(object, palette, right, wrong, 50);
                return object;
            }};
}

Template LetterListArt::Tile(FramePalette palette, Color right, Color wrong) {
    return {"LetterCard", [palette, right, wrong](SceneObject& parent) -> SceneObject& {
                SceneObject& object = PopupArt::Box(parent, "Tile", {0, 0}, TileSize);
                // The keycap's side, a little below its face.
                PopupArt::Fill(PopupArt::Box(object, "Base", {0, -7}, TileSize),
                               LessonArt::Tinted(Shapes().RoundedRect(Radius), palette.shadow), Color::White(), true);
                // Added after the base so that the face covers it. Both have TileSize and the base
                // sits 7 lower, so a strip 7 high shows below the face.
                Widget(object, palette, right, wrong, 56);
                return object;
            }};
}

LetterList& LetterListArt::Build(SceneObject& screen, const FramePalette& palette, Color skill, Color right,
                                 Color wrong) {
    SceneObject& area = PopupArt::Box(screen, "Board", LessonLayout::Portrait.answers.position, LessonLayout::Portrait.answers.size);
    area.SetActive(false); // the board wakes once it is wired
    auto& board = area.AddComponent<LetterList>();
    board.letterFramePrefab = Frame(palette, right, wrong);
    board.letterCardPrefab = Tile(palette, right, wrong);
    board.keyboardPrefab = KeyboardArt::Keyboard(palette);
    // Room for two rows and the gap between them: 2 * 92 + 16 = 200 high for frames, and 2 * 100 +
    // 16 = 216 for tiles below.
    board.frameContainer = &PopupArt::Box(area, "Frames", {0, 236}, {1000, 2 * FrameSize.y + LetterList::FrameSpacing});
    board.cardContainer = &PopupArt::Box(area, "Tiles", {0, -20}, {1000, 2 * TileSize.y + LetterList::FrameSpacing});

    SceneObject& cancel = PopupArt::Box(area, "CancelCheck", {0, -270}, {1000, 180});
    SceneObject& track = PopupArt::Box(cancel, "Track", {0, 62}, {760, 18});
    PopupArt::RoundedImage(track, palette.quiet, 9).raycastTarget = false;
    // With its pivot on the left edge and its position at -380, half of the track's 760, the bar
    // starts flush with the track's left end and shrinks towards it.
    SceneObject& bar = PopupArt::Box(track, "Bar", {-380, 0}, {760, 18});
    bar.Transform().pivot = {0, 0.5f};
    PopupArt::RoundedImage(bar, skill, 9).raycastTarget = false;
    board.checkTimer = &bar;
    board.cancelCheckButton = &PopupArt::PillButton(cancel, "Cancel", "LESSONS_CANCEL_CHECK", {0, -30}, 420, palette.quiet,
                                                    palette.ink);
    board.cancelCheckPanel = &cancel;

    // Takes the same place as the cancel panel, so the two are alternatives and would overlap if
    // both were active.
    SceneObject& check = PopupArt::Box(area, "CheckAnswer", {0, -270}, {1000, 180});
    board.checkAnswerButton =
        &PopupArt::PillButton(check, "Check", "LESSONS_CHECK_ANSWER", {0, -30}, 420, skill, Color::White());
    board.checkAnswerPanel = &check;
    area.SetActive(true);
    return board;
}

} // namespace tg
