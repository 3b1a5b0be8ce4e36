/*
 * Fills the achievements screen when it starts and leads both ways back to one method. The
 * manager's records are passed on by reference, so a row that marks its reward changes the
 * manager's own entry. The manager, container and popup layer must therefore be in place before
 * Start runs.
 */
#include "shell/achievements/AchievementList.h"

#include "data/achievements/AchievementManager.h"
#include "platform/core/Log.h"
#include "shell/achievements/AchievementListItem.h"
#include "shell/frame/BackButtonManager.h"
#include "shell/frame/SceneLoader.h"
#include "shell/menus/UserMenu.h"

#include <string>

namespace tg {

using AchievementSystem::AchievementManager;

void AchievementList::Start() {
    Ref<AchievementList> self(this);
    const auto back = [self] {
        if (self) self->LoadPreviousScene();
    };
    if (UserMenu::instance) {
        // Clears earlier listeners, so that a click on the bar runs this screen's way back alone.
        UserMenu::instance->OnBackButtonClick.RemoveAll();
        backListener_ = UserMenu::instance->OnBackButtonClick.Add(back);
    }
    BackButtonManager::instance().Add({"back", back, BackButtonManager::TapType::Single, 1});

    // The way back is wired before this check, so a screen without rows can still be left.
    if (!container) {
        Log::Error("AchievementList:Awake() - The 'container' property is missing!");
        return;
    }
    if (!AchievementManager::instance || !popupLayer) return;
    for (AchievementSystem::Achievement& achievement : AchievementManager::instance->GetAchivementList()) {
        if (!achievement.achievementListItemPrefab) {
            Log::Error("AchievementList:Awake() - The 'achievementListItemPrefab' property is missing for achievement "
                       "with key '" + AchievementSystem::Name(achievement.key, AchievementSystem::AchievementIdNames) +
                       "'!");
            // One achievement without a template costs only its own row; the loop goes on.
            continue;
        }
        SceneObject& row = Instantiate(achievement.achievementListItemPrefab, *container);
        if (AchievementListItem* item = row.GetComponent<AchievementListItem>()) item->SetDetails(achievement, *popupLayer);
    }
}

void AchievementList::OnDestroy() {
    if (UserMenu::instance) UserMenu::instance->OnBackButtonClick.Remove(backListener_);
}

void AchievementList::LoadPreviousScene() {
    if (SceneLoader::instance) SceneLoader::instance->LoadScene(PreviousScene, 0);
}

} // namespace tg
