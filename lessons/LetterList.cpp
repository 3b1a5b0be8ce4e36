/*
 * Runs the spelling board for one word. ShowLetterList splits the word, builds its frames and
 * shuffled tiles and lays them out. A tapped tile flies to the first free frame; once none is
 * free, PrepareCheck opens a check that a button or a shrinking bar completes and that the player
 * can still take back. Correct, wrong, timeout and help all pass through Judge, which lets only
 * the first of them through, and lead to onNext after a delay; all but correct replay the solution
 * before it. Taps need inputEnabled_, which pauses switch, and a card with judged_ not yet set.
 */
#include "lessons/LetterList.h"

#include "data/Dictionary.h"
#include "data/Profile.h"
#include "lessons/Keyboard.h"
#include "lessons/LetterCardFrame.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "shell/widgets/ButtonAnimated.h"

#include <algorithm>
#include <cmath>

namespace tg {
namespace {

// A random count in [n / 3, 2n / 3).
int ThirdsDraw(int n) { return Random::Range(n / 3, 2 * n / 3); }

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Puts items side by side, centred in `rect` (the parent's local space), each
// centred vertically in the band [bandBottom, bandBottom + bandHeight].
void PlaceRow(const std::vector<LetterCardFrame*>& items, const Rect& rect, float bandBottom, float bandHeight,
              float spacing) {
    if (items.empty()) return;
    // The gaps lie only between items. Two items 20 wide with spacing 10 take 50; in a rectangle
    // from 0 to 100 the first starts at 25 and the second at 55.
    float total = spacing * static_cast<float>(items.size() - 1);
    for (const LetterCardFrame* item : items) total += item->Transform().Size().x;
    float left = rect.x + (rect.width - total) / 2;
    for (LetterCardFrame* item : items) {
        RectTransform& t = item->Transform();
        const Vector2 size = t.Size();
        // The point where the item's pivot must lie. An item 20 wide starting at 25 with a pivot
        // of 0.5 gets x = 35; the y term does the same from the middle of the band.
        const Vector2 pivot{left + size.x * t.pivot.x, bandBottom + bandHeight / 2 + (t.pivot.y - 0.5f) * size.y};
        // anchoredPosition counts from the anchor, so the anchor's place in the parent is
        // subtracted.
        const Vector2 anchor = rect.Min() + t.anchorMin.Scale(rect.Size());
        t.anchoredPosition = pivot - anchor;
        left += size.x + spacing;
    }
}

// One row in the whole rectangle, or two rows in bands from its top.
void PlaceRows(const std::vector<LetterCardFrame*>& items, const LetterList::RowPlan& plan, const Rect& rect) {
    if (items.empty()) return;
    if (plan.second == 0) {
        PlaceRow(items, rect, rect.y, rect.height, plan.spacing);
        return;
    }
    // The first item's height sets both bands, so the items are taken to be equally tall.
    const float h = items.front()->Transform().Size().y;
    const std::vector<LetterCardFrame*> first(items.begin(), items.begin() + plan.first);
    const std::vector<LetterCardFrame*> second(items.begin() + plan.first, items.end());
    PlaceRow(first, rect, rect.Top() - h, h, plan.spacing);
    PlaceRow(second, rect, rect.Top() - h - LetterList::FrameSpacing - h, h, plan.spacing);
}

} // namespace

// Up to 12 syllables stay in one row. A longer word breaks at the last space within reach of the
// first row, and that space is dropped: 15 syllables with a space at index 7 give rows of 7 and 7.
// An earlier space is not tried, as it would leave an even longer second row. With no usable space
// the word is halved, so 15 become 8 and 7.
LetterList::RowPlan LetterList::PlanFrameRows(const std::vector<std::string>& syllables) {
    const int n = static_cast<int>(syllables.size());
    if (n <= 12) return {n, 0, -1, FrameSpacing};
    for (int i = std::min(12, n - 1); i >= 1; --i) {
        if (syllables[i] != " ") continue;
        if (n - i - 1 <= 12) return {i, n - i - 1, i, FrameSpacing};
        break;
    }
    return {(n + 1) / 2, n - (n + 1) / 2, -1, FrameSpacing};
}

LetterList::RowPlan LetterList::PlanBankRows(const std::vector<float>& widths, float bankWidth) {
    const int c = static_cast<int>(widths.size());
    // Returns early because the spacing below divides by the count.
    if (c == 0) return {0, 0, -1, 0};
    float total = 0;
    for (float w : widths) total += w;
    // Shares out the free width of two rows, at most 64 per tile. Ten tiles of 100 in a bank of
    // 900 give (1800 - 1000) / 10 = 80, cut to 64. One row would need 1576, so they split into 5
    // and 5, each 756 wide.
    const float spacing = std::min(64.0f, std::nearbyint((2 * bankWidth - total) / static_cast<float>(c)));
    if (total + spacing * static_cast<float>(c - 1) <= bankWidth) return {c, 0, -1, spacing};
    return {(c + 1) / 2, c - (c + 1) / 2, -1, spacing};
}

void LetterList::Awake() {
    const Vector2 screen = Engine::Get().ScreenSize();
    // Recorded here so that the first Update does not take the starting size for a change.
    lastScreenWidth = static_cast<int>(screen.x);
    lastScreenHeight = static_cast<int>(screen.y);
    Ref<LetterList> self(this);
    if (cancelCheckButton) cancelCheckButton->onClick.Add([self] { if (self) self->CacnelAnswerCheck(); });
    if (checkAnswerButton) checkAnswerButton->onClick.Add([self] { if (self) self->CheckAnswer(); });
    SetShown(cancelCheckPanel, false);
    SetShown(checkAnswerPanel, false);
    // Every word is answered with tiles: the keyboard only stands by, hidden.
    if (keyboardPrefab) {
        SceneObject& object = Instantiate(keyboardPrefab, Owner());
        object.SetActive(false);
        keyboard = object.GetComponent<Keyboard>();
        if (keyboard) keyboard->SetLocale(Keyboard::KeyboardLocale::English);
    }
}

void LetterList::Start() {
    const Profile& profile = Profile::instance();
    if (keyboard) keyboard->SetKeyboardType(profile.keyboard);
    // Decides in PrepareCheck between the check button and the timed bar.
    checkAnswerManually = !profile.effects.autoCheckSpelling;
}

// relayoutPending_ merges several size changes into one rebuild. An empty requestedWord_ means
// there is no board to rebuild.
void LetterList::Update() {
    const Vector2 screen = Engine::Get().ScreenSize();
    const int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
    if (width == lastScreenWidth && height == lastScreenHeight) return;
    lastScreenWidth = width;
    lastScreenHeight = height;
    if (!requestedWord_.empty() && !relayoutPending_) {
        relayoutPending_ = true;
        StartTask(Relayout());
    }
}

Task LetterList::Relayout() {
    co_await Wait::EndOfFrame();
    relayoutPending_ = false;
    if (requestedWord_.empty()) co_return; // cleared meanwhile
    const bool judged = judged_;
    // Rebuilds the whole board, with the random draw and the shuffle done again. The call resets
    // judged_, hence the copy taken before it and the second ApplyInput after it.
    ShowLetterList(requestedWord_, difficulty);
    // A judged card stays judged: its replay and feedback go on.
    judged_ = judged;
    ApplyInput();
}

// Leaves requestedWord_ alone: Relayout passes that very string to ShowLetterList, which still has
// to split it after this call.
void LetterList::ClearBoard() {
    for (const SyllableData& data : syllableList)
        if (data.letterCard) Destroy(data.letterCard->Owner());
    for (const Ref<LetterCardFrame>& frame : frames_)
        if (frame) Destroy(frame->Owner());
    syllableList.clear();
    frames_.clear();
    hiddenObjectList.clear();
}

// Difficulty 1 fills in some syllables, 3 adds extra tiles that are not part of the word, and 2
// does neither. Returns the number of frames left to fill: 6 syllables with 2 filled in give 4.
int LetterList::ShowLetterList(const std::string& word, int requestedDifficulty) {
    difficulty = std::min(requestedDifficulty, 3);
    requestedWord_ = word;
    correctWord = word;
    judged_ = false;
    SetShown(cardContainer, true);
    if (keyboard) keyboard->Owner().SetActive(false);
    // A timer left from the previous word must not judge the new one.
    if (checkTimerTweener) checkTimerTweener->Kill();
    checkPending_ = false;
    ClearBoard();

    const Dictionary& dictionary = Dictionary::instance();
    const std::vector<std::string> syllables = dictionary.WordToSyllableList(word, MaximumCardAmount);
    const int n = static_cast<int>(syllables.size());
    std::vector<SyllableData> words;
    for (int i = 0; i < n; ++i) words.push_back({i, syllables[i], false, nullptr, nullptr});

    std::vector<int> drawn; // pre-filled by the draw, in draw order
    if (difficulty == 1) {
        // For 6 syllables this is 2 or 3. Each index gets a random key of -1, 0 or 1, and the
        // first ones after sorting are filled in; equal keys keep the word's order.
        const int g = ThirdsDraw(n);
        std::vector<std::pair<int, int>> keyed;
        for (int i = 0; i < n; ++i) keyed.emplace_back(Random::Range(-1, 2), i);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (int k = 0; k < g && k < n; ++k) {
            words[keyed[k].second].answered = true;
            drawn.push_back(keyed[k].second);
        }
    }
    // Marks everything from an opening bracket to its closing one, both included, as filled in at
    // any difficulty. A bracket that is never closed runs to the end of the word.
    std::vector<bool> bracketed(n, false);
    for (int i = 0, open = 0; i < n; ++i) {
        if (words[i].syllable == "（") open = 1;
        if (open) {
            bracketed[i] = true;
            words[i].answered = true;
        }
        if (words[i].syllable == "）") open = 0;
    }
    // The draw may cover the whole word: one syllable outside the brackets stays open.
    if (std::all_of(words.begin(), words.end(), [](const SyllableData& s) { return s.answered; }))
        for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
            if (!bracketed[*it]) {
                words[*it].answered = false;
                break;
            }

    Ref<LetterList> self(this);
    if (frameContainer && letterFramePrefab)
        for (int i = 0; i < n; ++i) {
            SceneObject& object = Instantiate(letterFramePrefab, *frameContainer);
            LetterCardFrame* frame = object.GetComponent<LetterCardFrame>();
            if (!frame) continue;
            // Each frame appears 0.2 after the one before it, so the frame at index 3 waits 0.6.
            frame->ShowFrame(words[i].id, words[i].syllable, static_cast<float>(i) * 0.2f);
            frame->isPermanentlyDisabled = words[i].answered;
            Ref<LetterCardFrame> ref(frame);
            if (frame->button)
                frame->button->onClick.Add([self, ref] { if (self && ref) self->LetterFrameClick(*ref); });
            words[i].letterFrame = ref;
            frames_.push_back(ref);
        }
    const RowPlan rows = PlanFrameRows(syllables);
    ArrangeFrames();
    // The space at the row break gets neither frame nor tile, and correctWord loses it too.
    // requestedWord_ keeps the space, so a relayout splits the word in the same way.
    if (rows.dropped >= 0) {
        if (words[rows.dropped].letterFrame) Destroy(words[rows.dropped].letterFrame->Owner());
        std::erase(frames_, words[rows.dropped].letterFrame);
        words.erase(words.begin() + rows.dropped);
        correctWord.clear();
        for (const SyllableData& s : words) correctWord += s.syllable;
    }

    if (checkTimer) checkTimer->Transform().localScale = {1, 1};
    SetShown(cancelCheckPanel, false);
    SetShown(checkAnswerPanel, false);

    // Each entry carries the Ref to its own frame, so the shuffle does not part a filled-in tile
    // from its place.
    syllableList = std::move(words);
    Dictionary::ShuffleList(syllableList);
    if (difficulty == 3) {
        const int m = static_cast<int>(syllableList.size());
        // Counted on the syllables left after the drop and limited so that word and extras
        // together stay within MaximumCardAmount.
        const int amount = std::min(ThirdsDraw(m), MaximumCardAmount - m);
        // Extra ids start after the original count, so they clash with no id of the word even when
        // a space was dropped.
        int next = n;
        for (const std::string& extra : dictionary.GetExtraSyllableList(syllables, std::max(0, amount)))
            syllableList.push_back({next++, extra, false, nullptr, nullptr});
        Dictionary::ShuffleList(syllableList);
    }

    if (cardContainer && letterCardPrefab)
        for (std::size_t i = 0; i < syllableList.size(); ++i) {
            SyllableData& data = syllableList[i];
            SceneObject& object = Instantiate(letterCardPrefab, *cardContainer);
            LetterCardFrame* tile = object.GetComponent<LetterCardFrame>();
            if (!tile) continue;
            Ref<LetterCardFrame> ref(tile);
            data.letterCard = ref;
            if (tile->button) tile->button->onClick.Add([self, ref] { if (self && ref) self->LetterCardClick(*ref); });
            if (data.answered && data.letterFrame) {
                tile->ShowCard(data.id, data.syllable, 0);
                Ref<LetterCardFrame> frame = data.letterFrame;
                // A duration of 0 lands the tile inside this call. The action runs after Arrive
                // has copied the tile's look, so the correct look is the one that stays.
                tile->MoveTo(*frame, 0, [frame] { if (frame) frame->SetCorrectSprite(); });
            } else {
                tile->ShowCard(data.id, data.syllable, static_cast<float>(i) * 0.2f);
            }
        }
    // Comes after the filled-in tiles have moved, since only tiles without isCardUsed get a place
    // in the bank.
    ArrangeBank();
    ApplyInput();

    showTime = Clock::LocalTicks();
    return static_cast<int>(std::count_if(frames_.begin(), frames_.end(),
                                          [](const Ref<LetterCardFrame>& f) { return f && !f->IsUsed(); }));
}

void LetterList::ArrangeFrames() {
    if (!frameContainer) return;
    std::vector<LetterCardFrame*> items;
    std::vector<std::string> syllables;
    for (const Ref<LetterCardFrame>& frame : frames_)
        if (frame) {
            items.push_back(frame.Get());
            syllables.push_back(frame->syllable);
        }
    PlaceRows(items, PlanFrameRows(syllables), frameContainer->Transform().LocalRect());
}

void LetterList::ArrangeBank() {
    if (!cardContainer) return;
    std::vector<LetterCardFrame*> items;
    std::vector<float> widths;
    for (const SyllableData& data : syllableList)
        if (data.letterCard && !data.letterCard->isCardUsed) {
            items.push_back(data.letterCard.Get());
            widths.push_back(data.letterCard->Transform().Size().x);
        }
    const RectTransform& bank = cardContainer->Transform();
    PlaceRows(items, PlanBankRows(widths, bank.Size().x), bank.LocalRect());
}

// Also resumes an automatic check that DisableInput paused, from where the bar stood.
void LetterList::EnableInput() {
    inputEnabled_ = true;
    ApplyInput();
    if (checkTimerTweener && checkTimerTweener->IsActive()) checkTimerTweener->Play();
}

void LetterList::DisableInput() {
    inputEnabled_ = false;
    ApplyInput();
    // A pause must not let the automatic check judge the card underneath.
    if (checkTimerTweener && checkTimerTweener->IsActive()) checkTimerTweener->Pause();
}

// Must run again after any change to inputEnabled_ or judged_, as the buttons keep the state they
// were last given. Filled-in frames stay locked even when input is on.
void LetterList::ApplyInput() {
    const bool on = inputEnabled_ && !judged_;
    for (const SyllableData& data : syllableList)
        if (data.letterCard) data.letterCard->SetInteractable(on);
    for (const Ref<LetterCardFrame>& frame : frames_)
        if (frame) frame->SetInteractable(on && !frame->isPermanentlyDisabled);
    if (cancelCheckButton) cancelCheckButton->interactable(on);
    if (checkAnswerButton) checkAnswerButton->interactable(on);
}

void LetterList::LetterCardClick(LetterCardFrame& tile) {
    // A tile on its way into a frame is no longer in the bank.
    if (!inputEnabled_ || judged_ || tile.isCardUsed) return;
    for (const Ref<LetterCardFrame>& frame : frames_)
        if (frame && !frame->IsUsed()) {
            tile.MoveTo(*frame, 0.3f, {});
            break;
        }
    // The tile just sent already counts, though it is still flying: with three of four frames
    // used, the tap that takes the fourth starts the check at once.
    const bool full = std::none_of(frames_.begin(), frames_.end(),
                                   [](const Ref<LetterCardFrame>& f) { return f && !f->IsUsed(); });
    if (full && !checkPending_) PrepareCheck();
}

// Hides the tiles left in the bank and remembers them for ShowHiddenTiles. In manual mode the
// check waits for the button; otherwise the bar's width is the countdown, and reaching 0 calls
// CheckAnswer.
void LetterList::PrepareCheck() {
    checkPending_ = true;
    for (const SyllableData& data : syllableList)
        if (data.letterCard && !data.letterCard->isCardUsed) {
            data.letterCard->Owner().SetActive(false);
            hiddenObjectList.push_back(&data.letterCard->Owner());
        }
    if (checkAnswerManually) {
        SetShown(checkAnswerPanel, true);
        return;
    }
    SetShown(cancelCheckPanel, true);
    if (!checkTimer) return;
    RectTransform& bar = checkTimer->Transform();
    bar.localScale = {1, 1};
    Ref<LetterList> self(this);
    checkTimerTweener = Tween::To<float>(
                            checkTimer, [&bar] { return bar.localScale.x; }, [&bar](float x) { bar.localScale.x = x; },
                            0.0f, TimeToCancelAnswerCheck)
                            ->SetEase(Ease::Linear)
                            ->OnComplete([self] { if (self) self->CheckAnswer(); });
}

void LetterList::ShowHiddenTiles() {
    for (const Ref<SceneObject>& object : hiddenObjectList)
        if (object) object->SetActive(true);
    hiddenObjectList.clear();
}

// Undoes PrepareCheck completely. Clearing checkPending_ lets the next full board start a new
// check, and the timer is killed, not completed, so that it does not judge.
void LetterList::StopPendingCheck() {
    checkPending_ = false;
    SetShown(cancelCheckPanel, false);
    SetShown(checkAnswerPanel, false);
    ShowHiddenTiles();
    if (checkTimerTweener) checkTimerTweener->Kill();
    if (checkTimer) checkTimer->Transform().localScale = {1, 1};
}

// Emptying a frame leaves the word incomplete, so a check under way is called off first.
void LetterList::LetterFrameClick(LetterCardFrame& frame) {
    if (!inputEnabled_ || judged_ || frame.isPermanentlyDisabled || !frame.IsUsed()) return;
    StopPendingCheck();
    frame.ReverseMoveTo(false, 0.2f, {});
}

void LetterList::CacnelAnswerCheck() {
    if (judged_) return;
    StopPendingCheck();
    // Gives back the last filled frame in word order, whichever tile was placed last. With four
    // frames and the fourth filled in from the start, the third is emptied.
    for (auto it = frames_.rbegin(); it != frames_.rend(); ++it)
        if (*it && !(*it)->isPermanentlyDisabled && (*it)->IsUsed()) {
            (*it)->ReverseMoveTo(false, 0.2f, {});
            break;
        }
}

// The gate for all four outcomes: the first caller gets true, later ones false until a new board
// is shown. judged_ is set before ApplyInput because that reads it to lock the board.
// StopPendingCheck brings hidden tiles back for the replay.
bool LetterList::Judge() {
    if (judged_) return false;
    judged_ = true;
    StopPendingCheck();
    ApplyInput();
    return true;
}

// Needs a check opened by PrepareCheck, so a late button press or timer does nothing. IsCorrect
// lands tiles still in flight before comparing.
void LetterList::CheckAnswer() {
    if (judged_ || !checkPending_) return;
    const bool right = std::all_of(frames_.begin(), frames_.end(),
                                   [](const Ref<LetterCardFrame>& f) { return !f || f->IsCorrect(); });
    if (right) AnswerCorrect();
    else AnswerWrong();
}

void LetterList::AnswerCorrect() {
    if (!Judge()) return;
    for (const Ref<LetterCardFrame>& frame : frames_)
        if (frame) frame->SetCorrectSprite();
    onCorrect.Invoke(false);
    StartTask(NextAfter(AnswerType::Correct, minDelay + correctDelay));
}

void LetterList::AnswerWrong() {
    if (!Judge()) return;
    onWrong.Invoke(false);
    StartTask(Replay(AnswerType::Wrong, minDelay + wrongDelay));
}

// Timeout and help can come with the word half filled; Replay keeps the correct frames and works
// on the rest.
void LetterList::AnswerTimeout() {
    if (!Judge()) return;
    onTimeout.Invoke(false);
    StartTask(Replay(AnswerType::Timeout, minDelay + timeoutDelay));
}

void LetterList::AnswerHelp() {
    if (!Judge()) return;
    onHelp.Invoke(false);
    StartTask(Replay(AnswerType::Help, minDelay + helpDelay));
}

// Works in two waves: wrong tiles fly back, then the free tiles fly to frames that require them.
// The shared counter rises per move and falls when it reports, and each call of settled starts its
// own time limit.
Task LetterList::Replay(AnswerType type, float delay) {
    auto moving = std::make_shared<int>(0);
    const auto landed = [moving] { --*moving; };
    // Each wait ends after two seconds, whatever moves never report.
    const auto settled = [moving] {
        const std::int64_t start = Clock::LocalTicks();
        return [moving, start] {
            return *moving <= 0 || ticks::ToSeconds(Clock::LocalTicks() - start) >= WaitLimitSeconds;
        };
    };
    std::vector<Ref<LetterCardFrame>> toPlace;
    for (const SyllableData& data : syllableList)
        if (data.letterCard && !data.letterCard->isCardUsed) toPlace.push_back(data.letterCard);
    for (const Ref<LetterCardFrame>& frame : frames_) {
        if (!frame || !frame->IsUsed()) continue;
        if (frame->IsCorrect()) {
            frame->SetCorrectSprite();
            continue;
        }
        frame->SetWrongSprite();
        // The tiles are collected here because ReverseMoveTo empties the frame's list.
        for (const Ref<LetterCardFrame>& tile : frame->GetLetterCardList())
            if (tile) {
                tile->SetWrongSprite();
                toPlace.push_back(tile);
            }
        ++*moving;
        frame->ReverseMoveTo(false, 0.4f, landed);
    }
    co_await Wait::Until(settled());
    // Longer syllables, measured in bytes, choose their frames first; equal lengths keep their
    // order and dead Refs go last.
    std::stable_sort(toPlace.begin(), toPlace.end(), [](const Ref<LetterCardFrame>& a, const Ref<LetterCardFrame>& b) {
        return (a ? a->syllable.size() : 0) > (b ? b->syllable.size() : 0);
    });
    // MoveTo lists a tile at once, so for "ba", "na", "na" the first "na" takes the second frame
    // and the other one the third. A tile that no frame requires stays in the bank.
    for (const Ref<LetterCardFrame>& tile : toPlace) {
        if (!tile || tile->isCardUsed) continue;
        for (const Ref<LetterCardFrame>& frame : frames_)
            if (frame && frame->RequiresSyllable(tile->syllable)) {
                // Counted before the call, since without animation the landing is reported inside
                // MoveTo.
                ++*moving;
                tile->MoveTo(*frame, 0.4f, landed);
                break;
            }
    }
    co_await Wait::Until(settled());
    co_await Wait::Seconds(delay);
    // The time runs from the end of the latest ShowLetterList, so it includes the replay and the
    // delay.
    onNext.Invoke(type, static_cast<float>(ticks::ToSeconds(Clock::LocalTicks() - showTime)));
}

Task LetterList::NextAfter(AnswerType type, float delay) {
    co_await Wait::Seconds(delay);
    onNext.Invoke(type, static_cast<float>(ticks::ToSeconds(Clock::LocalTicks() - showTime)));
}

// Works on a copy of the Refs and clears the lists at once, so the fading items no longer belong
// to the board. Clearing requestedWord_ keeps Update from rebuilding it after a resize.
void LetterList::HideLetterList(Action action) {
    std::vector<Ref<LetterCardFrame>> all = frames_;
    for (const SyllableData& data : syllableList)
        if (data.letterCard) all.push_back(data.letterCard);
    // Set to the full count before the first Hide, which may call back immediately.
    auto left = std::make_shared<int>(static_cast<int>(all.size()));
    for (const Ref<LetterCardFrame>& item : all) {
        if (!item) {
            --*left;
            continue;
        }
        Ref<LetterCardFrame> ref = item;
        item->Hide([ref, left] {
            if (ref) Destroy(ref->Owner());
            --*left;
        });
    }
    syllableList.clear();
    frames_.clear();
    hiddenObjectList.clear();
    requestedWord_.clear();
    StartTask(WaitHide(std::move(action), left));
}

// Waits for the items to go, but no longer than the limit, so a fade that never reports cannot
// hold up the action. Even with nothing to hide it waits for one end of frame first.
Task LetterList::WaitHide(Action action, std::shared_ptr<int> left) {
    const std::int64_t start = Clock::LocalTicks();
    while (*left > 0 && ticks::ToSeconds(Clock::LocalTicks() - start) < WaitLimitSeconds) co_await Wait::EndOfFrame();
    co_await Wait::EndOfFrame();
    if (action) action();
}

} // namespace tg
