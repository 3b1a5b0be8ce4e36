#pragma once

#include "data/Dictionary.h"
#include "data/ProfileEnums.h"
#include "platform/core/Event.h"
#include "platform/engine/Task.h"
#include "platform/ui/Sprite.h"
#include "shell/neighbours/NeighbourEntry.h"
#include "shell/neighbours/NeighbourPopup.h"
#include "shell/neighbours/UserTop.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

class SceneObject;

// The operations of the lesson, trainer, online and settings code that the
// level map and the menus call, by those classes' own names. The code that
// builds each neighbour fills its entries at start-up (tests fill them with
// recorders); an empty entry logs once and does nothing. Popup entries make the
// scene's one popup of that kind under the given layer and return its face.
struct Neighbours {
    using SkillType = ProfileEnums::SkillType;

    // Lessons and exams.
    static inline NeighbourEntry<NeighbourPopup<SkillType, int, int>(SceneObject& layer)> StartLessonPopup{
        "StartLessonPopup"};
    static inline NeighbourEntry<NeighbourPopup<SkillType, int, int>(SceneObject& layer)> StartExamPopup{
        "StartExamPopup"};
    static inline NeighbourEntry<NeighbourPopup<SkillType>(SceneObject& layer)> CustomLessonPopup{
        "CustomLessonPopup"};
    static inline NeighbourEntry<NeighbourPopup<int>(SceneObject& layer)> LevelLockedPopup{"LevelLockedPopup"};
    // Shown with the level and the level's progress in percent.
    static inline NeighbourEntry<NeighbourPopup<int, int>(SceneObject& layer)> ReadyForExamPopup{
        "ReadyForExamPopup"};

    // Alphabet trainer, dictionary browser, true-or-false game.
    static inline NeighbourEntry<std::vector<Dictionary::LanguageType>()> AlphabetSupportedLanguageList{
        "Alphabet.SupportedLanguageList"};
    static inline NeighbourEntry<NeighbourPopup<SkillType>(SceneObject& layer)> AlphabetLessonPopup{
        "AlphabetLessonPopup"};
    static inline NeighbourEntry<NeighbourPopup<SkillType>(SceneObject& layer)> LessonDictionary{
        "LessonDictionary"};
    // The same browser showing exactly the given words (the start cards' lists).
    static inline NeighbourEntry<NeighbourPopup<SkillType, std::vector<DictionaryWord>>(SceneObject& layer)>
        LessonDictionaryOfWords{"LessonDictionary.Show(words)"};
    static inline NeighbourEntry<void()> TrueFalsePrepareWordIdList{"TrueFalse.PrepareWordIdList"};

    // Account, cloud sync and online services.
    static inline NeighbourEntry<void(std::function<void()> callback)> InternetManagerRegisteUser{
        "InternetManager.RegisteUser"};
    static inline NeighbourEntry<void()> InternetManagerShareAppInAdroid{"InternetManager.ShareAppInAdroid"};
    // The leaderboard of a lesson (its id) or an exam (minus its level). The
    // callback runs once, on the main thread, with the id asked for and a list
    // that may be empty; `amount` is the caller's wish, the service decides.
    using UserTopCallback = std::function<void(int id, std::vector<UserTop> list)>;
    static inline NeighbourEntry<void(SkillType skill, int id, UserTopCallback callback, int amount)>
        InternetManagerUserTopList{"InternetManager.UserTopList"};
    // Drops the cached leaderboard of (skill, id), so the next request asks again.
    static inline NeighbourEntry<void(SkillType skill, int id)> InternetManagerExpireUserTopList{
        "InternetManager.ExpireUserTopList"};
    // The upload task; the caller runs it as its own.
    static inline NeighbourEntry<std::optional<Task>(bool aggressive, std::function<void(bool)> complete,
                                                     std::function<void()> newerSave)>
        SyncProgressPopupSync{"SyncProgressPopup.Sync"};
    enum class SyncPanel { Main, CreateAccount, LoginAccount, NewerSave, PreviousSave };
    static inline NeighbourEntry<NeighbourPopup<SyncPanel>(SceneObject& layer)> SyncProgressPopup{
        "SyncProgressPopup"};
    // Asks the account service whether it keeps a save of this device; the
    // callback says so. The task is the caller's, which runs it as its own.
    static inline NeighbourEntry<std::optional<Task>(std::function<void(bool)> callback)> SyncProgressPopupRecover{
        "SyncProgressPopup.Recover"};
    // The store address of a course's own application ("market://details?id=...").
    static inline NeighbourEntry<std::string(Dictionary::LanguageType course)> CrossPromoPopupGetAppLink{
        "CrossPromoPopup.GetAppLink"};
    static inline NeighbourEntry<bool()> NotificationManagerInstance{"NotificationManager.instance"};
    static inline NeighbourEntry<bool()> NotificationManagerIsNotificationOn{"NotificationManager.IsNotificationOn"};
    static inline NeighbourEntry<bool()> NotificationManagerPermissionGranted{
        "NotificationManager.permissionGranted"};
    static inline NeighbourEntry<bool()> NotificationManagerAppStartedWithNotification{
        "NotificationManager.appStartedWithNotification"};
    // Raised by the notification service when the application is opened from a
    // notification. It outlives every scene: listeners remove themselves.
    static inline Event<> NotificationManagerOnStartWithNotification;
    static inline NeighbourEntry<NeighbourPopup<>(SceneObject& layer)> NotificationPopup{"NotificationPopup"};
    static inline NeighbourEntry<NeighbourPopup<>(SceneObject& layer)> PleaseRatePopup{"PleaseRatePopup"};
    // Shown with the description of the message it sends.
    static inline NeighbourEntry<NeighbourPopup<std::string>(SceneObject& layer)> SendMessagePopup{
        "SendMessagePopup"};
    static inline NeighbourEntry<NeighbourPopup<>(SceneObject& layer)> CrossPromoPopup{"CrossPromoPopup"};
    // Shown with its banner (SetBanner, then the popup's Show).
    static inline NeighbourEntry<NeighbourPopup<Sprite>(SceneObject& layer)> TovrikPromoPopup{"TovrikPromoPopup"};

    // The scenes of the neighbours ("Settings", "TrueFalse", "Achievements", ...)
    // load by name behind the loading screen; one not yet registered logs once
    // and loads nothing.
    static void LoadScene(std::string_view name);
};

} // namespace tg
