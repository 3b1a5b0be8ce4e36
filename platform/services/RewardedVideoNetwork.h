#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tg {

class Button;
class Image;
class RewardedVideoAd;
class SceneObject;
class Text;

// The rewarded-video network of this machine. A load takes loadSeconds of game
// time; a video is a full-screen overlay above every scene that counts down
// VideoSeconds, then grants its reward, and closes with its close button at any
// time (before the end without the reward). Failures can be asked for by tests
// and by TANGOCHO_ADS=fail-load or fail-show in the environment. Its objects
// live in the scene kept across loads, made again when an engine reset took them.
class RewardedVideoNetwork {
public:
    enum class Failure { None, Load, Show };
    using Extras = std::map<std::string, std::string>;
    using Loaded = std::function<void(std::shared_ptr<RewardedVideoAd> ad, const std::string& error)>;

    // The unit that debug builds load, as an advertising service publishes one.
    static constexpr const char* TestUnitId = "test-rewarded-video";
    static constexpr double VideoSeconds = 5;
    static constexpr double RewardAmount = 1;
    static constexpr const char* RewardType = "reward";

    static RewardedVideoNetwork& Get();
    // Start values and no video (tests).
    static void Reset();

    double loadSeconds = 1;
    Failure failure = FailureFromEnvironment();

    void Initialize(std::function<void()> done);
    // Completes on the frame the load time is over; an unknown failure or a
    // blank unit gives an error text and no ad.
    void Load(const std::string& unitId, const Extras& extras, Loaded done);
    // Whether a video covers the screen now.
    bool IsShowing() const;

private:
    friend class RewardedVideoAd;
    static Failure FailureFromEnvironment();
    class Host;
    Host& EnsureHost();
    void Play(std::shared_ptr<RewardedVideoAd> ad, std::function<void(double, const std::string&)> earned);

    Ref<Host> host_;
};

} // namespace tg
