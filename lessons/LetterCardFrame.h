#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

class ButtonAnimated;
class GroupAlpha;
class Image;
class Text;

// One widget for both the empty frames of a word and its syllable tiles. A
// tile and the frame it lies in name each other in their lists, always in
// pairs; a frame is used while its list is not empty.
class LetterCardFrame : public Component {
public:
    using Action = std::function<void()>;

    int id = 0;
    Ref<Text> letterTMP;
    std::string syllable;
    bool isCardUsed = false;            // a tile that lies in (or flies to) a frame
    bool isPermanentlyDisabled = false; // a pre-filled frame
    Ref<Image> image;
    Sprite cardSprite, frameSprite, correctSprite, wronglSprite;
    Color normalLetterMaterial = Color::Black();
    Color correctLetterMaterial = Color::White();
    Color wrongLetterMaterial = Color::White();
    std::vector<Ref<LetterCardFrame>> letterCardFrameList;
    Vector2 originalPosition; // a tile: its world position in the bank before its last move
    Ref<ButtonAnimated> button;
    Ref<GroupAlpha> groupAlpha;

    void ShowFrame(int frameId, std::string_view text, float delay);
    void ShowCard(int cardId, std::string_view text, float delay);
    // On a tile: flies into the frame; `action` runs on arrival while the
    // frame still holds it. A tile already flying stops where it is first.
    void MoveTo(LetterCardFrame& letterFrame, float duration, Action action);
    // On a frame: empties it and sends its tiles back to the bank; `action`
    // runs when the last has arrived, at once for an empty frame.
    void ReverseMoveTo(bool autoDestroy, float duration, Action action);
    void Hide(Action action);
    bool IsUsed() const { return !letterCardFrameList.empty(); }
    // On a frame: a tile still flying into it lands first.
    bool IsCorrect();
    bool RequiresSyllable(std::string_view wanted) const;
    const std::vector<Ref<LetterCardFrame>>& GetLetterCardList() const { return letterCardFrameList; }
    void SetCorrectSprite() { SetLook(correctSprite, correctLetterMaterial); }
    void SetWrongSprite() { SetLook(wronglSprite, wrongLetterMaterial); }
    void SetInteractable(bool on);
    // Completes a move in flight at once (its arrival runs).
    void Land();
    void UpdateUppercase();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetLook(const Sprite& sprite, Color material);
    void Appear(float delay);
    void Arrive(LetterCardFrame& letterFrame, const Action& action);
    void SetWorldPosition(Vector2 world);

    TweenHandle move_;
    TweenHandle appear_;
    std::uint64_t uppercaseHandle_ = 0;
};

} // namespace tg
