#include "app/SceneRegistry.h"

#include "app/TestScenes.h"
#include "lessons/CustomArt.h"
#include "lessons/CustomLessonPopup.h"
#include "lessons/Learn.h"
#include "lessons/LevelLockedPopup.h"
#include "lessons/Listen.h"
#include "lessons/ReadyForExamPopup.h"
#include "lessons/StartArt.h"
#include "lessons/StartExamPopup.h"
#include "lessons/StartLessonPopup.h"
#include "lessons/Write.h"
#include "online/promo/PromoArt.h"
#include "online/sync/SyncProgressArt.h"
#include "online/sync/SyncProgressPopup.h"
#include "online/notifications/NotificationManager.h"
#include "online/notifications/NotificationPopup.h"
#include "online/notifications/NotificationTemplates.h"
#include "online/rating/PleaseRatePopup.h"
#include "online/rating/RatingTemplates.h"
#include "online/rating/SendMessagePopup.h"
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
#include "settings/developer/DeveloperTools.h"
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
namespace {

using SkillType = ProfileEnums::SkillType;

// A start card's face, with what the map's tours point at.
template <typename P>
NeighbourPopup<SkillType, int, int> StartCard(P& popup) {
    auto face = NeighbourPopup<SkillType, int, int>::Of(popup);
    face.pricePanel = popup.GetPricePanel();
    face.priceLabel = popup.GetPriceLabel();
    face.startButton = popup.GetStartButton();
    return face;
}

template <typename Face, typename P>
Face Invitation(P& popup) {
    Face face = Face::Of(popup);
    face.OnStartExam = &popup.OnStartExam;
    return face;
}

// The doors into a run that the level map, its tours and the menus open.
void RegisterStartPopups() {
    Neighbours::StartLessonPopup = [](SceneObject& layer) {
        return StartCard(StartLessonPopup::CreateInstance(StartArt::StartLessonPopup(), layer));
    };
    Neighbours::StartExamPopup = [](SceneObject& layer) {
        return StartCard(StartExamPopup::CreateInstance(StartArt::StartExamPopup(), layer));
    };
    Neighbours::LevelLockedPopup = [](SceneObject& layer) {
        return Invitation<NeighbourPopup<int>>(LevelLockedPopup::CreateInstance(StartArt::LevelLockedPopup(), layer));
    };
    Neighbours::ReadyForExamPopup = [](SceneObject& layer) {
        return Invitation<NeighbourPopup<int, int>>(
            ReadyForExamPopup::CreateInstance(StartArt::ReadyForExamPopup(), layer));
    };
    Neighbours::CustomLessonPopup = [](SceneObject& layer) {
        return NeighbourPopup<SkillType>::Of(CustomLessonPopup::CreateInstance(CustomArt::CustomLessonPopup(), layer));
    };
}

} // namespace

void SceneRegistry::RegisterAll(SceneManager& scenes, bool testScenes) {
    // The home and the map carry the testers' panel and the screenshot keys.
    scenes.Register(Main::SceneName, [](Scene& scene) {
        MainScene::Build(scene);
        DeveloperTools::AddTo(scene);
    });
    scenes.Register(settings::Settings::SceneName, settings::SettingsScene::Build);
    scenes.Register(Learn::SceneName, Learn::Build);
    scenes.Register(Listen::SceneName, Listen::Build);
    scenes.Register(Write::SceneName, Write::Build);
    scenes.Register(AchievementList::SceneName, AchievementsScene::Build);
    scenes.Register(LevelMap::SceneName, [](Scene& scene) {
        LevelMapScene::Build(scene);
        DeveloperTools::AddTo(scene);
    });
    // The level map's header and the drawer open the browser for a skill.
    Neighbours::LessonDictionary = [](SceneObject& layer) {
        return NeighbourPopup<ProfileEnums::SkillType>::Of(
            LessonDictionary::CreateInstance(LessonDictionaryTemplates::Browser(), layer));
    };
    // The start cards hand their words to the same browser.
    Neighbours::LessonDictionaryOfWords = [](SceneObject& layer) {
        return NeighbourPopup<ProfileEnums::SkillType, std::vector<DictionaryWord>>::Of(
            LessonDictionary::CreateInstance(LessonDictionaryTemplates::Browser(), layer));
    };
    RegisterStartPopups();
    Neighbours::AlphabetSupportedLanguageList = [] { return Alphabet::SupportedLanguageList(); };
    scenes.Register(TrueFalse::SceneName, TrueFalseScene::Build);
    Neighbours::TrueFalsePrepareWordIdList = [] { TrueFalse::PrepareWordIdList(); };
    scenes.Register(AlphabetManager::SceneName, AlphabetArt::BuildScene);
    Neighbours::AlphabetLessonPopup = [](SceneObject& layer) {
        return NeighbourPopup<ProfileEnums::SkillType>::Of(
            AlphabetLessonPopup::CreateInstance(AlphabetArt::LessonPopup(), layer));
    };
    using Manager = NotificationManager;
    Neighbours::NotificationManagerInstance = [] { return static_cast<bool>(Manager::instance); };
    Neighbours::NotificationManagerIsNotificationOn = [] { return Manager::IsNotificationOn(); };
    Neighbours::NotificationManagerPermissionGranted = [] {
        return Manager::instance && Manager::instance->permissionGranted();
    };
    Neighbours::NotificationManagerAppStartedWithNotification = [] {
        return Manager::instance && Manager::instance->appStartedWithNotification;
    };
    Neighbours::NotificationPopup = [](SceneObject& layer) {
        return NeighbourPopup<>::Of(NotificationPopup::CreateInstance(NotificationTemplates::NotificationPopup(), layer));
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
    Neighbours::PleaseRatePopup = [](SceneObject& layer) {
        return NeighbourPopup<>::Of(PleaseRatePopup::CreateInstance(RatingTemplates::PleaseRatePopup(), layer));
    };
    Neighbours::SendMessagePopup = [](SceneObject& layer) {
        return NeighbourPopup<std::string>::Of(
            SendMessagePopup::CreateInstance(RatingTemplates::SendMessagePopup(), layer));
    };
    if (testScenes) TestScenes::Register(scenes);
}

} // namespace tg
