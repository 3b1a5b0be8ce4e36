#pragma once

#include "tests/shell/widgets/WidgetFixture.h"

#include "lessons/ShellSeam.h"
#include "platform/engine/Engine.h"
#include "shell/levelmap/LevelMap.h"
#include "trainers/alphabet/AlphabetAnswerButton.h"
#include "trainers/alphabet/AlphabetAnswerList.h"
#include "trainers/alphabet/AlphabetArt.h"
#include "trainers/alphabet/AlphabetManager.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tg::test {

// The kana trainer's real scene over a fresh profile and the shipped
// alphabets, with effects off unless a test turns them on; the usage counters
// are recorded. Advance moves the fake clock with the frames.
class AlphabetFixture : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        updateUsage_ = ShellSeam::updateUsage;
        ShellSeam::updateUsage = [this](ShellSeam::StatType stat, int amount) { usage.emplace_back(stat, amount); };
        Profile& profile = Profile::instance();
        profile.effects = EffectsType{};
        profile.effects.animateAnswer = profile.effects.animateQuestion = false;
        profile.alphabetProgressLearn = profile.alphabetProgressListen = "";
        profile.alphabetLessonStarsLearn = profile.alphabetLessonStarsListen = "";
        LevelMap::autoOpenAlphabet = false;
        Engine::Get().SetScreenSize({1080, 1920});
    }
    void TearDown() override {
        ShellSeam::updateUsage = updateUsage_;
        AlphabetManager::Prepare("Debug Mode", Profile::SkillType::Learn, {"1_1", "1_2", "1_3"}, "");
        WidgetFixture::TearDown();
    }

    AlphabetManager& Run(Profile::SkillType skill, std::vector<std::string> ids, std::string lessonId = "") {
        AlphabetManager::Prepare("Title", skill, std::move(ids), std::move(lessonId));
        AlphabetArt::BuildScene(scene());
        Advance(0.1);
        return *scene().Find("Canvas/Alphabet")->GetComponent<AlphabetManager>();
    }
    void Advance(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            clock->AdvanceSeconds(1.0 / 60);
            Frame();
        }
    }
    static std::vector<AlphabetAnswerButton*> Shown(const AlphabetManager& screen) {
        std::vector<AlphabetAnswerButton*> shown;
        for (const auto& tile : screen.answerList->answerButtonList)
            if (tile->Owner().ActiveSelf()) shown.push_back(tile.Get());
        return shown;
    }
    static AlphabetAnswerButton& Tile(const AlphabetManager& screen, bool right) {
        for (AlphabetAnswerButton* tile : Shown(screen))
            if (tile->isCorrect == right) return *tile;
        throw std::runtime_error("no such tile");
    }

    std::vector<std::pair<ShellSeam::StatType, int>> usage;

private:
    decltype(ShellSeam::updateUsage) updateUsage_;
};

} // namespace tg::test
