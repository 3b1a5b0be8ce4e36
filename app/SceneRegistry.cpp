#include "app/SceneRegistry.h"

#include "app/TestScenes.h"
#include "lessons/Learn.h"
#include "lessons/Listen.h"
#include "lessons/Write.h"
#include "online/promo/PromoArt.h"
#include "online/sync/SyncProgressArt.h"
#include "online/sync/SyncProgressPopup.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/MainThreadQueue.h"
#include "shell/achievements/AchievementList.h"
#include "shell/achievements/AchievementsScene.h"
#include "shell/home/Main.h"
#include "shell/home/MainScene.h"
#include "shell/levelmap/LevelMap.h"
#include "shell/levelmap/LevelMapScene.h"
#include "settings/Settings.h"
#include "settings/SettingsScene.h"
#include "shell/neighbours/Neighbours.h"
#include "trainers/alphabet/Alphabet.h"
#include "trainers/alphabet/AlphabetArt.h"
#include "trainers/alphabet/AlphabetLessonPopup.h"
#include "trainers/alphabet/AlphabetManager.h"
#include "trainers/dictionary/LessonDictionary.h"
#include "trainers/dictionary/LessonDictionaryTemplates.h"
#include "trainers/truefalse/TrueFalse.h"
#include "trainers/truefalse/TrueFalseScene.h"

namespace tg {

void SceneRegistry::RegisterAll(SceneManager& scenes, bool testScenes) {
    scenes.Register(Main::SceneName, MainScene::Build);
    scenes.Register(settings::Settings::SceneName, settings::SettingsScene::Build);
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
    scenes.Register(TrueFalse::SceneName, TrueFalseScene::Build);
    Neighbours::TrueFalsePrepareWordIdList = [] { TrueFalse::PrepareWordIdList(); };
    scenes.Register(AlphabetManager::SceneName, AlphabetArt::BuildScene);
    Neighbours::AlphabetLessonPopup = [](SceneObject& layer) {
        return NeighbourPopup<ProfileEnums::SkillType>::Of(
            AlphabetLessonPopup::CreateInstance(AlphabetArt::LessonPopup(), layer));
    };
    // Until the online services rank them, every leaderboard comes back
    // empty, a frame later as a reply would.
    Neighbours::InternetManagerUserTopList = [](ProfileEnums::SkillType, int id,
                                                Neighbours::UserTopCallback callback, int) {
        MainThreadQueue::Get().Post([id, callback = std::move(callback)] {
            if (callback) callback(id, {});
        });
    };
    Neighbours::InternetManagerExpireUserTopList = [](ProfileEnums::SkillType, int) {};
    // The account dialog, and its upload and recover steps that run without it.
    Neighbours::SyncProgressPopup = SyncProgressArt::Open;
    Neighbours::SyncProgressPopupSync = [](bool aggressive, std::function<void(bool)> complete,
                                           std::function<void()> newerSave) {
        return std::optional<Task>(SyncProgressPopup::Sync(aggressive, std::move(complete), std::move(newerSave)));
    };
    Neighbours::SyncProgressPopupRecover = [](std::function<void(bool)> complete) {
        return std::optional<Task>(SyncProgressPopup::Recover(std::move(complete)));
    };
    Neighbours::CrossPromoPopup = PromoArt::OpenCrossPromo;
    Neighbours::TovrikPromoPopup = PromoArt::OpenTovrikPromo;
    Neighbours::CrossPromoPopupGetAppLink = PromoArt::AppLink;
    if (testScenes) TestScenes::Register(scenes);
}

} // namespace tg
