/*
 * Moves syllable tiles between their bank and the frames of a word. MoveTo links tile and frame at
 * once, but the frame changes only when the flight ends: Arrive then copies the tile's look and
 * syllable into the frame and hides the tile. ReverseMoveTo undoes the links first and then flies
 * the tiles back to the place MoveTo saved, so it relies on MoveTo having run before. The tween
 * callbacks hold Refs and test them, because a tile or frame can be destroyed while a flight is
 * still running.
 */
#include "lessons/LetterCardFrame.h"

#include "data/Profile.h"
#include "platform/core/Utf.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/menus/SideMenu.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/GroupAlpha.h"

#include <algorithm>
#include <memory>

namespace tg {
namespace {

bool Animated() { return Profile::instance().effects.animateAnswer; }

// Also drops entries whose object is gone, since IsUsed only looks at whether a list is empty.
void Remove(std::vector<Ref<LetterCardFrame>>& list, const LetterCardFrame& item) {
    std::erase_if(list, [&item](const Ref<LetterCardFrame>& entry) { return !entry || entry.Get() == &item; });
}

bool Holds(const std::vector<Ref<LetterCardFrame>>& list, const LetterCardFrame& item) {
    return std::any_of(list.begin(), list.end(), [&item](const Ref<LetterCardFrame>& entry) { return entry.Get() == &item; });
}

} // namespace

void LetterCardFrame::Awake() {
    if (!button) button = Owner().GetComponent<ButtonAnimated>();
    if (!groupAlpha) groupAlpha = Owner().GetComponent<GroupAlpha>();
}

// With no side menu the handle stays 0, and OnDestroy then has nothing to remove.
void LetterCardFrame::Start() {
    UpdateUppercase();
    if (SideMenu* side = SideMenu::instance.Get()) {
        Ref<LetterCardFrame> self(this);
        uppercaseHandle_ = side->OnUppecaseChanged.Add([self] { if (self) self->UpdateUppercase(); });
    }
}

void LetterCardFrame::OnDestroy() {
    if (SideMenu* side = SideMenu::instance.Get(); side && uppercaseHandle_) side->OnUppecaseChanged.Remove(uppercaseHandle_);
}

// Sets only the flag on the text. The syllable, which the answer checks compare, keeps its own
// case.
void LetterCardFrame::UpdateUppercase() {
    if (letterTMP) letterTMP->upperCase = Profile::instance().isUpppercase;
}

void LetterCardFrame::SetLook(const Sprite& sprite, Color material) {
    if (image) image->sprite = sprite;
    if (letterTMP) letterTMP->color = material;
}

void LetterCardFrame::SetInteractable(bool on) {
    if (button) button->interactable(on);
}

// The syllable is the expected answer and is not displayed. The text starts empty because Arrive
// appends to it.
void LetterCardFrame::ShowFrame(int frameId, std::string_view text, float delay) {
    id = frameId;
    syllable = text;
    letterCardFrameList.clear();
    SetLook(frameSprite, normalLetterMaterial);
    if (letterTMP) letterTMP->text = "";
    Appear(delay);
}

void LetterCardFrame::ShowCard(int cardId, std::string_view text, float delay) {
    id = cardId;
    syllable = text;
    letterCardFrameList.clear();
    SetLook(cardSprite, normalLetterMaterial);
    if (letterTMP) letterTMP->text = syllable;
    Appear(delay);
}

// With animation on, the object stays inactive until the delay is over and the punch starts, which
// lets a row appear one item after another.
void LetterCardFrame::Appear(float delay) {
    if (!Animated()) {
        Owner().SetActive(true);
        return;
    }
    Owner().SetActive(false);
    RectTransform& rect = Transform();
    Ref<LetterCardFrame> self(this);
    appear_ = Tween::Punch(
                  this, [&rect] { return rect.localScale; }, [&rect](Vector2 v) { rect.localScale = v; },
                  {1.2f, 1.2f}, 0.75f, 1, 0)
                  ->SetDelay(delay)
                  ->OnStart([self] { if (self) self->Owner().SetActive(true); });
}

// Shifts anchoredPosition by the distance from the current place to the target, both measured in
// the parent's space, so anchors and pivot need no handling. From local (10, 0) to a target at
// (30, 5) the shift is (20, 5).
void LetterCardFrame::SetWorldPosition(Vector2 world) {
    RectTransform& rect = Transform();
    if (SceneObject* parent = Owner().Parent()) {
        const RectTransform& space = parent->Transform();
        rect.anchoredPosition += space.WorldToLocal(world) - space.WorldToLocal(rect.WorldPosition());
    } else {
        rect.anchoredPosition += world - rect.WorldPosition();
    }
}

void LetterCardFrame::Land() {
    if (move_ && move_->IsActive()) move_->Complete();
}

void LetterCardFrame::MoveTo(LetterCardFrame& letterFrame, float duration, Action action) {
    // A tile sent back while flying in must not land afterwards.
    if (move_) move_->Kill();
    // Linked before the flight starts, so IsUsed is true at once and a tile tapped during the
    // flight picks another frame.
    letterFrame.letterCardFrameList.push_back(this);
    letterCardFrameList = {&letterFrame};
    originalPosition = Transform().WorldPosition();
    // Set after the kill above, because ending a return flight runs its home callback, which
    // clears this flag.
    isCardUsed = true;
    Ref<LetterCardFrame> frame(&letterFrame);
    Ref<LetterCardFrame> self(this);
    const auto arrive = [self, frame, action] {
        if (self && frame) self->Arrive(*frame, action);
    };
    // Here the arrival, and with it the action, runs before MoveTo returns.
    if (!Animated() || duration <= 0) {
        SetWorldPosition(letterFrame.Transform().WorldPosition());
        arrive();
        return;
    }
    const Vector2 from = Transform().WorldPosition();
    const Vector2 to = letterFrame.Transform().WorldPosition();
    auto progress = std::make_shared<float>(0);
    move_ = Tween::To<float>(
                this, [progress] { return *progress; },
                [self, frame, from, to, progress](float t) {
                    *progress = t;
                    // The frame's place is read each step: a re-layout may have moved it.
                    if (self) self->SetWorldPosition(Lerp(from, frame ? frame->Transform().WorldPosition() : to, t));
                },
                1.0f, duration)
                ->SetEase(Ease::OutSine)
                ->OnComplete(arrive);
}

void LetterCardFrame::Arrive(LetterCardFrame& letterFrame, const Action& action) {
    if (!Holds(letterFrame.letterCardFrameList, *this)) return;
    if (appear_) appear_->Kill(); // its start would show the tile again
    if (letterFrame.image && image) letterFrame.image->sprite = image->sprite;
    if (letterFrame.letterTMP && letterTMP) {
        letterFrame.letterTMP->color = letterTMP->color;
        // Appended, so a frame can collect several tiles, in the order they arrive.
        letterFrame.letterTMP->text += syllable;
    }
    Owner().SetActive(false);
    if (action) action();
}

void LetterCardFrame::ReverseMoveTo(bool autoDestroy, float duration, Action action) {
    if (letterTMP) letterTMP->text = "";
    SetLook(frameSprite, normalLetterMaterial);
    // Taking the list over first makes the frame free from here on, though its tiles are still on
    // their way.
    std::vector<Ref<LetterCardFrame>> tiles = std::move(letterCardFrameList);
    letterCardFrameList.clear();
    std::erase_if(tiles, [](const Ref<LetterCardFrame>& tile) { return !tile; });
    if (tiles.empty()) {
        if (action) action();
        return;
    }
    auto left = std::make_shared<int>(static_cast<int>(tiles.size()));
    for (const Ref<LetterCardFrame>& tile : tiles) {
        LetterCardFrame& card = *tile;
        // Killed, not completed: an inbound tile must turn back from where it is without Arrive
        // adding its syllable.
        if (card.move_) card.move_->Kill();
        Remove(card.letterCardFrameList, *this);
        // Arrive hid the tile when it landed, so it has to be shown for the way back.
        card.Owner().SetActive(true);
        Ref<LetterCardFrame> back(&card);
        // The tile keeps isCardUsed until this runs, so it cannot be tapped in mid-flight. With
        // three tiles the shared counter goes 3, 2, 1, 0 and the action runs once, at 0.
        const auto home = [back, autoDestroy, left, action] {
            if (back) {
                back->isCardUsed = false;
                if (autoDestroy) Destroy(back->Owner());
            }
            if (--*left == 0 && action) action();
        };
        const Vector2 from = card.Transform().WorldPosition();
        const Vector2 to = card.originalPosition;
        auto progress = std::make_shared<float>(0);
        card.move_ = Tween::To<float>(
                         &card, [progress] { return *progress; },
                         [back, from, to, progress](float t) {
                             *progress = t;
                             if (back) back->SetWorldPosition(Lerp(from, to, t));
                         },
                         1.0f, duration)
                         ->SetEase(Ease::OutSine)
                         ->OnKill(home); // also on arrival; a killed return counts as home
    }
}

// Alpha returns to 1 only after the object is inactive; otherwise it would flash up, and left at 0
// it would be invisible when next shown. Without animation or a GroupAlpha the action runs inside
// the call.
void LetterCardFrame::Hide(Action action) {
    if (!Animated() || !groupAlpha) {
        Owner().SetActive(false);
        if (action) action();
        return;
    }
    Ref<GroupAlpha> group = groupAlpha;
    Ref<LetterCardFrame> self(this);
    Tween::To<float>(
        this, [group] { return group ? group->alpha() : 0.0f; }, [group](float a) { if (group) group->alpha(a); }, 0.0f,
        0.25f)
        ->SetEase(Ease::OutSine)
        ->OnComplete([self, group, action] {
            if (self) self->Owner().SetActive(false);
            if (group) group->alpha(1);
            if (action) action();
        });
}

// Tiles land first because the shown text is filled on arrival. The length is compared before the
// contents: a frame for "ab" holding only "a" shows 1 unit against 2 and fails, as does an empty
// frame with a syllable to fill.
bool LetterCardFrame::IsCorrect() {
    for (const Ref<LetterCardFrame>& tile : letterCardFrameList)
        if (tile) tile->Land();
    const std::string shown = letterTMP ? letterTMP->text : "";
    if (Utf::Utf16Length(shown) != Utf::Utf16Length(syllable)) return false;
    return std::all_of(letterCardFrameList.begin(), letterCardFrameList.end(), [this](const Ref<LetterCardFrame>& tile) {
        return tile && syllable.find(tile->syllable) != std::string::npos;
    });
}

// A tile counts from the moment MoveTo lists it, so of two equal tiles the second is refused here
// and goes on to the next matching frame.
bool LetterCardFrame::RequiresSyllable(std::string_view wanted) const {
    if (syllable.find(wanted) == std::string::npos) return false;
    return std::none_of(letterCardFrameList.begin(), letterCardFrameList.end(),
                        [wanted](const Ref<LetterCardFrame>& tile) { return tile && tile->syllable == wanted; });
}

} // namespace tg
