#include "shell/tutorial/TutorialArt.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/PopupArt.h"
#include "shell/tutorial/Membrane.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialStep.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg {
namespace {

using Type = TutorialPointer::PointerAnimationType;

constexpr float HolePadding = 20;
constexpr float HoleRadius = 28;
constexpr float RingWidth = 10;
constexpr float HoleInset = 9; // within the ring's width, beyond 28 (1 - 1/sqrt 2)
constexpr float GlyphSize = 120;
constexpr Vector2 CardSize{940, 420};

// The hand or arrow of a pointer type, and the side of the control it sits
// on: the side it points from (y up).
struct Glyph {
    const char* text;
    Vector2 side;
};

Glyph GlyphOf(Type type) {
    switch (type) {
    case Type::Left: return {"\U0001F448", {1, 0}};
    case Type::Up: return {"\U0001F446", {0, -1}};
    case Type::Right: return {"\U0001F449", {-1, 0}};
    case Type::Down: return {"\U0001F447", {0, 1}};
    case Type::UpLeft: return {"\u2196", {1, -1}};
    case Type::UpRight: return {"\u2197", {-1, -1}};
    case Type::DownLeft: return {"\u2199", {1, 1}};
    case Type::DownRight: return {"\u2198", {-1, 1}};
    case Type::Finger: return {"\U0001F446", {}};
    case Type::None: break;
    }
    return {"", {}};
}

// The lit frame around the control; the membrane's cut-out lies inside it,
// inset so that the cut-out's square corners stay under the frame's rounded
// ones (a corner of radius r leaves r(1 - 1/sqrt 2) of the square outside).
TutorialPointer& Hole(SceneObject& step, const char* name, const FramePalette& palette) {
    SceneObject& object = SceneObject::Create(step, name);
    auto& pointer = object.AddComponent<TutorialPointer>();
    pointer.wrapPointToObject = true;
    pointer.wrapHorizontalPadding = pointer.wrapVerticalPadding = HolePadding;
    SceneObject& shape = SceneObject::Create(object, "Shape");
    shape.Transform().Stretch();
    shape.Transform().sizeDelta = {-2 * HoleInset, -2 * HoleInset};
    PopupArt::RoundedImage(shape, Color::Clear(), HoleRadius - HoleInset);
    SceneObject& ring = SceneObject::Create(object, "Ring");
    ring.Transform().Stretch();
    Image& frame = PopupArt::RoundedImage(ring, palette.accent, HoleRadius);
    frame.sprite = UiSystem::Get().Shapes().Frame(HoleRadius, RingWidth);
    return pointer;
}

// An arrow's frame wraps the control, so that the arrow stands just beyond the
// control's edge whatever its size, and the arrow itself moves: its stroke is
// a share of its own size, not of the control's. The finger sits on the
// control and pulses.
TutorialPointer& Pointer(SceneObject& step, const char* name, Type type, const FramePalette& palette) {
    SceneObject& object = SceneObject::Create(step, name);
    object.Transform().SetSize({GlyphSize, GlyphSize});
    auto& pointer = object.AddComponent<TutorialPointer>();
    const Glyph glyph = GlyphOf(type);
    const bool finger = type == Type::Finger;
    pointer.wrapPointToObject = !finger;
    const Vector2 anchor{0.5f + glyph.side.x / 2, 0.5f + glyph.side.y / 2};
    const Vector2 offset = finger ? Vector2{GlyphSize / 4, -GlyphSize / 2} : glyph.side.Scale({GlyphSize / 2, GlyphSize / 2});
    Text& label = PopupArt::Label(object, "Glyph", {.size = 96, .color = palette.accent}, offset,
                                  {GlyphSize, GlyphSize});
    label.Owner().Transform().SetAnchors(anchor, anchor);
    label.text = glyph.text;
    label.wrap = false;
    (finger ? pointer : label.Owner().AddComponent<TutorialPointer>()).type = type;
    return pointer;
}

} // namespace

Tutorial& TutorialArt::Create(SceneObject& parent, std::string tutorialName) {
    SceneObject& root = SceneObject::Create(parent, tutorialName);
    root.Transform().Stretch();
    auto& tutorial = root.AddComponent<Tutorial>();
    tutorial.tutorialName = std::move(tutorialName);
    return tutorial;
}

TutorialStep& TutorialArt::AddStep(Tutorial& tutorial, const StepSpec& spec) {
    const FramePalette& palette = FramePalette::Get();
    TutorialStep* previous = nullptr;
    int number = 1;
    for (const auto& child : tutorial.Owner().Children())
        if (TutorialStep* step = child->GetComponent<TutorialStep>()) previous = step, ++number;

    SceneObject& object = SceneObject::Create(tutorial.Owner(), spec.name);
    object.SetActive(false); // the membrane takes its hole when it first wakes
    object.Transform().Stretch();
    auto& step = object.AddComponent<TutorialStep>();

    SceneObject& dim = SceneObject::Create(object, "Membrane");
    dim.Transform().Stretch();
    Image& membrane = dim.AddComponent<Image>();
    TutorialPointer& hole = Hole(object, HoleName, palette);
    Image& holeShape = *hole.Owner().Find("Shape")->GetComponent<Image>();
    membrane.cutOut = &holeShape.Owner();
    dim.AddComponent<Membrane>().memberaneHole = &holeShape;
    step.membrane = &membrane;
    Pointer(object, PointerName, spec.pointer, palette);

    SceneObject& card = PopupArt::Card(object, CardSize, {0, spec.cardY}, palette);
    const PopupArt::TextStyle body{.size = 46, .color = palette.ink};
    const Vector2 textSize{CardSize.x - 200, 220};
    if (spec.textKey.empty())
        PopupArt::Label(card, "Text", body, {0, 70}, textSize);
    else
        PopupArt::LocalizedText(card, "Text", spec.textKey, body, {0, 70}, textSize);

    SceneObject& badge = SceneObject::Create(card, "StepIndicator");
    badge.Transform().SetAnchors({0, 1}, {0, 1});
    badge.Transform().anchoredPosition = {64, -64};
    badge.Transform().SetSize({72, 72});
    badge.SetActive(false); // remote configuration may show it
    Image& disc = badge.AddComponent<Image>();
    disc.sprite = UiSystem::Get().Shapes().Circle();
    disc.color = palette.quiet;
    disc.raycastTarget = false;
    PopupArt::Label(badge, "Number", {.size = 40, .color = palette.ink, .bold = true}, {0, 0}, {72, 72}).text =
        std::to_string(number);
    step.stepIndicator = &badge;

    step.closeButton = &PopupArt::PillButton(card, "Skip", "TUTORIAL_SKIP", {-220, -120}, 380, palette.quiet,
                                             palette.ink);
    if (spec.last)
        step.finishButton = &PopupArt::PillButton(card, "Finish", "TUTORIAL_FINISH", {220, -120}, 380,
                                                  palette.accent, palette.onAccent);
    else
        step.nextButton = &PopupArt::PillButton(card, "Next", "TUTORIAL_NEXT", {220, -120}, 380, palette.accent,
                                                palette.onAccent);

    if (previous)
        previous->nextStep = &step;
    else
        tutorial.firstStep = &step;
    return step;
}

TutorialPointer& TutorialArt::AddHole(TutorialStep& step, const char* name) {
    TutorialPointer& hole = Hole(step.Owner(), name, FramePalette::Get());
    hole.Owner().SetSiblingIndex(2); // under the other marks and the card
    return hole;
}

TutorialPointer& TutorialArt::AddPointer(TutorialStep& step, const char* name, TutorialPointer::PointerAnimationType type) {
    TutorialPointer& pointer = Pointer(step.Owner(), name, type, FramePalette::Get());
    pointer.Owner().SetSiblingIndex(2);
    return pointer;
}

} // namespace tg
