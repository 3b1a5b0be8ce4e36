/*
 * Loads the progress and stars of one skill from the profile, works out which lessons are open,
 * and builds a row for each lesson that both alphabets know. Show does all of this anew each time,
 * replacing the two stores, so its callers inside the popup save first. A click on a row or on the
 * practice button turns into a list of letter ids, which is handed to AlphabetManager::Prepare
 * before the trainer scene is loaded.
 */
#include "trainers/alphabet/AlphabetLessonPopup.h"

#include "data/CollectionExtensionMethods.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"
#include "shell/frame/SceneLoader.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/DropDownMenu.h"
#include "shell/widgets/SkillTypeColorChanger.h"
#include "trainers/alphabet/AlphabetLessonButton.h"
#include "trainers/alphabet/AlphabetManager.h"

#include <algorithm>

namespace tg {
namespace {

void SetVisible(const Ref<SceneObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

// Leaves the loaded progress in the caller's store, which UpdateLettersToPractice goes on to
// query.
int DueCount(Profile::SkillType skill, ProgressLogger& store) {
    Profile::instance().LoadAlphabetProgress(skill, store);
    return static_cast<int>(store.GetToRepeat().size());
}

} // namespace

AlphabetLessonPopup::AlphabetLessonPopup() {
    // Show looks titles up with operator[], so a skill without an entry here would be translated
    // from an empty key.
    skillTitleTrnKeyDict = {{SkillType::Learn, "POPUP_SKILL_LEARN"},
                            {SkillType::Listen, "POPUP_SKILL_LISTEN"},
                            {SkillType::Write, "POPUP_SKILL_WRITE"}};
}

void AlphabetLessonPopup::Awake() {
    Ref<AlphabetLessonPopup> self(this);
    if (skillDropDownMenu)
        skillDropDownMenu->OnChange = [self](const std::string& text) {
            if (self) self->SkillChange(text);
        };
    // Hooks a button to a member function and stores the matching removal, which OnDestroy runs. A
    // button that is not set is passed over.
    const auto wire = [this, self](const Ref<ButtonAnimated>& button, void (AlphabetLessonPopup::*action)()) {
        if (!button) return;
        const auto handle = button->onClick.Add([self, action] {
            if (self) ((*self).*action)();
        });
        unsubscribe_.push_back([button, handle] {
            if (button) button->onClick.Remove(handle);
        });
    };
    wire(instructionButton, &AlphabetLessonPopup::ShowInstruction);
    wire(practiceButton, &AlphabetLessonPopup::StartPractice);
    OnHide.Add([self] {
        if (self) self->PopupOnHide();
    });
}

void AlphabetLessonPopup::OnDestroy() {
    for (const auto& remove : unsubscribe_) remove();
    if (skillDropDownMenu) skillDropDownMenu->OnChange = nullptr;
}

void AlphabetLessonPopup::OnApplicationFocus(bool focused) {
    if (!focused) SaveStores();
}

// Writes both stores under the current skill, so it has to run before skill is changed.
void AlphabetLessonPopup::SaveStores() {
    Profile& profile = Profile::instance();
    profile.SaveAlphabetProgress(skill, progressLogger);
    profile.SaveAlphabetLessonStars(skill, lessonStarsLogger);
}

// The mean of the letters' normalized levels: 1, 0.5 and 0 give 0.5. An empty list gives 0, which
// avoids a division by zero and also makes an empty lesson count as not learned.
float AlphabetLessonPopup::GetCumulativeProgress(const std::vector<std::string>& letterIds) {
    if (letterIds.empty()) return 0;
    float sum = 0;
    for (const std::string& id : letterIds) sum += progressLogger.GetLevelNormalized(id);
    return sum / static_cast<float>(letterIds.size());
}

void AlphabetLessonPopup::Show(SkillType newSkill) {
    {
        using namespace UniversalAnalytics;
        if (UniversalFirebaseApp::instance().isReady())
            UniversalFirebaseAnalytics::instance().LogEvent(
                Format::Str("{0}_alphabet_popup_show", ProfileEnums::SkillName(newSkill)), {});
    }
    skill = newSkill;
    SetVisible(lessonListPanel, true);
    SetVisible(instructionPanel, false);
    if (skillDropDownMenu) skillDropDownMenu->SetValueSilently(ProfileEnums::SkillName(skill));
    if (skillTitle) skillTitle->SetStringParameter("skill", LocalizationManager::GetTranslation(skillTitleTrnKeyDict[skill]));
    if (colorChanger) colorChanger->UpdateColor(skill);

    const Profile& profile = Profile::instance();
    courseAlphabet.emplace(profile.course);
    nativeAlphabet.emplace(profile.language);
    // Both stores start out empty so that nothing of the skill shown before mixes with what is
    // loaded next.
    progressLogger = {};
    lessonStarsLogger = {};
    profile.LoadAlphabetProgress(skill, progressLogger);
    profile.LoadAlphabetLessonStars(skill, lessonStarsLogger);

    const auto& lessons = courseAlphabet->lessonList();
    for (const Alphabet::Lesson& lesson : lessons) {
        // The flag is set before the test, so the first lesson below half is opened too and the
        // loop ends there. With progress 0.8, 0.5, 0.3, 0 the first three lessons open. No flag is
        // cleared here, so a lesson opened earlier stays open even if progress before it has
        // dropped.
        lessonStarsLogger.SetIsUnlocked(lesson.id, true);
        if (GetCumulativeProgress(lesson.letterIdList) < 0.5f) break;
    }

    ClearRows();
    float previous = -1; // none before the first
    for (const Alphabet::Lesson& lesson : lessons) {
        const Alphabet::Lesson* native = nativeAlphabet->GetLessonById(lesson.id);
        const float progress = GetCumulativeProgress(lesson.letterIdList);
        // Shows how far the lesson before has come toward the half that opens this one: 0.3 there
        // fills 0.6 here, and 0.5 or more fills it whole.
        const float lock = previous < 0 ? 1.0f : std::min(1.0f, 2 * previous);
        // Updated ahead of the checks that may skip a row, so the next lesson is still measured
        // against its true predecessor in the course.
        previous = progress;
        if (!native || !rowTemplate || !lessonListContainer) continue;
        auto* row = Instantiate(rowTemplate, *lessonListContainer).GetComponent<AlphabetLessonButton>();
        if (!row) continue;
        row->SetData(lesson.id, native->name, lesson.name, progress, lessonStarsLogger.GetStarsCount(lesson.id), lock,
                     lessonStarsLogger.GetIsUnlocked(lesson.id));
        Ref<AlphabetLessonPopup> self(this);
        row->OnClick.Add([self](AlphabetLessonButton& clicked) {
            if (self) self->LessonButtonClick(clicked);
        });
        // Switched on last, once the row has its data and its listener.
        row->Owner().SetActive(true);
        lessonButtonList.push_back(row);
    }
    // Needs skill and courseAlphabet to be set already. Its counts come from the profile, not from
    // progressLogger.
    UpdateLettersToPractice();
    SingletonPopup::Show();
}

void AlphabetLessonPopup::ClearRows() {
    while (!lessonButtonList.empty()) {
        // A row may already be gone, in which case only its entry is dropped.
        if (AlphabetLessonButton* row = lessonButtonList.back().Get()) {
            row->OnClick.RemoveAll();
            Destroy(row->Owner());
        }
        lessonButtonList.pop_back();
    }
}

void AlphabetLessonPopup::UpdateLettersToPractice() {
    ProgressLogger learn, listen;
    const int learnDue = DueCount(SkillType::Learn, learn);
    const int listenDue = DueCount(SkillType::Listen, listen);
    std::string first;
    if (courseAlphabet && !courseAlphabet->lessonList().empty() &&
        !courseAlphabet->lessonList().front().letterIdList.empty())
        first = courseAlphabet->lessonList().front().letterIdList.front();
    // The very first letter of the course stands for the whole skill: at level 0 the skill counts
    // as not begun and gets a dot even with nothing due. Without a first letter this test is never
    // true.
    const auto notStarted = [&first](ProgressLogger& store) {
        return !first.empty() && store.GetLevelNormalized(first) == 0;
    };
    // Any skill other than Listen uses the Learn count.
    const int currentDue = skill == SkillType::Listen ? listenDue : learnDue;
    SetVisible(practiceNotification, currentDue >= SuggestPracticeForLetterCount);
    const bool learnMark = notStarted(learn) || learnDue >= SuggestPracticeForLetterCount;
    const bool listenMark = notStarted(listen) || listenDue >= SuggestPracticeForLetterCount;
    SetVisible(learnNotification, learnMark);
    SetVisible(listenNotification, listenMark);
    SetVisible(skillButtonNotification, learnMark || listenMark);
}

void AlphabetLessonPopup::LessonButtonClick(AlphabetLessonButton& row) {
    const Alphabet::Lesson* native = nativeAlphabet ? nativeAlphabet->GetLessonById(row.lessonId) : nullptr;
    if (!native) return;
    std::vector<std::string> letters;
    // The list is repeated as a whole, so a,b becomes a,b,a,b,a,b; the trainer spreads the copies
    // out later.
    for (int pass = 0; pass < 3; ++pass)
        letters.insert(letters.end(), native->letterIdList.begin(), native->letterIdList.end());
    // The trainer loads its own copy of both stores from the profile when it starts, so the unlock
    // flags must be written before the scene changes.
    SaveStores();
    AlphabetManager::Prepare(native->name, skill, std::move(letters), row.lessonId);
    if (SceneLoader::instance) SceneLoader::instance->LoadScene(AlphabetManager::SceneName, 0);
}

std::vector<std::string> AlphabetLessonPopup::PracticeList(std::vector<std::string> list,
                                                           std::vector<std::string> pool) {
    // Without this return an empty pool would keep the loop below from ever ending.
    if (pool.empty()) return list;
    for (;;) {
        CollectionExtensionMethods::Shuffle(pool);
        // With 5 due letters and a pool of 10, the passes add 10 and then 9, and the third finds
        // nothing needed and returns 24. A due list that is already longer, say 30, is returned
        // uncut. A letter can occur more than once.
        const std::size_t need = list.size() >= LettersPerPractice ? 0 : LettersPerPractice - list.size();
        list.insert(list.end(), pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(std::min(pool.size(), need)));
        if (need == 0) return list;
    }
}

// Draws the filling letters from unlocked lessons only, while due letters are taken whatever
// lesson they belong to. The empty lesson id passed to Prepare marks the run as a practice, for
// which no stars are stored.
void AlphabetLessonPopup::StartPractice() {
    std::vector<std::string> pool;
    if (courseAlphabet)
        for (const Alphabet::Lesson& lesson : courseAlphabet->lessonList())
            if (lessonStarsLogger.GetIsUnlocked(lesson.id))
                pool.insert(pool.end(), lesson.letterIdList.begin(), lesson.letterIdList.end());
    std::vector<std::string> letters = PracticeList(progressLogger.GetToRepeat(), std::move(pool));
    if (letters.empty()) {
        Log::Warning("AlphabetLessonPopup:StartPractice() no letters to practise");
        return;
    }
    SaveStores();
    AlphabetManager::Prepare(LocalizationManager::GetTranslation("POPUP_ALPHABET_PRACTICE_TITLE"), skill,
                             std::move(letters), "");
    if (SceneLoader::instance) SceneLoader::instance->LoadScene(AlphabetManager::SceneName, 0);
}

// Accepts just these two names and ignores other text. Saving comes first because Show overwrites
// skill and reloads the stores.
void AlphabetLessonPopup::SkillChange(const std::string& text) {
    SkillType next;
    if (text == "Learn") next = SkillType::Learn;
    else if (text == "Listen") next = SkillType::Listen;
    else return;
    SaveStores();
    Show(next);
}

void AlphabetLessonPopup::ShowInstruction() {
    SetVisible(lessonListPanel, false);
    SetVisible(instructionPanel, true);
}

// Only swaps the panels; the rows stay as they were built, whereas Hide goes through Show and
// rebuilds them.
void AlphabetLessonPopup::ShowLessonList() {
    SetVisible(instructionPanel, false);
    SetVisible(lessonListPanel, true);
}

void AlphabetLessonPopup::Hide() {
    if (instructionPanel && instructionPanel->ActiveSelf()) {
        SaveStores();
        Show(skill);
        return;
    }
    SingletonPopup::Hide();
}

// The save must precede the reset, or empty stores would be written. Show loads them again.
void AlphabetLessonPopup::PopupOnHide() {
    SaveStores();
    progressLogger = {};
    lessonStarsLogger = {};
}

} // namespace tg
