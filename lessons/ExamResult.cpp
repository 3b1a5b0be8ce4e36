/*
 * Updates the learner's profile after an exam and opens the level map; neither profile method
 * saves, so the caller must do it.
 */
#include "lessons/ExamResult.h"

#include "shell/frame/SceneLoader.h"
#include "shell/levelmap/LevelMap.h"

#include <algorithm>

namespace tg {

void ExamResult::Store(Profile::SkillType skill, int level, int progress) {
    Profile& profile = Profile::instance();
    LessonProgress record = profile.GetLessonProgress(skill, -level);
    // The latest grade replaces the earlier one, even when it is lower.
    record.progress = progress;
    record.count += 1;
    record.uTimestamp = Profile::UnixTimestamp();
    profile.SetLessonProgress(skill, -level, record);
}

void ExamResult::UnlockNextLevel(Profile::SkillType skill, int level) {
    Profile& profile = Profile::instance();
    // Never lowers the level: exam 2 at user level 5 gives max(3, 5) = 5.
    profile.SetUserLevel(skill, std::max(level + 1, profile.GetUserLevel(skill)));
}

void ExamResult::Home(Profile::SkillType skill) {
    LevelMap::skill = skill;
    if (SceneLoader::instance) SceneLoader::instance->LoadScene("LevelMap", 0);
}

} // namespace tg
