#include "app/SceneRegistry.h"

#include "app/EntryScene.h"
#include "app/TestScenes.h"
#include "lessons/Learn.h"
#include "lessons/Listen.h"
#include "lessons/Write.h"
#include "platform/engine/SceneManager.h"
#include "shell/achievements/AchievementList.h"
#include "shell/achievements/AchievementsScene.h"
#include "shell/levelmap/LevelMap.h"
#include "shell/levelmap/LevelMapScene.h"
#include "shell/neighbours/Neighbours.h"
#include "trainers/alphabet/Alphabet.h"
#include "trainers/dictionary/LessonDictionary.h"
#include "trainers/dictionary/LessonDictionaryTemplates.h"

namespace tg {

void SceneRegistry::RegisterAll(SceneManager& scenes, bool testScenes) {
    scenes.Register(EntryScene, EntryScene::Build);
    scenes.Register(Learn::SceneName, Learn::Build);
    scenes.Register(Listen::SceneName, Listen::Build);
    scenes.Register(Write::SceneName, Write::Build);
    scenes.Register(AchievementList::SceneName, AchievementsScene::Build);
    scenes.Register(LevelMap::SceneName, LevelMapScene::Build);
    // The level map's header and the drawer open the browser for a skill.
    Neighbours::LessonDictionary = [](SceneObject& layer) {
        return NeighbourPopup<ProfileEnums::SkillType>::Of(
            LessonDictionary::CreateInstance(LessonDictionaryTemplates::Browser(), layer));
    };
    Neighbours::AlphabetSupportedLanguageList = [] { return Alphabet::SupportedLanguageList(); };
    if (testScenes) TestScenes::Register(scenes);
}

} // namespace tg
