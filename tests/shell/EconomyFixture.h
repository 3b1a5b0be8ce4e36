#pragma once

#include "tests/shell/frame/FrameFixture.h"

#include "data/Profile.h"
#include "platform/core/Build.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/ConsentService.h"
#include "platform/services/LocalizationContent.h"
#include "platform/services/LocalizationTable.h"
#include "platform/services/Reachability.h"
#include "platform/services/RewardedVideoNetwork.h"
#include "platform/ui/Canvas.h"
#include "shell/ads/AdManager.h"
#include "shell/ads/AdTemplates.h"
#include "shell/frame/PopupSettings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tg::test {

// A scene with a canvas, its popup layer and the program's advertising
// manager over the shipped English texts, the simulated video network (loads of 0.1 s, the internet
// reachable), plain-text saves, and frames that move the fake clock on.
class EconomyFixture : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Build::SetDebug(true);
        ASSERT_TRUE(LocalizationContent::Load());
        LocalizationTable::SetCurrentLanguage("en");
        RewardedVideoNetwork::Reset();
        RewardedVideoNetwork::Get().loadSeconds = 0.1;
        RewardedVideoNetwork::Get().failure = RewardedVideoNetwork::Failure::None;
        ConsentService::Reset();
        Reachability::Override(true);
        AdSystem::AdManager::builtInDoubleRewardCoin = "coin-unit";
        AdSystem::AdManager::builtInDoubleRewardEnergy = "energy-unit";
        Profile& profile = Profile::instance();
        profile.coin = 500;
        profile.energy = 3000;
        profile.offlineRunTime = 1800;
        profile.isNightMode = false;
        canvas = &SceneObject::CreateRoot(scene(), "Canvas");
        canvas->AddComponent<Canvas>();
        layer = &PopupSettings::AddPopupLayer(*canvas);
    }
    void TearDown() override {
        Reachability::Override(std::nullopt);
        RewardedVideoNetwork::Reset();
        Build::SetDebug(false);
        LocalizationTable::Clear();
        FrameFixture::TearDown();
    }

    AdSystem::AdManager& AddAds() {
        AdSystem::AdTemplates::AddAdManager(scene());
        return *AdSystem::AdManager::instance;
    }
    void RunSeconds(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) Tick();
    }
    // Taps the object at its centre, as a finger would.
    void TapObject(const SceneObject& object) { Tap(object.Transform().WorldRect().Center()); }
    std::string ReadData(const std::string& name) const {
        std::ifstream in(DataFolder::File(name));
        return {std::istreambuf_iterator<char>(in), {}};
    }

    SceneObject* canvas = nullptr;
    SceneObject* layer = nullptr;
};

} // namespace tg::test
