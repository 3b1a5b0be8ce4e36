/*
 * Runs a lesson, an exam or a custom drill as a queue of word cards. ShowNextCard starts loading,
 * ShowAnswerCard fills the card, and the question's asset event opens it; an answer from a widget
 * then freezes and scores it, and NextCard plays the exits before the next round. cardState_
 * records this path from Loading through Open, Frozen and Leaving to Loading again, or to
 * Finished, and decides which events count. Missed words wait in repeatWordIdList and come back,
 * so a lesson ends only when both lists are empty. Input must be refreshed whenever the state or
 * the pause depth changes.
 */
#include "lessons/Lesson.h"

#include "lessons/AnswerList.h"
#include "lessons/CustomCompletePopup.h"
#include "lessons/DeleteWordPopup.h"
#include "lessons/ExamFailedPopup.h"
#include "lessons/ExamPassedPopup.h"
#include "lessons/FixMistakePopup.h"
#include "lessons/LessonCompletePopup.h"
#include "lessons/LetterList.h"
#include "lessons/LessonScore.h"
#include "lessons/Progress.h"
#include "lessons/Question.h"
#include "lessons/ShellSeam.h"
#include "lessons/SkipExamPopup.h"
#include "data/RemoteValues.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/core/Build.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"
#include "shell/assets/AssetManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/frame/BackButtonManager.h"
#include "shell/frame/HintPopup.h"
#include "shell/frame/SceneLoader.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/menus/SideMenu.h"
#include "shell/menus/UserMenu.h"
#include "shell/services/Parameter.h"
#include "shell/services/UniversalFirebaseAnalytics.h"
#include "shell/services/UniversalFirebaseApp.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/Timer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace tg {
namespace {

using Step = ShellSeam::StepType;

std::string SkillPrefix(Profile::SkillType skill) {
    switch (skill) {
    case Profile::SkillType::Learn: return "learn";
    case Profile::SkillType::Listen: return "listen";
    default: return "write";
    }
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

} // namespace

bool Lesson::IsCustom() const { return lessonType != Profile::LessonType::Lesson && !IsExam(); }

std::int64_t Lesson::GetFib(int n) { return LessonScore::GetFib(n); }

void Lesson::Awake() {
    if (!popupLayer) Log::Error("PopupLayer property of Lesson cannot be null");
    // Start shuffles and shortens wordIdList, so the full list is copied first.
    originalWordIdList = wordIdList;
    instance = this;
    WireAnswerList();
    // Without ready remote values both settings keep the values they already had. A skipExamFail
    // above zero switches exams from losing hearts to offering a fix for a mistake.
    if (RemoteValues::IsReady()) {
        skipExamFail = static_cast<float>(RemoteValues::Double("skip_exam_fail", 0));
        maxFixMistake = RemoteValues::Int32("max_fix_mistake", 1);
    }
}

void Lesson::WireAnswerList() {
    Ref<Lesson> self(this);
    // The engine judges an event only while its card may take it.
    const auto relay = [self](void (Lesson::*handler)(bool)) {
        return [self, handler](bool delayed) {
            // The handler is called through a member pointer, which still dispatches virtually, so
            // a subclass's AnswerCorrect and its siblings run here.
            if (self && self->AcceptAnswer(delayed)) ((*self).*handler)(delayed);
        };
    };
    // A generic lambda, because the answer list and the letter list are separate types that offer
    // events of the same names.
    const auto wire = [&](auto& widget) {
        widget.onCorrect.Add(relay(&Lesson::AnswerCorrect));
        widget.onWrong.Add(relay(&Lesson::AnswerWrong));
        widget.onTimeout.Add(relay(&Lesson::AnswerTimeout));
        widget.onHelp.Add(relay(&Lesson::AnswerHelp));
        widget.onNext.Add([self](AnswerType type, float seconds) {
            if (self) self->NextCard(type, seconds);
        });
    };
    if (answerListControler) {
        wire(*answerListControler);
        answerListControler->onDelete.Add([self](const std::string& wordId) {
            if (self) self->DeleteWord(wordId);
        });
    }
    if (letterListControler) wire(*letterListControler);
}

void Lesson::WireExamMenu() {
    Ref<Lesson> self(this);
    const auto wire = [self](const Ref<ButtonAnimated>& button, void (Lesson::*action)()) {
        if (button) button->onClick.Add([self, action] { if (self) ((*self).*action)(); });
    };
    wire(examMenuClockButton, &Lesson::ExamClock);
    wire(examMenuHelpButton, &Lesson::ExamHelp);
    wire(examMenuPassButton, &Lesson::ExamPass);
    if (examMenuClockText) examMenuClockText->text = std::to_string(Profile::ExamClockPrice);
    if (examMenuHelpText) examMenuHelpText->text = std::to_string(Profile::ExamHelpPrice);
    if (examMenuPassText) examMenuPassText->text = std::to_string(Profile::ExamPassPrice);
}

// Prepares the run in a fixed order: menus and back button, the pool for wrong answers, the
// shuffled word list, the known words, the tours and then the first card. Later steps read what
// earlier ones leave behind.
void Lesson::Start() {
    Ref<Lesson> self(this);
    if (UserMenu* bar = UserMenu::instance.Get()) {
        // Handlers left on the bar are removed first, so a click on back runs only this screen's
        // action.
        bar->OnBackButtonClick.RemoveAll();
        bar->OnBackButtonClick.Add([self] { if (self) self->LoadPreviousScene(); });
        bar->HideWatchVideoButton();
        bar->SetTitle(lessonName);
    }
    if (SideMenu* toolbar = SideMenu::instance.Get()) {
        if (IsExam()) {
            toolbar->HideGamePauseButton();
            toolbar->HideMessageButton();
            toolbar->HidePleaseRateButton();
        } else {
            toolbar->OnGamePause.RemoveAll();
            toolbar->OnGameResume.RemoveAll();
            toolbar->OnGamePause.Add([self] { if (self) self->Pause(); });
            toolbar->OnGameResume.Add([self] { if (self) self->Resume(); });
        }
        toolbar->OnTutorial.Add([self] { if (self) self->ReplayTutorial(); });
    }
    BackButtonManager& back = BackButtonManager::instance();
    // A single tap only shows the hint about tapping twice; leaving takes the double tap
    // registered below.
    back.Add({"HintPopup",
              [self] {
                  if (self && self->popupLayer && self->hintPrefab)
                      HintPopup::CreateInstance(self->hintPrefab, *self->popupLayer)
                          .Show(LocalizationManager::GetTranslation("POPUP_DOUBLE_TAP_TO_EXIT"));
              },
              BackButtonManager::TapType::Single, INT_MAX});
    back.Add({"back", [self] { if (self) self->LoadPreviousScene(); }, BackButtonManager::TapType::Double, 1});

    isDebugBuild = Build::IsDebug();
    heartCounter = ExamHearts();
    const Dictionary& dictionary = Dictionary::instance();
    for (const std::string& wordId : wordIdList) {
        // The digits before the underscore name the lesson: 12_7 belongs to lesson 12. An id
        // without an underscore is read whole, and one that does not start with a number gives 0.
        const int lessonId = std::atoi(wordId.substr(0, wordId.find('_')).c_str());
        // Many words share a lesson, so each lesson's words go into the pool just once. This runs
        // before the list is shortened, which lets wrong answers come from lessons whose own words
        // are later cut.
        if (std::find(lessonIdList.begin(), lessonIdList.end(), lessonId) != lessonIdList.end()) continue;
        lessonIdList.push_back(lessonId);
        const auto append = [lessonId, &dictionary](Dictionary::SourceType source, std::vector<DictionaryWord>& to) {
            if (const DictionaryLesson* lesson = Dictionary::GetLessonById(dictionary.GetDictionary(source), lessonId))
                to.insert(to.end(), lesson->word_list.begin(), lesson->word_list.end());
        };
        append(Dictionary::SourceType::Course, wordListCourse);
        append(Dictionary::SourceType::Native, wordListNative);
    }
    // Shuffling before cutting makes the run a random part of the list. The minimum keeps resize
    // from growing a short list with empty ids.
    Dictionary::ShuffleList(wordIdList);
    wordIdList.resize(std::min<std::size_t>(wordIdList.size(), isDebugBuild ? DebugRunLength : RunLength));
    if (lessonMenu) lessonMenu->SetActive(!IsExam());
    if (examMenu) examMenu->SetActive(IsExam());
    WireExamMenu();
    if (lessonMenuHelpButton) lessonMenuHelpButton->onClick.Add([self] { if (self) self->Help(); });

    const Profile& profile = Profile::instance();
    // In an exam every word counts as known, so no card is a preview without a timer.
    for (const std::string& wordId : wordIdList)
        if (IsExam() || profile.GetWordProgressInPercent(skill(), wordId) > 0) knownWordIdList.push_back(wordId);
    hintUsedTimes = 0;
    // Fixed at the number of words in the run. Repeated cards do not raise it, and the percentages
    // are taken against it.
    totalQuestion = static_cast<int>(wordIdList.size());
    if (progressControler) progressControler->SetWordIdList(wordIdList);
    if (answerListControler) answerListControler->ignoreWrongAnswer = !IsExam();
    // The tours are hooked before the first card is requested, so its events can already trigger
    // them.
    PrepareTutorial();
    ShowNextCard();
    if (AudioManager::instance) AudioManager::instance->MuffleMusic(0.2f);
    if (lessonType == Profile::LessonType::Lesson) LogEvent(SkillPrefix(skill()) + "_lesson_start", true);
    else if (IsExam()) LogEvent(SkillPrefix(skill()) + "_exam_start", false);
}

void Lesson::OnDestroy() {
    if (AudioManager::instance) AudioManager::instance->MuffleMusic(1);
}

// Resets the card flags and makes sure there is a word to show, or ends the run. A caller that
// goes on to fill the card must first check for Finished.
void Lesson::ShowNextCard() {
    AssetManager::instance().UnloadAllAssetBundles();
    cardState_ = CardState::Loading;
    arrived_ = false;
    delayedPending_ = false;
    if (wordIdList.empty()) {
        // EndOfRun either finishes the run or refills wordIdList from the repeats. After a refill
        // the method goes on as usual.
        EndOfRun();
        if (cardState_ == CardState::Finished) return;
    }
    ShowHearts();
    // activeWordId still names the card just left, since ShowAnswerCard replaces it later. It is
    // empty before the first card, so nothing is recorded then.
    if (!activeWordId.empty()) {
        Profile& profile = Profile::instance();
        if (lessonType == Profile::LessonType::Favorite) profile.AddFavoriteWordToHistory(activeWordId);
        if (lessonType == Profile::LessonType::Random) profile.AddRandomWordToHistory(activeWordId);
    }
}

void Lesson::ShowHearts() {
    if (heartBox) heartBox->SetActive(IsExam() && heartCounter > 0);
    if (heartCounterText) heartCounterText->text = std::to_string(heartCounter);
}

// Decides what an empty queue means: the end of the run, or another round with the missed words.
void Lesson::EndOfRun() {
    if (IsExam() && skipExamFail > 0) {
        // Passed only if every wrong answer was fixed; the words are not asked again.
        cardState_ = CardState::Finished;
        // Three wrong answers of which two were fixed leave one, and the exam fails; three fixed
        // out of three pass it.
        if (totalWrongAnswer - fixedWrongAnswers_ <= 0) ExamPassed();
        else ExamFailed();
        return;
    }
    if (!repeatWordIdList.empty()) {
        wordIdList.insert(wordIdList.end(), repeatWordIdList.begin(), repeatWordIdList.end());
        repeatWordIdList.clear();
        Dictionary::ShuffleList(wordIdList);
        // Keeps the word just shown from coming up twice in a row: with b active, {b, a, c}
        // becomes {a, c, b}. A single word has nothing to change places with.
        if (wordIdList.size() > 1 && wordIdList.front() == activeWordId)
            std::rotate(wordIdList.begin(), wordIdList.begin() + 1, wordIdList.end());
        return;
    }
    cardState_ = CardState::Finished;
    if (IsExam()) ExamPassed();
    else if (lessonType == Profile::LessonType::Lesson) LessonComplete();
    else CustomComplete();
}

// Picks the word of the card and fills the answer list and the question. Needs at least one id in
// wordIdList.
void Lesson::ShowAnswerCard() {
    // Once a fifth missed word is waiting, one of them is put at the front of the queue, so
    // repeats are mixed into a lesson instead of piling up at its end. The rotation moves the word
    // just shown out of first place.
    if (!IsExam() && repeatWordIdList.size() > 4) {
        Dictionary::ShuffleList(repeatWordIdList);
        if (repeatWordIdList.front() == activeWordId)
            std::rotate(repeatWordIdList.begin(), repeatWordIdList.begin() + 1, repeatWordIdList.end());
        wordIdList.insert(wordIdList.begin(), repeatWordIdList.front());
        repeatWordIdList.erase(repeatWordIdList.begin());
    }
    activeWordId = wordIdList.front();
    if (progressControler) progressControler->SetActive(activeWordId);
    const Profile& profile = Profile::instance();
    CardPlan plan;
    // The first meeting with an unknown word is a preview with the default plan and no timer. The
    // word is marked as known at once, so its next card gets a plan from its progress.
    if (!Contains(knownWordIdList, activeWordId)) {
        knownWordIdList.push_back(activeWordId);
        plan.preview = true;
    } else {
        plan = KnownWordPlan(profile.GetWordProgressInPercent(skill(), activeWordId));
    }
    // Asks for one id fewer than the plan shows and then adds the right word: with 4 answers, 3
    // come from the pool. The shuffle hides where the right one was added.
    std::vector<std::string> ids =
        Dictionary::GetAnswerWordIdList(wordListCourse, wordListNative, activeWordId, plan.answers - 1);
    ids.push_back(activeWordId);
    Dictionary::ShuffleList(ids);
    const bool withArticle = AnswerWithArticle();
    if (answerListControler)
        answerListControler->ShowAnswerList(ids, activeWordId, QuestionSource(), Dictionary::SourceType::Course,
                                            withArticle);
    ShowQuestionCard(plan.seconds, !plan.preview && (IsExam() || profile.effects.questionWithTimer));
}

void Lesson::ShowQuestionCard(float seconds, bool timerShown) {
    if (!questionControler) return;
    Question& question = *questionControler;
    if (timerShown) question.ShowTimer();
    else question.HideTimer();
    if (question.timer) question.timer->timeAmount = seconds;
    Ref<Lesson> self(this);
    // One Question serves all cards, so the handler of the previous card is removed; otherwise the
    // handlers would add up card by card.
    question.OnAssetsReady.RemoveAll();
    question.OnAssetsReady.Add([self] {
        if (!self) return;
        // Runs before OpenCard, so a subclass can finish its setup while the answers are still
        // closed.
        self->OnCardAssetsReady();
        self->OpenCard();
    });
    question.ShowQuestion(skill(), activeWordId, Profile::instance().wordArticle == Profile::ArticleType::WithArticle,
                          "", [self] { if (self) self->CardArrived(); });
}

// Opens only a card that is loading. A late or repeated asset event therefore cannot reopen a card
// that has been answered.
void Lesson::OpenCard() {
    if (cardState_ != CardState::Loading) return;
    cardState_ = CardState::Open;
    RefreshInput();
}

// Arrival and loading may finish in either order. Answers need only the open state, while the help
// and exam buttons wait for both.
void Lesson::CardArrived() {
    arrived_ = true;
    RefreshInput();
}

// Derives input from card state, pause and arrival in one place, so no caller has to know what the
// other two are.
void Lesson::RefreshInput() {
    const bool open = cardState_ == CardState::Open && !IsPaused();
    if (answerListControler) {
        if (open) answerListControler->EnableInput();
        else answerListControler->DisableInput(false);
    }
    if (letterListControler) {
        if (open) letterListControler->EnableInput();
        else letterListControler->DisableInput();
    }
    if (open && arrived_) EnableLessonExamMenu();
    else DisableLessonExamMenu();
}

// An open card takes any answer. A frozen card takes only the final report of an answer first
// announced as delayed; Freeze then clears the pending flag, so a third report is refused.
bool Lesson::AcceptAnswer(bool delayed) {
    if (cardState_ == CardState::Open) return true;
    return cardState_ == CardState::Frozen && delayedPending_ && !delayed;
}

// Closes the card for further answers and stops its countdown, so an answered card does not go on
// to time out. The delayed flag is kept because AcceptAnswer and NextCard both depend on it.
void Lesson::Freeze(bool delayed) {
    cardState_ = CardState::Frozen;
    delayedPending_ = delayed;
    if (answerListControler) {
        answerListControler->DisableInput(delayed);
        answerListControler->PeekWordLabels();
    }
    if (letterListControler) letterListControler->DisableInput();
    DisableLessonExamMenu();
    if (questionControler) {
        questionControler->StopCountdown();
        questionControler->PeekWordLabel();
    }
}

// Searches for the word instead of removing the front, and does nothing if it is gone. Only the
// first match is erased.
void Lesson::RemoveActiveWord() {
    const auto found = std::find(wordIdList.begin(), wordIdList.end(), activeWordId);
    if (found != wordIdList.end()) wordIdList.erase(found);
}

void Lesson::AnswerCorrect(bool delayed) {
    Freeze(delayed);
    // A delayed report only freezes the card. Scoring waits for the second, undelayed call, so
    // that the answer is counted once.
    if (delayed) return;
    Profile& profile = Profile::instance();
    if (progressControler) progressControler->SetCorrect(activeWordId);
    RemoveActiveWord();
    ++totalCorrectAnswer;
    profile.IncWordProgressCorrect(skill(), activeWordId);
    // A word missed earlier in this run gets no credit here: its mistake status and review step
    // stay as the wrong answer left them.
    if (!Contains(wrongAnswerWordIdList, activeWordId)) {
        if (lessonType == Profile::LessonType::Mistakes) profile.UpdateWordMistakeStatus(skill(), activeWordId, false);
        if (lessonType == Profile::LessonType::Old) {
            profile.UpdateWordReviewStep(skill(), activeWordId, false);
            profile.IncOldWordCounter(skill());
        }
    }
    ShellSeam::updateStep(IsExam() ? Step::ExamCorrectAnswer : Step::LessonCorrectAnswer, 1);
    UpdateWordsMasteredCounter();
}

void Lesson::AnswerWrong(bool delayed) {
    Freeze(delayed);
    if (delayed) return;
    Profile& profile = Profile::instance();
    if (progressControler) progressControler->SetWrong(activeWordId);
    // The word moves from the queue to the repeats. In a lesson, or an exam played with hearts, it
    // comes back until it is answered correctly.
    RemoveActiveWord();
    repeatWordIdList.push_back(activeWordId);
    ++totalWrongAnswer;
    // Holds each missed word once, while totalWrongAnswer counts every miss, repeats included.
    if (!Contains(wrongAnswerWordIdList, activeWordId)) wrongAnswerWordIdList.push_back(activeWordId);
    profile.IncWordProgressWrong(skill(), activeWordId);
    profile.UpdateWordMistakeStatus(skill(), activeWordId, true);
    profile.UpdateWordReviewStep(skill(), activeWordId, true);
    // The animation plays while heartCounter still includes the lost heart; NextCard lowers it. A
    // miss with no heart left shows nothing breaking.
    if (IsExam() && heartCounter > 0) ShowBrokenHeart();
    ShellSeam::updateStep(IsExam() ? Step::ExamWrongAnswer : Step::LessonWrongAnswer, 1);
    UpdateWordsMasteredCounter();
}

// The word is asked again, but neither the answer totals nor the stored word progress change.
void Lesson::AnswerTimeout(bool delayed) {
    Freeze(delayed);
    if (delayed) return;
    if (progressControler) progressControler->RestoreActive(activeWordId);
    RemoveActiveWord();
    repeatWordIdList.push_back(activeWordId);
}

void Lesson::AnswerHelp(bool delayed) { AnswerTimeout(delayed); }

// Reports the whole score, not a difference. Fractions round up, so 12.2 is sent as 13.
void Lesson::UpdateWordsMasteredCounter() {
    const float score = Profile::instance().GetSkillScore({skill()});
    const Step step = skill() == Profile::SkillType::Learn    ? Step::LearnWordsMastered
                      : skill() == Profile::SkillType::Listen ? Step::ListenWordsMastered
                                                              : Step::WriteWordsMastered;
    ShellSeam::updateStep(step, static_cast<std::int64_t>(std::ceil(score)));
}

// Leaves a card whose answer is final. Moving to Leaving makes a second call for the same card
// return at the guard.
void Lesson::NextCard(AnswerType type, float timeToAnswer) {
    if (cardState_ != CardState::Frozen || delayedPending_) return;
    cardState_ = CardState::Leaving;
    // Before the exits: with animations off they report at once and the last
    // card scores the run inside WaitAllAction.
    totalTime += timeToAnswer;
    // Each action gets a callback to call when its exit is over. If its widget has been destroyed
    // the callback is never called, and the time limit of WaitAllAction moves the run on.
    std::vector<DoneAction> actions;
    if (answerListControler) {
        Ref<AnswerList> grid = answerListControler;
        actions.push_back([grid](Action done) {
            if (grid) grid->HideAnswerList(std::move(done));
        });
    }
    if (letterListControler) {
        Ref<LetterList> board = letterListControler;
        actions.push_back([board](Action done) {
            if (board) board->HideLetterList(std::move(done));
        });
    }
    Ref<Question> question = questionControler;
    const auto exit = [question](void (Question::*slide)(Question::Action)) -> DoneAction {
        return [question, slide](Action done) {
            if (question) ((*question).*slide)(std::move(done));
        };
    };
    Ref<Lesson> self(this);
    Action next = [self] { if (self) self->ShowNextCard(); };
    switch (type) {
    case AnswerType::Correct: actions.push_back(exit(&Question::ShowCorrect)); break;
    case AnswerType::Help: actions.push_back(exit(&Question::ShowTimeout)); break;
    case AnswerType::Wrong:
    case AnswerType::Timeout:
        if (!IsExam()) {
            actions.push_back(exit(type == AnswerType::Wrong ? &Question::ShowWrong : &Question::ShowTimeout));
        } else if (skipExamFail > 0) {
            // The popup decides how the card leaves, so the collected exits are handed over and
            // nothing is started here.
            OfferToFixMistake(std::move(actions), type);
            return;
        } else {
            actions.push_back(exit(&Question::ShowWrong));
            // A miss costs a heart while there is one. Starting with 3, the first three misses
            // leave 2, 1 and 0, and the fourth ends the exam.
            if (heartCounter >= 1) --heartCounter;
            else next = [self] { if (self) self->ExamFailed(); };
        }
        break;
    }
    WaitAllAction(std::move(actions), std::move(next), 2.0);
}

// Asks whether to fix the mistake and plays the exits only after the choice. With no offer
// possible it declines at once, so the card leaves either way.
void Lesson::OfferToFixMistake(std::vector<DoneAction> actions, AnswerType type) {
    auto exits = std::make_shared<std::vector<DoneAction>>(std::move(actions));
    // Shared by all the popup's callbacks: the first choice sets it and later ones are ignored.
    // Without it a button followed by the close event would leave the card twice.
    auto settled = std::make_shared<bool>(false);
    Ref<Lesson> self(this);
    // Reads self without a check, so both callers test it first. It also moves the exits away and
    // may run just once, which settled guarantees.
    const auto leave = [self, exits](void (Question::*slide)(Question::Action)) {
        Ref<Question> question = self->questionControler;
        exits->push_back([question, slide](Action done) {
            if (question) ((*question).*slide)(std::move(done));
        });
        self->WaitAllAction(std::move(*exits), [self] { if (self) self->ShowNextCard(); }, 2.0);
    };
    const auto decline = [self, settled, leave] {
        if (!self || *settled) return;
        *settled = true;
        leave(&Question::ShowWrong);
        // One refusal holds for the rest of the exam: with this set, later misses go straight to
        // decline without a popup.
        self->isContinueExam = true;
    };
    if (fixMistakeUsed >= maxFixMistake || isContinueExam || !popupLayer || !fixMistakePrefab) {
        decline();
        return;
    }
    FixMistakePopup& popup = FixMistakePopup::CreateInstance(fixMistakePrefab, *popupLayer);
    popup.OnFixMistake.RemoveAll();
    popup.OnFixMistake.Add([self, settled, leave, type] {
        if (!self || *settled) return;
        *settled = true;
        ++self->fixMistakeUsed;
        // Timeouts are not in totalWrongAnswer, so a fixed timeout must not count here; it would
        // cancel out a real wrong answer in EndOfRun.
        if (type == AnswerType::Wrong) ++self->fixedWrongAnswers_;
        if (self->progressControler) self->progressControler->SetCorrect(self->activeWordId);
        leave(&Question::ShowCorrect);
    });
    popup.OnContinueExam.RemoveAll();
    popup.OnContinueExam.Add(decline);
    popup.OnClose.RemoveAll();
    popup.OnClose.Add(decline);
    popup.Show();
}

// Opens a popup and pauses the card until it hides. The popup layer is used unchecked, so callers
// must test it. The hide handler removes itself, so one pause is matched by one resume.
template <typename T>
T& Lesson::OpenOverCard(const Template& popupTemplate) {
    T& popup = T::CreateInstance(popupTemplate, *popupLayer);
    Pause();
    Ref<Lesson> self(this);
    auto once = std::make_shared<Event<>::Handle>(0);
    Ref<T> shown(&popup);
    *once = popup.OnHide.Add([self, shown, once] {
        if (shown) shown->OnHide.Remove(*once);
        if (self) self->Resume();
    });
    return popup;
}

// Offers to drop a word from future runs. Works only on an open, unpaused card, so it cannot
// interfere with an answer being scored.
void Lesson::DeleteWord(const std::string& wordId) {
    if (cardState_ != CardState::Open || IsPaused() || !popupLayer || !deleteWordPrefab) return;
    DeleteWordPopup& popup = OpenOverCard<DeleteWordPopup>(deleteWordPrefab);
    Ref<Lesson> self(this);
    popup.onDelete.RemoveAll();
    popup.onDelete.Add([self, wordId] {
        // Time passes while the popup is up, so the state is checked again before the queue is
        // changed.
        if (!self || self->cardState_ != CardState::Open) return;
        Profile& profile = Profile::instance();
        profile.AddIgnoreWord(self->skill(), wordId);
        profile.Save();
        if (self->progressControler) self->progressControler->SetCorrect(self->activeWordId);
        self->RemoveActiveWord();
        // The deleted word counts as answered correctly, because totalQuestion still includes it
        // and the result would otherwise drop.
        ++self->totalCorrectAnswer;
        self->ShowNextCard();
    });
    const Profile& profile = Profile::instance();
    // The second number grows by 5 with each user level: level 3 gives 15.
    popup.Show(profile.GetIngoreWordCount(skill()), profile.GetUserLevel(skill()) * 5);
}

void Lesson::ExamClock() {
    Ref<Lesson> self(this);
    // The time is added in the callback, so only after payment. The lesson, question and timer are
    // tested there because they may be gone by then.
    ShellSeam::removeCoin(Profile::ExamClockPrice, true, [self](bool paid) {
        if (paid && self && self->questionControler && self->questionControler->timer)
            self->questionControler->timer->AddTime(10);
    });
}

void Lesson::ExamHelp() {
    Ref<Lesson> self(this);
    ShellSeam::removeCoin(Profile::ExamHelpPrice, true, [self](bool paid) {
        // Calls ShowHelp and not Help, so bought help does not raise hintUsedTimes and by itself
        // leaves a perfect exam possible.
        if (paid && self && self->cardState_ == CardState::Open) self->ShowHelp();
    });
}

void Lesson::ExamPass() {
    if (cardState_ != CardState::Open || IsPaused() || !popupLayer || !skipExamPrefab) return;
    SkipExamPopup& popup = OpenOverCard<SkipExamPopup>(skipExamPrefab);
    Ref<Lesson> self(this);
    popup.OnSkip.RemoveAll();
    popup.OnSkip.Add([self] {
        if (!self) return;
        ShellSeam::removeCoin(Profile::ExamPassPrice, false, [self](bool paid) {
            // A run that has already finished is left alone, so it cannot be completed a second
            // time by a late payment.
            if (!paid || !self || self->cardState_ == CardState::Finished) return;
            // Held for good: the popup's own resume follows.
            self->Pause();
            if (self->questionControler) self->questionControler->StopCountdown();
            self->cardState_ = CardState::Finished;
            self->ExamPassed();
        });
    });
    popup.Show();
}

// Plays the loss of a heart: the heart jumps from the counter to its resting place while growing,
// splits in two and fades out. Does nothing unless the heart has two halves.
void Lesson::ShowBrokenHeart() {
    if (!brokenHeart || !heartBox || brokenHeart->Children().size() < 2) return;
    SceneObject& heart = *brokenHeart;
    // The resting positions are stored on the first call only, before anything moves. A later call
    // may find the pieces halfway through an animation and would store wrong places.
    if (!brokenHeartRest_) {
        brokenHeartRest_ = true;
        brokenHeartHome_ = heart.Transform().anchoredPosition;
        for (int i = 0; i < 2; ++i) halfHome_[i] = heart.Children()[i]->Transform().anchoredPosition;
    }
    for (TweenHandle& tween : heartTweens_)
        if (tween) tween->Kill();
    heart.SetActive(true);
    RectTransform& rect = heart.Transform();
    Ref<SceneObject> self(&heart);
    Ref<SceneObject> halves[2] = {heart.Children()[0].get(), heart.Children()[1].get()};
    // An earlier run leaves the halves apart, so they are joined again before the new one starts.
    for (int i = 0; i < 2; ++i) halves[i]->Transform().anchoredPosition = halfHome_[i];
    CanvasGroup* group = heart.GetComponent<CanvasGroup>();
    if (group) group->alpha = 1;
    const Vector2 home = brokenHeartHome_;
    rect.anchoredPosition = heartBox->Transform().anchoredPosition;
    rect.localScale = {0.1256f, 0.1256f};
    // These helpers hold a Ref, so a tween that outlives its object reads a zero vector and writes
    // nothing.
    const auto position = [](Ref<SceneObject> object) {
        return [object] { return object ? object->Transform().anchoredPosition : Vector2{}; };
    };
    const auto place = [](Ref<SceneObject> object) {
        return [object](Vector2 at) { if (object) object->Transform().anchoredPosition = at; };
    };
    heartTweens_[0] = Tween::Jump(Ref<Object>(self.Get()), position(self), place(self), home, home.y + 20, 1, 0.75f);
    const auto fadeOut = [self, group] {
        if (!self) return;
        Ref<CanvasGroup> fading(group);
        // Without a CanvasGroup there is nothing to fade, so the heart is hidden at once.
        if (!fading) {
            self->SetActive(false);
            return;
        }
        Tween::To<float>(Ref<Object>(self.Get()), [fading] { return fading ? fading->alpha : 0.0f; },
                         [fading](float alpha) { if (fading) fading->alpha = alpha; }, 0.0f, 0.3f)
            ->SetEase(Ease::OutSine)
            ->OnComplete([self, fading] {
                if (self) self->SetActive(false);
                // Restored after the heart is hidden, so it does not flash back into view.
                if (fading) fading->alpha = 1;
            });
    };
    const auto split = [halves, position, place, fadeOut] {
        for (int i = 0; i < 2; ++i) {
            if (!halves[i]) continue;
            const Vector2 to = halves[i]->Transform().anchoredPosition + Vector2{i == 0 ? -20.0f : 20.0f, 0};
            TweenHandle move = Tween::To<Vector2>(Ref<Object>(halves[i].Get()), position(halves[i]), place(halves[i]), to, 0.5f)
                                   ->SetEase(Ease::OutBounce);
            // Both halves move for the same time, so only the second starts the fade, which then
            // runs once.
            if (i == 1) move->OnComplete(fadeOut);
        }
    };
    heartTweens_[1] = Tween::To<Vector2>(
                          Ref<Object>(self.Get()), [self] { return self ? self->Transform().localScale : Vector2{1, 1}; },
                          [self](Vector2 scale) { if (self) self->Transform().localScale = scale; }, Vector2{1, 1}, 0.75f)
                          ->OnComplete(split);
}

TaskHandle Lesson::WaitAllAction(std::vector<DoneAction> actions, Action action, double timeout) {
    return StartTask(WaitAll(std::move(actions), std::move(action), timeout));
}

// Starts all the actions together and continues when all have reported or the time is up. If one
// of three never reports, the action still runs after about the timeout. An empty list needs no
// waiting.
Task Lesson::WaitAll(std::vector<DoneAction> actions, Action action, double timeout) {
    // Set to the full number before any action starts, because one may report at once. It is
    // shared because one may also report after the timeout, when this task is over.
    auto counter = std::make_shared<int>(static_cast<int>(actions.size()));
    for (const DoneAction& run : actions) run([counter] { --*counter; });
    const std::int64_t start = Clock::LocalTicks();
    while (*counter > 0 && ticks::ToSeconds(Clock::LocalTicks() - start) < timeout) co_await Wait::EndOfFrame();
    if (action) action();
}

// Pauses nest: with the menu and a popup both pausing, the depth is 2, and the first resume leaves
// the card paused. Only the outermost pause stores the start time, so overlapping pauses are not
// counted twice.
void Lesson::Pause() {
    if (pauseDepth_++ > 0) return;
    pauseStartTime = Clock::LocalTicks();
    if (questionControler) questionControler->Pause();
    RefreshInput();
}

void Lesson::Resume() {
    // A resume without a matching pause is ignored, so the depth cannot fall below zero.
    if (pauseDepth_ == 0 || --pauseDepth_ > 0) return;
    totalTimeWhilePaused += static_cast<float>(ticks::ToSeconds(Clock::LocalTicks() - pauseStartTime));
    RefreshInput();
    if (questionControler) questionControler->Resume();
}

// Free help for lessons. Unlike the paid kind it is counted, and a single use rules out a perfect
// result.
void Lesson::Help() {
    if (cardState_ != CardState::Open || (!answerListControler && !letterListControler)) return;
    ShowHelp();
    ++hintUsedTimes;
    ShellSeam::updateStep(Step::HintUsed, 1);
}

void Lesson::ShowHelp() {
    if (answerListControler) answerListControler->AnswerHelp(false);
    if (letterListControler) letterListControler->AnswerHelp();
}

void Lesson::EnableLessonExamMenu() {
    for (const Ref<ButtonAnimated>& button :
         {lessonMenuHelpButton, examMenuClockButton, examMenuHelpButton, examMenuPassButton})
        if (button) button->interactable(true);
}

void Lesson::DisableLessonExamMenu() {
    for (const Ref<ButtonAnimated>& button :
         {lessonMenuHelpButton, examMenuClockButton, examMenuHelpButton, examMenuPassButton})
        if (button) button->interactable(false);
}

void Lesson::LoadPreviousScene() {
    if (SceneLoader::instance) SceneLoader::instance->LoadScene("LevelMap", 0);
}

void Lesson::LogEvent(const std::string& name, bool withId, bool withLevel) const {
    using namespace UniversalAnalytics;
    // Events raised before the service is ready are dropped here, not kept for later.
    if (!UniversalFirebaseApp::instance().isReady()) return;
    std::vector<Parameter> parameters;
    if (withLevel) parameters.emplace_back("level", std::int64_t{level});
    if (withId) parameters.emplace_back("id", std::int64_t{id});
    UniversalFirebaseAnalytics::instance().LogEvent(name, parameters);
}

void Lesson::LessonComplete() {
    if (isDebugBuild) Log::Debug("Lesson Complete");
    Profile& profile = Profile::instance();
    const LessonProgress record = profile.GetLessonProgress(skill(), id);
    // Each miss takes back one right answer: 10 words all answered in the end with 3 misses on the
    // way count as 7 of 10.
    const int percent = LessonScore::Percent(totalCorrectAnswer - totalWrongAnswer, totalQuestion);
    const int seconds = LessonScore::Seconds(totalTime, totalTimeWhilePaused);
    const std::int64_t expPoints = LessonScore::ExpPoints(level, Profile::UnixTimestamp(), record.uTimestamp, 10);
    const int coins = LessonScore::Coins(minReward, maxReward, rewardPenaltyPerLessonRepeat, record.count);
    if (popupLayer && lessonCompletePrefab)
        LessonCompletePopup::CreateInstance(lessonCompletePrefab, *popupLayer)
            .Show(skill(), level, id, percent, seconds, expPoints, coins);
    const bool perfect = hintUsedTimes == 0 && totalWrongAnswer == 0;
    if (perfect) ShellSeam::updateStep(Step::LessonPerfect, 1);
    // Sent after every lesson, with 0 when a hint or a wrong answer spoiled it. Timeouts do not
    // count against it.
    ShellSeam::updateStep(Step::LessonPerfectStick, perfect ? 1 : 0);
    const Step mastered = skill() == Profile::SkillType::Learn    ? Step::LearnLessonsMastered
                          : skill() == Profile::SkillType::Listen ? Step::ListenLessonsMastered
                                                                  : Step::WriteLessonsMastered;
    ShellSeam::updateStep(mastered, profile.GetLessonsMasteredCount({skill()}));
    ShellSeam::updateStep(Step::TotalLessonsMastered,
                          profile.GetLessonsMasteredCount(
                              {Profile::SkillType::Learn, Profile::SkillType::Listen, Profile::SkillType::Write}));
    ShellSeam::logTopicComplete();
    LogEvent(SkillPrefix(skill()) + "_lesson_complete", true);
}

// Misses are not subtracted here, unlike in the lesson result.
int Lesson::ExamPercent() const { return LessonScore::Percent(totalCorrectAnswer, totalQuestion); }

// Reached from the end of the queue and from the paid pass, so it sets Finished itself.
void Lesson::ExamPassed() {
    if (isDebugBuild) Log::Debug("Exam Passed");
    cardState_ = CardState::Finished;
    // Exam records are looked up under the negated level, so level 3 uses id -3.
    const LessonProgress record = Profile::instance().GetLessonProgress(skill(), -level);
    const std::int64_t expPoints = LessonScore::ExpPoints(level, Profile::UnixTimestamp(), record.uTimestamp, 20);
    if (popupLayer && examPassedPrefab)
        ExamPassedPopup::CreateInstance(examPassedPrefab, *popupLayer).Show(skill(), level, ExamPercent(), expPoints);
    const bool perfect = hintUsedTimes == 0 && totalWrongAnswer == 0;
    if (perfect) ShellSeam::updateStep(Step::ExamPerfect, 1);
    ShellSeam::updateStep(Step::ExamPerfectStick, perfect ? 1 : 0);
    LogEvent(SkillPrefix(skill()) + "_exam_passed", false);
    // This event carries the level in its name, so it is sent without parameters.
    LogEvent(SkillPrefix(skill()) + "_exam_passed_" + std::to_string(level), false, false);
}

// After the last heart the card is still in Leaving, so the run is marked as finished here.
void Lesson::ExamFailed() {
    if (isDebugBuild) Log::Debug("Exam Failed");
    cardState_ = CardState::Finished;
    if (popupLayer && examFailedPrefab)
        ExamFailedPopup::CreateInstance(examFailedPrefab, *popupLayer).Show(skill(), level, ExamPercent());
    LogEvent(SkillPrefix(skill()) + "_exam_failed", false);
}

// Ends runs that are neither lesson nor exam. The popup gets the percentage and time but no
// experience or coins.
void Lesson::CustomComplete() {
    if (isDebugBuild) Log::Debug("Custom Complete");
    ShellSeam::logTopicComplete();
    if (popupLayer && customCompletePrefab)
        CustomCompletePopup::CreateInstance(customCompletePrefab, *popupLayer)
            .Show(skill(), LessonScore::Percent(totalCorrectAnswer - totalWrongAnswer, totalQuestion),
                  LessonScore::Seconds(totalTime, totalTimeWhilePaused), lessonType);
}

} // namespace tg
