#include "lessons/ExamResult.h"

#include "shell/frame/SceneLoader.h"
#include "shell/levelmap/LevelMap.h"
#include "shell/menus/UserMenu.h"

#include <algorithm>
#include <cmath>

namespace tg {

void ExamResult::Store(Profile::SkillType skill, int level, int progress) {
    Profile& profile = Profile::instance();
    LessonProgress record = profile.GetLessonProgress(skill, -level);
    record.progress = progress;
    record.count += 1;
    record.uTimestamp = Profile::UnixTimestamp();
    profile.SetLessonProgress(skill, -level, record);
}

void ExamResult::UnlockNextLevel(Profile::SkillType skill, int level) {
    Profile& profile = Profile::instance();
    profile.SetUserLevel(skill, std::max(level + 1, profile.GetUserLevel(skill)));
}

void ExamResult::Home(Profile::SkillType skill) {
    LevelMap::skill = skill;
    if (SceneLoader::instance) SceneLoader::instance->LoadScene("LevelMap", 0);
}

void ExamResult::BackLeadsHome(std::function<void()> home) {
    UserMenu* bar = UserMenu::instance.Get();
    if (!bar) return;
    bar->OnBackButtonClick.RemoveAll();
    // The "Back" button raises this event already: a second listener on the
    // button itself would load the map twice.
    bar->OnBackButtonClick.Add(std::move(home));
}

int ExamResult::GradeDots(int progress) {
    return static_cast<int>(std::floor(static_cast<float>(progress) / 100.0f * 3.0f));
}

} // namespace tg
