#pragma once

#include "tests/shell/frame/FrameFixture.h"

#include "data/Dictionary.h"
#include "data/Profile.h"
#include "data/SaveManager.h"
#include "platform/assets/Resources.h"
#include "platform/core/Build.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/LocalizationContent.h"
#include "platform/services/LocalizationTable.h"
#include "trainers/dictionary/LessonDictionary.h"
#include "trainers/dictionary/LessonDictionaryTemplates.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tg::test {

// The shipped browser over the shipped dictionary and translations, in
// English, for a learner at level 1 of every skill with no answers yet.
class DictionaryFixture : public FrameFixture {
protected:
    using Skill = Profile::SkillType;

    void SetUp() override {
        FrameFixture::SetUp();
        SaveManager::SetKeys("dictionary-test-key-0123456789ab", "");
        if (std::filesystem::exists(tg::Build::GeneratedDir())) Resources::AddRoot(tg::Build::GeneratedDir());
        ASSERT_TRUE(LocalizationContent::Load());
        LocalizationTable::SetCurrentLanguage("en");
        Profile& learner = profile();
        learner.DeleteProfileProgress();
        for (IgnoreWordType& set : learner.ignoreWord.list) set.wordIdList.clear();
        learner.favoriteWordsHistory.clear();
        learner.transcripton = Dictionary::TranscriptionType::Phonetic;
        layer = &SceneObject::CreateRoot(scene(), "PopupLayer");
    }
    void TearDown() override {
        LocalizationTable::Clear();
        FrameFixture::TearDown();
    }

    static Profile& profile() { return Profile::instance(); }
    LessonDictionary& Browser() { return LessonDictionary::CreateInstance(LessonDictionaryTemplates::Browser(), *layer); }
    // Frames until the condition holds; the number of frames it took, or -1.
    int FramesUntil(const std::function<bool()>& condition, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Tick();
            if (condition()) return frame;
        }
        return -1;
    }
    // Frames until the browser's lists are built.
    int Built(LessonDictionary& browser, int limit = 200) {
        return FramesUntil([&] { return !browser.IsBuildingLessons() && !browser.IsBuildingWords(); }, limit);
    }
    // The names of the rows a container shows.
    static std::vector<std::string> Rows(const SceneObject& container) {
        std::vector<std::string> names;
        for (const auto& child : container.Children())
            if (!child->IsDestroying() && child->ActiveSelf()) names.push_back(child->Name());
        return names;
    }
    static std::vector<std::string> Ids(const std::vector<DictionaryWord>& words) {
        std::vector<std::string> ids;
        for (const DictionaryWord& word : words) ids.push_back("Word" + word.id);
        return ids;
    }
    static DictionaryLesson CourseLesson(int id) {
        return Dictionary::instance().GetLessonById(Dictionary::SourceType::Course, id);
    }
    // A word record with this answer history (1 right, 0 wrong).
    static void Answered(Skill skill, const std::string& id, std::vector<int> history) {
        WordProgress record = profile().GetWordProgress(skill, id);
        record.history = std::move(history);
        profile().SetWordProgress(skill, id, record);
    }

    SceneObject* layer = nullptr;
};

} // namespace tg::test
