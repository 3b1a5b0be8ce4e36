/*
 * Runs an endless true-or-false card game over a pool of word ids. ShowNextCard draws a word and
 * opens the card, Answer closes and judges it, and after the sounds the question's callback leads
 * back to ShowNextCard. Right answers raise the progress bar, wrong ones lower it, and it drains
 * while a card is open; a full bar runs LevelUp. ApplyInput derives both the controls and the
 * draining from cardOpen_ and isGamePaused, so it must follow every change of either. One bar
 * animation runs at a time, held in progressTweener.
 */
#include "trainers/truefalse/TrueFalse.h"

#include "data/Dictionary.h"
#include "data/Profile.h"
#include "lessons/Question.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Ease.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ads/AdManager.h"
#include "shell/assets/AssetManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/frame/BackButtonManager.h"
#include "shell/frame/HintPopup.h"
#include "shell/frame/SceneLoader.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/Localize.h"
#include "shell/menus/RewardPopup.h"
#include "shell/menus/SideMenu.h"
#include "shell/menus/UserMenu.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialPointer.h"
#include "shell/tutorial/TutorialStep.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/SwipeManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tg {
namespace {

using SkillType = Profile::SkillType;
constexpr SkillType Skills[] = {SkillType::Learn, SkillType::Listen, SkillType::Write};

void SetNumber(const Ref<Text>& label, int number) {
    if (!label) return;
    // A localized label keeps its translated text and only has its number replaced; a plain label
    // is the number itself.
    if (Localize* localize = label->Owner().GetComponent<Localize>())
        localize->SetStringParameter("number", std::to_string(number));
    else
        label->text = std::to_string(number);
}

double ClipSeconds(const std::shared_ptr<const AudioClip>& clip) { return clip ? clip->LengthSeconds() : 0; }

void PlaySound(const std::shared_ptr<const AudioClip>& clip) {
    if (clip && AudioManager::instance) AudioManager::instance->PlaySoundClip(clip);
}

} // namespace

// Collects the words of lessons that have progress in at least one skill, from level 1 up to the
// highest level reached in any skill. With skill levels 2, 3 and 1 it looks through levels 1 to 3.
void TrueFalse::PrepareWordIdList() {
    const Profile& profile = Profile::instance();
    const Dictionary& dictionary = Dictionary::instance();
    int top = 0;
    for (SkillType skill : Skills) top = std::max(top, profile.GetUserLevel(skill));
    wordIdList.clear();
    const auto append = [](const DictionaryLesson& lesson) {
        for (const DictionaryWord& word : lesson.word_list) wordIdList.push_back(word.id);
    };
    for (int level = 1; level <= top; ++level)
        for (const DictionaryLesson& lesson : dictionary.GetLessonListByLevel(Dictionary::SourceType::Course, level)) {
            float sum = 0;
            for (SkillType skill : Skills) {
                // An empty lesson has no mean: it adds nothing.
                const float share = profile.GetLessonProgressNormalized(skill, lesson.word_list);
                if (!std::isnan(share)) sum += share;
            }
            if (sum > 0) append(lesson);
        }
    // A learner without progress yet plays with all the words of level 1.
    if (wordIdList.empty())
        for (const DictionaryLesson& lesson : dictionary.GetLessonListByLevel(Dictionary::SourceType::Course, 1))
            append(lesson);
    // Ignored words go last, so the fallback is filtered too. This can leave the pool empty, which
    // ShowNextCard answers with the no-words card.
    std::erase_if(wordIdList, [&profile](const std::string& id) { return profile.IsIgnoreWord(SkillType::Learn, id); });
}

void TrueFalse::Awake() {
    // A missing layer is reported but not fatal: Layer() falls back to the topmost parent.
    if (!popupLayer) Log::Error("PopupLayer property of TrueFalse cannot be null");
    Ref<TrueFalse> self(this);
    const Action onTrue = [self] { if (self) self->OnCardTrue(); };
    const Action onFalse = [self] { if (self) self->OnCardFalse(); };
    // Each removal reaches its event through the owner's Ref: a part that is
    // gone took its listeners along.
    const auto wire = [this]<typename T>(Ref<T> owner, Event<> T::*event, Action action) {
        if (!owner) return;
        const auto handle = (owner.Get()->*event).Add(std::move(action));
        // The removals are collected for OnDestroy, so no button or swipe manager that outlives
        // this object keeps its listeners.
        unwire_.push_back([owner, event, handle] {
            if (owner) (owner.Get()->*event).Remove(handle);
        });
    };
    wire(buttonTrue, &ButtonAnimated::onClick, onTrue);
    wire(buttonFalse, &ButtonAnimated::onClick, onFalse);
    wire(swipeManager, &SwipeManager::OnSwipeRight, onTrue);
    wire(swipeManager, &SwipeManager::OnSwipeLeft, onFalse);
    ApplyInput();
}

void TrueFalse::Start() {
    Ref<TrueFalse> self(this);
    if (UserMenu* bar = UserMenu::instance.Get()) {
        // The bar is a shared instance, so listeners set before are dropped and its back button
        // does only what this trainer wants.
        bar->OnBackButtonClick.RemoveAll();
        bar->OnBackButtonClick.Add([self] { if (self) self->LoadPreviousScene(); });
    }
    if (SideMenu* menu = SideMenu::instance.Get())
        menu->OnTutorial.Add([self] {
            if (!self) return;
            // PrepareTutorial returns early for a completed tutorial, so the mark must be cleared
            // before the replay.
            Profile::instance().MarkTutorialAsIncomplete(TutorialName);
            Profile::instance().Save();
            self->PrepareTutorial();
        });
    BackButtonManager& back = BackButtonManager::instance();
    back.Add({"HintPopup",
              [self] {
                  if (self && self->hintPrefab)
                      HintPopup::CreateInstance(self->hintPrefab, self->Layer())
                          .Show(LocalizationManager::GetTranslation("POPUP_DOUBLE_TAP_TO_EXIT"));
              },
              BackButtonManager::TapType::Single, INT_MAX});
    back.Add({"back", [self] { if (self) self->LoadPreviousScene(); }, BackButtonManager::TapType::Double, 1});

    // A scene loaded without an opener (a script, a reload) prepares its own pool.
    if (wordIdList.empty()) PrepareWordIdList();
    Dictionary::ShuffleList(wordIdList);
    const Dictionary& dictionary = Dictionary::instance();
    // The word lists are taken from the whole pool, before used words are split off below, so
    // wrong answers can be drawn from those words as well.
    courseWordList = dictionary.GetWordListByIdList(Dictionary::SourceType::Course, wordIdList);
    nativeWordList = dictionary.GetWordListByIdList(Dictionary::SourceType::Native, wordIdList);
    // Words of an earlier visit come after all the others.
    const Profile& profile = Profile::instance();
    // The loop walks a copy, because it erases from wordIdList itself.
    for (const std::string& id : std::vector<std::string>(wordIdList))
        if (profile.IsTrueFalseWordInHistory(id)) {
            std::erase(wordIdList, id);
            usedWordIdList.push_back(id);
        }
    SetProgressValue(0);
    UpdateGameStats();
    ShowNextCard();
    PrepareTutorial();
    if (AudioManager::instance) AudioManager::instance->MuffleMusic(0.2f);
}

void TrueFalse::OnDestroy() {
    for (const auto& remove : unwire_) remove();
    unwire_.clear();
    // The music manager is shared, so the volume lowered in Start is given back here.
    if (AudioManager::instance) AudioManager::instance->MuffleMusic(1);
}

void TrueFalse::Update() {
    if (isGamePaused || !isProgressActive) return;
    // The loss is scaled by frame time, so it doesn't depend on the frame rate. At a drain of 0.02
    // per second, a 0.05 second frame takes 0.001; the bar stops at 0.
    SetProgressValue(std::max(0.f, progressValue_ - Time::deltaTime() * tuning.DrainPerSecond(gameLevel)));
}

void TrueFalse::SetProgressValue(float value) {
    progressValue_ = value;
    if (progress) progress->fillAmount = value;
}

void TrueFalse::UpdateGameStats() {
    Profile& profile = Profile::instance();
    // Only a strictly better result is stored, so an equal one costs no save. As a wrong answer
    // sets the count to 0, the best result is the longest run of right answers.
    if (correctAnswerCount > profile.trueFalseBestResult) {
        profile.trueFalseBestResult = correctAnswerCount;
        profile.Save();
    }
    if (gameLevelText) gameLevelText->text = std::to_string(gameLevel);
    SetNumber(currentResultText, correctAnswerCount);
    SetNumber(bestResultText, profile.trueFalseBestResult);
}

void TrueFalse::ShowNextCard() {
    AssetManager::instance().UnloadAllAssetBundles();
    Profile& profile = Profile::instance();
    if (wordIdList.empty()) {
        // When the unused words run out, the used ones form the next round in a new order.
        wordIdList.insert(wordIdList.end(), usedWordIdList.begin(), usedWordIdList.end());
        usedWordIdList.clear();
        Dictionary::ShuffleList(wordIdList);
        // Keeps the last card of one round from opening the next: with b just shown, the order b,
        // a, c becomes a, c, b. A single word has to repeat.
        if (wordIdList.size() > 1 && wordIdList.front() == activeWordId)
            std::rotate(wordIdList.begin(), wordIdList.begin() + 1, wordIdList.end());
        profile.ResetTrueFalseWordsHistory();
    }
    // Still empty after the refill means that the pool has no words at all.
    if (wordIdList.empty()) {
        ShowNoWords();
        return;
    }
    const bool withArticle = profile.wordArticle == Profile::ArticleType::WithArticle;
    activeWordId = wordIdList.front();
    wordIdList.erase(wordIdList.begin());
    // The word counts as used once drawn, whether or not it gets answered.
    usedWordIdList.push_back(activeWordId);
    isCardCorrect = Random::Range(0, 2) == 1;
    std::string answerWordId = activeWordId;
    if (!isCardCorrect) {
        const std::vector<std::string> distractors =
            Dictionary::GetAnswerWordIdList(courseWordList, nativeWordList, activeWordId, 1);
        // Without another word that could stand beside it, the card shows its true pair.
        if (distractors.empty()) isCardCorrect = true;
        else answerWordId = distractors.front();
    }
    if (noWordsCard) noWordsCard->SetActive(false);
    if (questionControler) {
        Ref<TrueFalse> self(this);
        // The controls open only when the question calls back, so a card can't be answered before
        // that.
        questionControler->ShowQuestion(SkillType::Learn, activeWordId, withArticle, answerWordId, [self] {
            if (!self) return;
            self->cardOpen_ = true;
            self->ApplyInput();
        });
    }
    // This follows the reset above, so the first word of a new round stays in the fresh history.
    profile.AddTrueFalseWordToHistory(activeWordId);
}

void TrueFalse::ShowNoWords() {
    // No word is on show, so none may be remembered as the active one.
    activeWordId.clear();
    cardOpen_ = false;
    ApplyInput();
    if (questionControler) questionControler->Owner().SetActive(false);
    if (noWordsCard) noWordsCard->SetActive(true);
}

void TrueFalse::OnCardTrue() { Answer(true); }
void TrueFalse::OnCardFalse() { Answer(false); }

void TrueFalse::Answer(bool saidTrue) {
    // Swipes and buttons are off then, but a binding may still call.
    if (!cardOpen_ || isGamePaused) return;
    // Closing the card before judging it makes a second tap or swipe on the same card fall out at
    // the test above.
    cardOpen_ = false;
    ApplyInput();
    Ref<TrueFalse> self(this);
    Ref<Question> card = questionControler;
    // Packs the judging step for later: it runs the given question method once the sounds are
    // over, and that method's completion brings the next card. If the question is gone by then,
    // the next card comes directly so the game doesn't stall.
    const auto then = [self, card](void (Question::*judge)(Action)) {
        return [self, card, judge] {
            if (!self) return;
            if (!card) {
                self->ShowNextCard();
                return;
            }
            ((*card).*judge)([self] { if (self) self->ShowNextCard(); });
        };
    };
    // An answer is right when it agrees with the card: saying false to a false pair counts as
    // correct.
    if (saidTrue == isCardCorrect) AnswerCorrect(then(&Question::ShowCorrect));
    else AnswerWrong(then(&Question::ShowWrong));
}

void TrueFalse::AnswerCorrect(Action action) {
    PlaySound(correctAudioClip);
    double speech = 0;
    if (questionControler) {
        questionControler->ShowQuestionCorrect(activeWordId);
        questionControler->PlayAudio(false);
        speech = questionControler->GetAudioClipLength();
    }
    ++correctAnswerCount;
    UpdateGameStats();
    // The card is judged only after the spoken word has ended; without a question the wait is 0.
    SetTimeout(speech, std::move(action));
    // The bar grows from where it settles: a full bar still filling pays first.
    CompleteProgressAnimation();
    Ref<TrueFalse> self(this);
    // The cap makes a full bar exactly 1: with a step of 0.2, 0.9 goes to 1 and not to 1.1. The
    // target is read after the earlier animation was finished, as that may have changed the value.
    ShowProgressAnimation(std::min(progressValue_ + TrueFalseTuning::Step(), 1.f), [self] {
        if (self && self->progressValue_ >= 1) self->LevelUp();
    });
}

void TrueFalse::AnswerWrong(Action action) {
    if (questionControler) questionControler->ShowQuestionCorrect(activeWordId);
    correctAnswerCount = 0;
    UpdateGameStats();
    CompleteProgressAnimation();
    // A falling bar needs no completion step, since it can't level up.
    ShowProgressAnimation(std::max(progressValue_ - TrueFalseTuning::Step(), 0.f), nullptr);
    // Last: without a wrong sound the next card comes at once.
    if (!wrongAudioClip) {
        if (action) action();
        return;
    }
    PlaySound(wrongAudioClip);
    Ref<TrueFalse> self(this);
    // Two waits in a row: the wrong sound plays out, then the right word is spoken, and only then
    // does the action run. The lambda is mutable so that it can move the action out of its
    // capture.
    SetTimeout(ClipSeconds(wrongAudioClip), [self, action = std::move(action)]() mutable {
        if (!self) return;
        double speech = 0;
        if (self->questionControler) {
            self->questionControler->PlayAudio(false);
            speech = self->questionControler->GetAudioClipLength();
        }
        self->SetTimeout(speech, std::move(action));
    });
}

void TrueFalse::LevelUp() {
    // Taken before the level goes up below, so the reward belongs to the level just finished,
    // although the popup shows it later.
    const int reward = tuning.Reward(gameLevel);
    ShowFinishAnimation();
    Ref<TrueFalse> self(this);
    // The popup waits until the bar has emptied, so the next level starts from 0.
    ShowProgressAnimation(0, [self, reward] {
        if (!self) return;
        if (!self->rewardPrefab) {
            Log::Warning("TrueFalse:LevelUp() no reward dialog template; the reward is not shown");
            return;
        }
        RewardPopup::CreateInstance(self->rewardPrefab, self->Layer()).Show(RewardType::Energy, reward, 2);
    });
    ++gameLevel;
    UpdateGameStats();
    if (AdSystem::AdManager::instance) AdSystem::AdManager::instance->usageStats().LogGameComplete();
}

void TrueFalse::ShowProgressAnimation(float value, Action action) {
    CompleteProgressAnimation();
    // The serial tells a completion whether its own animation is still the current one. If a newer
    // one has started, the handle belongs to that and must stay.
    const std::uint64_t serial = ++progressSerial_;
    Ref<TrueFalse> self(this);
    progressTweener =
        Tween::To<float>(
            this, [this] { return progressValue_; }, [this](float v) { SetProgressValue(v); }, value, ProgressSeconds)
            ->SetEase(Ease::InOutSine)
            ->OnComplete([self, serial, action = std::move(action)] {
                if (!self) return;
                // The handle is dropped before the action runs: the action may be LevelUp, which
                // starts the next animation and would otherwise find the ending one still
                // registered.
                if (self->progressSerial_ == serial) self->progressTweener.reset();
                if (action) action();
            });
}

void TrueFalse::CompleteProgressAnimation() {
    // A completion may start the next animation (a full bar empties): that one
    // is finished too.
    while (progressTweener) {
        // A copy of the handle keeps the tween at hand while its completion clears or replaces
        // progressTweener.
        const TweenHandle running = progressTweener;
        running->Complete();
        // If the completion left the handle in place, it is cleared here; otherwise the loop would
        // never end.
        if (progressTweener == running) progressTweener.reset();
    }
}

void TrueFalse::ShowFinishAnimation() {
    if (!progressFinish) return;
    // Finishing the earlier punch first lets the new one start from the settled scale and not from
    // a stretched one.
    if (finishTweener_) finishTweener_->Complete();
    Ref<SceneObject> target = progressFinish;
    finishTweener_ = Tween::Punch(
        progressFinish.Get(), [target] { return target ? target->Transform().localScale : Vector2{1, 1}; },
        [target](Vector2 v) { if (target) target->Transform().localScale = v; }, {1, 1}, 1.5f, 4, 0.3f);
}

void TrueFalse::ApplyInput() {
    // Both conditions must hold, so resuming between two cards doesn't open the controls early.
    const bool open = cardOpen_ && !isGamePaused;
    if (buttonTrue) buttonTrue->interactable(open);
    if (buttonFalse) buttonFalse->interactable(open);
    if (swipeManager) swipeManager->interactable = open;
    isProgressActive = open;
}

void TrueFalse::Pause() {
    isGamePaused = true;
    ApplyInput();
}

void TrueFalse::Resume() {
    isGamePaused = false;
    ApplyInput();
}

void TrueFalse::PrepareTutorial() {
    // Nothing is shown without a template, or when the profile has the tour marked as completed.
    if (!trueFalseTutorial || Profile::instance().IsTutorialCompleted(TutorialName)) return;
    // The template stays as it is; a replay replaces the tour it made before.
    if (!Tutorial::Replace(tutorial, trueFalseTutorial, &Layer(), "TrueFalse")) return;
    Ref<TrueFalse> self(this);
    tutorial->OnBeforeStep.Add([self](TutorialStep& step) {
        if (self) self->AimTutorialStep(step);
    });
    tutorial->MarkCompletedOnClose();
    StartTask(ShowTutorialAtEndOfFrame(tutorial));
}

Task TrueFalse::ShowTutorialAtEndOfFrame(Ref<Tutorial> shown) {
    co_await Wait::EndOfFrame();
    // A tour made this frame wires its steps in its Start, with the next frame.
    co_await Wait::NextFrame();
    co_await Wait::EndOfFrame();
    // A replay may have replaced this tour during the waits, so it is tested again.
    if (shown) shown->Show();
}

void TrueFalse::ShowTutorial() {
    if (tutorial) tutorial->Show();
}

void TrueFalse::AimTutorialStep(TutorialStep& step) {
    Ref<SceneObject> target;
    const char* what = nullptr;
    const std::string& name = step.Owner().Name();
    if (name == "Step1") {
        what = "Progress";
        if (progress) target = &progress->Owner();
    } else if (name == "Step2") {
        what = "False";
        if (buttonFalse) target = &buttonFalse->Owner();
    } else if (name == "Step3") {
        what = "True";
        if (buttonTrue) target = &buttonTrue->Owner();
    }
    // Steps with other names have no target and stay as they were laid out.
    if (!what) return;
    // Each step has two pointers named after its target: Step2 looks for "Membrane Hole False" and
    // "Arrow False" and aims both at the false button.
    for (const std::string& pointerName : {std::string("Membrane Hole ") + what, std::string("Arrow ") + what})
        if (TutorialPointer* pointer = step.FindPointer(pointerName)) {
            pointer->PointToObject(target);
            pointer->InitAnimation();
        }
}

SceneObject& TrueFalse::Layer() {
    if (popupLayer) return *popupLayer;
    // Climbs to the topmost parent, so popups still get a place when no layer is wired.
    SceneObject* root = &Owner();
    while (root->Parent()) root = root->Parent();
    return *root;
}

void TrueFalse::LoadPreviousScene() {
    if (SceneLoader::instance) SceneLoader::instance->LoadScene("Main", 0);
}

void TrueFalse::SetTimeout(double seconds, Action action) { StartTask(Timeout(seconds, std::move(action))); }

// The action is taken by value, so the task owns it through the wait, after the caller's copy is
// gone.
Task TrueFalse::Timeout(double seconds, Action action) {
    co_await Wait::Seconds(seconds);
    if (action) action();
}

} // namespace tg
