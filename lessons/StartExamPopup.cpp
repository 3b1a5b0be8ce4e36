/*
 * Draws an exam's words from three pools of levels, shows the learner's exam record and hands
 * words, level and id to the static Lesson record. Show does all of this before the start button
 * is used; StartExam then only charges, refreshes the name and loads the scene Show chose. The
 * popup keeps no word list of its own.
 */
#include "lessons/StartExamPopup.h"

#include "data/Dictionary.h"
#include "lessons/Lesson.h"
#include "lessons/LessonScore.h"
#include "lessons/ShellSeam.h"
#include "lessons/StartLessonPopup.h"
#include "lessons/UserTopPanel.h"
#include "platform/ui/Text.h"
#include "shell/frame/SceneLoader.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/DotSlider.h"

#include <algorithm>

namespace tg {
namespace {

// The shuffled words of levels first to last that the learner does not ignore.
std::vector<DictionaryWord> Pool(Profile::SkillType skill, int first, int last) {
    // The bounds of low levels end here: an exam of level 1 asks for levels 0 to 0 and 1 to -1,
    // one of level 2 asks for 1 to 0 as its old range, and these give empty pools.
    if (first < 1 || last < first) return {};
    std::vector<DictionaryWord> words =
        Dictionary::instance().GetWordListByLevel(Dictionary::SourceType::Course, first, last);
    Dictionary::ShuffleList(words);
    const Profile& profile = Profile::instance();
    // Ignored words are dropped before Take counts, so they use up none of the exam's places.
    std::erase_if(words, [&](const DictionaryWord& word) { return profile.IsIgnoreWord(skill, word.id); });
    return words;
}

void Take(std::vector<std::string>& into, const std::vector<DictionaryWord>& from, std::size_t count) {
    // A pool shorter than count gives all it has.
    for (std::size_t i = 0; i < std::min(count, from.size()); ++i) into.push_back(from[i].id);
}

} // namespace

std::vector<std::string> StartExamPopup::ExamWordIdList(Profile::SkillType skill, int level) {
    const auto current = Pool(skill, level, level);
    const auto previous = Pool(skill, level - 1, level - 1);
    const auto old = Pool(skill, 1, level - 2);
    std::vector<std::string> ids;
    ids.reserve(WordsPerExam);
    Take(ids, old, OldWordsPerExam);
    Take(ids, previous, PreviousWordsPerExam);
    // The level's own words fill what the other pools left: 32 - 20 = 12 when both are full, 32 -
    // 12 = 20 at level 2 with a full previous pool, and 32 at level 1. The first two takes add at
    // most 20, so the subtraction cannot wrap below zero.
    Take(ids, current, WordsPerExam - ids.size());
    return ids;
}

SceneObject* StartExamPopup::GetPriceLabel() const { return priceText ? &priceText->Owner() : nullptr; }
SceneObject* StartExamPopup::GetStartButton() const { return startButton ? &startButton->Owner() : nullptr; }

void StartExamPopup::Awake() {
    Ref<StartExamPopup> self(this);
    if (startButton)
        startButton->onClick.Add([self] {
            if (self) self->StartExam();
        });
}

void StartExamPopup::Show(Profile::SkillType skill, int level, int id) {
    SingletonPopup::Show();
    std::vector<std::string> ids = ExamWordIdList(skill, level);
    const Profile& profile = Profile::instance();
    // Exams are looked up under the negated level: level 3 is -3, which keeps it apart from lesson
    // 3. The leaderboard request below uses the same key.
    const LessonProgress record = profile.GetLessonProgress(skill, -level);
    if (title)
        if (Localize* localize = title->Owner().GetComponent<Localize>())
            localize->SetStringParameter("level", std::to_string(level));
    if (grade) {
        grade->SetProgress(0);
        grade->progress(LessonScore::GradeDots(record.progress));
    }
    if (priceText) priceText->text = std::to_string(Profile::ExamPrice);
    if (repeatText) repeatText->text = std::to_string(record.count);
    if (tipMessageText) tipMessageText->QuickConnect(profile.GetLastHint());
    Lesson::lessonName = title ? title->text : "";
    Lesson::lessonType = Profile::LessonType::Exam;
    // The list is moved out, so ids must not be read after this line.
    Lesson::wordIdList = std::move(ids);
    Lesson::level = level;
    Lesson::id = id;
    if (const std::string scene = StartLessonPopup::SceneOf(skill); !scene.empty()) sceneName = scene;
    if (userTop) userTop->Request(skill, -level, false);
}

void StartExamPopup::StartExam() {
    Ref<StartExamPopup> self(this);
    ShellSeam::removeCoin(Profile::ExamPrice, false, [self](bool paid) {
        if (!paid || !self) return;
        // Takes the title as it stands now, in case its text changed after Show.
        if (self->title) Lesson::lessonName = self->title->text;
        if (SceneLoader::instance) SceneLoader::instance->LoadScene(self->sceneName, 0);
    });
}

} // namespace tg
