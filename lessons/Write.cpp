/*
 * Runs the spelling lesson: ShowNextCard takes the word at the front of the lesson's list, lets
 * ByProgress and PlanWord turn progress, answer format and keyboard into a text and a difficulty,
 * and hands both to the letter board before it shows the question. The four answer methods add the
 * spoken word to what Lesson does. The tutorial for special characters hangs on OnShowQuestion and
 * is governed by a flag that ShowNextCard and ReplayTutorial set.
 */
#include "lessons/Write.h"

#include "data/RemoteValues.h"
#include "lessons/LessonArt.h"
#include "lessons/LessonTourArt.h"
#include "lessons/LetterList.h"
#include "lessons/Progress.h"
#include "lessons/Question.h"
#include "platform/core/Log.h"
#include "platform/core/UnicodeText.h"
#include "platform/core/Utf.h"
#include "platform/engine/SceneObject.h"
#include "shell/tutorial/TutorialStep.h"

#include <array>
#include <utility>

namespace tg {

void Write::Build(Scene& scene) { LessonArt::BuildScreen<Write>(scene); }

Write::Write() : specialCharacterTutorial(LessonTourArt::SpecialCharacter()) {}

void Write::PrepareTutorial() {
    if (!questionControler) return;
    // The tutorial's callbacks can run after the screen is gone, so they hold a Ref and test it
    // before they touch a member.
    Ref<Write> self(this);
    // The hook is added only when Prepare returns true. Its condition is evaluated later, so it
    // sees the flag as the current card left it.
    if (specialCharacterTutorial.Prepare(*this, [self](TutorialStep& step) {
            if (self && self->letterListControler && step.Owner().Name() == "Step1")
                step.Aim({"Membrane Hole Keyboard", "Arrow Keyboard"},
                         self->letterListControler->cardContainer);
        }))
        specialCharacterTutorial.HookOn(questionControler->OnShowQuestion, Ref<Object>(questionControler.Get()),
                                        [self] { return self && self->showSpecialCharacterTutorial; });
}

void Write::ReplayTutorial() {
    specialCharacterTutorial.Reset();
    PrepareTutorial();
    // Forced on whatever the current word needs, and set before the event below is raised, because
    // the hook's condition reads it then.
    showSpecialCharacterTutorial = true;
    if (questionControler) questionControler->OnShowQuestion.Invoke();
}

int Write::ExamHearts() const {
    // Until the service answers, the stored hearts stand.
    return RemoteValues::IsReady() ? RemoteValues::Int32("hearts_for_write_exam", 0) : Lesson::ExamHearts();
}

void Write::Voice() {
    if (questionControler) questionControler->PlayAudio(false);
}

void Write::AnswerCorrect(bool delayed) {
    Lesson::AnswerCorrect(delayed);
    Voice();
}

void Write::AnswerWrong(bool delayed) {
    Lesson::AnswerWrong(delayed);
    Voice();
}

void Write::AnswerTimeout(bool delayed) {
    Lesson::AnswerTimeout(delayed);
    Voice();
}

void Write::AnswerHelp(bool delayed) {
    Lesson::AnswerHelp(delayed);
    Voice();
}

Write::Difficulty Write::ByProgress(float progress, bool exam) {
    // The second number counts only for a bank of characters, see PlanWord. A progress of 0.2
    // still gives {1, 1}, 0.5 gives {2, 2} and 0.9 gives {4, 3}.
    if (exam) return {4, 3};
    if (progress <= 0.2f) return {1, 1};
    if (progress <= 0.6f) return {2, 2};
    if (progress <= 0.8f) return {3, 3};
    return {4, 3};
}

std::string Write::RemoveSpecialCharacters(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 25> Plain{{
        {"á", "a"}, {"í", "i"}, {"é", "e"}, {"ó", "o"}, {"ú", "u"}, {"ü", "u"}, {"ñ", "n"}, {"à", "a"}, {"â", "a"},
        {"è", "e"}, {"ê", "e"}, {"ë", "e"}, {"î", "i"}, {"ï", "i"}, {"ù", "u"}, {"û", "u"}, {"ô", "o"}, {"ç", "c"},
        {"ä", "a"}, {"ö", "o"}, {"ß", "s"}, {"ì", "i"}, {"ò", "o"}, {"ã", "a"}, {"õ", "o"},
    }};
    std::string out(text);
    // The letters are matched as byte sequences and the plain form is shorter, so the search
    // resumes just behind the replacement: "été" becomes "eté", then "ete".
    for (const auto& [from, to] : Plain)
        for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
            out.replace(at, from.size(), to);
    return out;
}

Write::WordPlan Write::PlanWord(Difficulty level, AnswerFormatType format, Profile::KeyboardType keyboard,
                                const DictionaryWord& word, bool withArticle) {
    WordPlan plan{word.name, level.difficulty, false};
    // The format outranks progress: a full keyboard makes even a new word 4, and a bank of
    // characters turns an exam's {4, 3} into 3. Other formats keep the level's own difficulty.
    if (format == AnswerFormatType::FullKeyboard) plan.difficulty = 4;
    else if (format == AnswerFormatType::BankOfChars) plan.difficulty = level.fallback;
    if (withArticle && !word.article.empty())
        plan.text = word.article + (word.article == "l'" ? "" : " ") + word.name;
    if (plan.difficulty != 4) return plan;
    // The length includes the article and its blank, so a word of 23 units with "la" in front
    // counts 26, is over the limit of 24 and drops to difficulty 3.
    if (Utf::Utf16Length(plan.text) > MaxKeyboardLength) {
        plan.difficulty = 3;
    } else if (keyboard == Profile::KeyboardType::Simple) {
        plan.text = RemoveSpecialCharacters(plan.text);
    } else {
        // Only the word itself is compared, without its article; any letter that the plain form
        // changes sets the flag.
        plan.specialCharacters = RemoveSpecialCharacters(word.name) != word.name;
    }
    return plan;
}

bool Write::AnswerWithArticle() const {
    return Profile::instance().wordArticle == Profile::ArticleType::WithArticle;
}

void Write::OnCardAssetsReady() {
    // Depends on the clip of the current card, so it is set once the card's assets are there.
    if (letterListControler && questionControler)
        letterListControler->minDelay = questionControler->GetAudioClipLength();
}

void Write::ShowNextCard() {
    Lesson::ShowNextCard();
    // Must stay ahead of front(), which needs a list that is not empty.
    if (cardState() == CardState::Finished) return;
    activeWordId = wordIdList.front();
    if (progressControler) progressControler->SetActive(activeWordId);
    const Profile& profile = Profile::instance();
    const Difficulty level = ByProgress(profile.GetWordProgressInPercent(skill(), activeWordId), IsExam());
    const DictionaryWord word = Dictionary::instance().GetWordById(Dictionary::SourceType::Course, activeWordId);
    const WordPlan plan = PlanWord(level, answerFormat, profile.keyboard, word, AnswerWithArticle());
    // Settled before ShowQuestionCard, since the tutorial reads the flag when the question
    // appears.
    if (plan.difficulty == 4 && profile.keyboard == Profile::KeyboardType::Full)
        showSpecialCharacterTutorial = plan.specialCharacters;
    const std::string lower = UnicodeText::ToLower(plan.text);
    if (isDebugBuild) Log::Debug("Answer: " + lower);
    const int toFill = letterListControler ? letterListControler->ShowLetterList(lower, plan.difficulty) : 0;
    // The time grows with what the board reports: 6 gives 30, and without a board it is 0. An exam
    // asks for the timer even when the learner has switched it off.
    ShowQuestionCard(5.0f * static_cast<float>(toFill), IsExam() || profile.effects.questionWithTimer);
}

} // namespace tg
