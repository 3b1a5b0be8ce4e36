/*
 * Reads the manager's two counts once, at the start, and shows them as text and bar; without a
 * manager both are 0.
 */
#include "shell/achievements/AchievementProgress.h"

#include "data/achievements/AchievementManager.h"
#include "shell/localization/Localize.h"

#include <string>

namespace tg {

void AchievementProgress::Start() {
    const AchievementSystem::AchievementManager* manager = AchievementSystem::AchievementManager::instance.Get();
    const int completed = manager ? manager->GetCompletedAchievementCount() : 0;
    const int total = manager ? manager->GetTotalAchievementCount() : 0;
    if (progressLabel) {
        progressLabel->SetStringParameter("completed", std::to_string(completed));
        progressLabel->SetStringParameter("total", std::to_string(total));
    }
    // The cast avoids integer division: 3 of 12 gives 0.25, not 0. The check on total prevents a
    // division by zero.
    if (progressImage) progressImage->fillAmount = total > 0 ? static_cast<float>(completed) / total : 0.f;
}

} // namespace tg
