#pragma once

#include "lessons/Lesson.h"
#include "lessons/LessonTour.h"

#include <string>
#include <string_view>

namespace tg {

// The Write screen: the native word and its picture; the learner spells the
// Japanese word with the syllable tiles, which are harder the better the
// word is known, and hears it after each answer.
class Write : public Lesson {
public:
    static constexpr const char* SceneName = "Write";
    static constexpr int MaxKeyboardLength = 24;
    // The board's difficulty and the one it falls back to without the keyboard.
    struct Difficulty {
        int difficulty = 1;
        int fallback = 1;
    };

    // Where the special characters are on the keyboard; shown when a card
    // asks for them.
    LessonTour specialCharacterTutorial;
    bool showSpecialCharacterTutorial = false;

    Write();

    Profile::SkillType skill() const override { return Profile::SkillType::Write; }
    void AnswerCorrect(bool delayed) override;
    void AnswerWrong(bool delayed) override;
    void AnswerTimeout(bool delayed) override;
    void AnswerHelp(bool delayed) override;
    void ShowNextCard() override;
    void PrepareTutorial() override;
    void ReplayTutorial() override;

    // What the board is asked for one word.
    struct WordPlan {
        std::string text;
        int difficulty = 1;
        bool specialCharacters = false; // the full keyboard would need its special keys
    };

    // By the word's Write progress; an exam always asks the hardest.
    static Difficulty ByProgress(float progress, bool exam);
    static WordPlan PlanWord(Difficulty level, AnswerFormatType format, Profile::KeyboardType keyboard,
                             const DictionaryWord& word, bool withArticle);
    // Accented Latin letters in their plain form; other text as it is.
    static std::string RemoveSpecialCharacters(std::string_view text);
    static void Build(class Scene& scene);

protected:
    int ExamHearts() const override;
    CardPlan KnownWordPlan(float) const override { return {}; }
    Dictionary::SourceType QuestionSource() const override { return Dictionary::SourceType::Course; }
    bool AnswerWithArticle() const override;
    void OnCardAssetsReady() override;

private:
    void Voice();
};

} // namespace tg
