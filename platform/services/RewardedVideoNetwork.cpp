#include "platform/services/RewardedVideoNetwork.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/RewardedVideoAd.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace tg {
namespace {

constexpr int OverlaySortingOrder = 1000; // above every scene's canvases
constexpr float RingSize = 420;
constexpr Color Screen = Color::Rgba(18, 20, 34);
constexpr Color Track = Color::Rgba(56, 60, 86);
constexpr Color Glow = Color::Rgba(255, 196, 64);

Text& Label(SceneObject& parent, const char* name, float size, Color color, Vector2 position, Vector2 box) {
    SceneObject& object = SceneObject::Create(parent, name);
    object.Transform().anchoredPosition = position;
    object.Transform().SetSize(box);
    Text& text = object.AddComponent<Text>();
    text.fontSize = size;
    text.color = color;
    text.alignment = Alignment::MiddleCenter;
    text.raycastTarget = false;
    return text;
}

Image& Disc(SceneObject& parent, const char* name, float size, Color color) {
    SceneObject& object = SceneObject::Create(parent, name);
    object.Transform().SetSize({size, size});
    Image& image = object.AddComponent<Image>();
    image.sprite = UiSystem::Get().Shapes().Circle();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

} // namespace

// The overlay and the clock of the loads: one object kept across scenes.
class RewardedVideoNetwork::Host : public Component {
public:
    struct PendingLoad {
        double remaining;
        std::string unitId;
        Loaded done;
    };

    std::vector<PendingLoad> loads;
    Ref<SceneObject> video;
    Ref<Image> ringFill;
    Ref<Text> seconds, caption;
    std::shared_ptr<RewardedVideoAd> playing;
    RewardedVideoAd::EarnedReward earned;
    double left = 0;

    void Build() {
        SceneObject& root = Owner();
        root.AddComponent<Canvas>().SetSortingOrder(OverlaySortingOrder);
        SceneObject& screen = SceneObject::Create(root, "Video");
        screen.Transform().Stretch();
        screen.AddComponent<Image>().color = Screen; // takes every tap from the scenes below
        screen.SetActive(false);
        video = &screen;

        Label(screen, "Sponsor", 44, Lerp(Track, Color::White(), 0.6f), {0, 640}, {900, 80}).text =
            "Sponsored video";
        Label(screen, "Title", 88, Color::White(), {0, 520}, {960, 140}).text = "Tangocho";
        Disc(screen, "Ring", RingSize, Track);
        Image& fill = Disc(screen, "Fill", RingSize, Glow);
        fill.type = Image::Type::Filled;
        fill.fillOrigin = Image::RadialTop;
        ringFill = &fill;
        Disc(screen, "Face", RingSize - 60, Screen);
        seconds = &Label(screen, "Seconds", 150, Color::White(), {0, 0}, {RingSize, RingSize});
        seconds->bold = true;
        caption = &Label(screen, "Caption", 52, Color::White(), {0, -380}, {960, 120});

        SceneObject& close = SceneObject::Create(screen, "Close");
        close.Transform().SetAnchors({1, 1}, {1, 1});
        close.Transform().anchoredPosition = {-110, -110};
        close.Transform().SetSize({120, 120});
        Image& back = close.AddComponent<Image>();
        back.sprite = UiSystem::Get().Shapes().Circle();
        back.color = Track;
        close.AddComponent<Button>().onClick.Add([this] { Close(); });
        Label(close, "Label", 72, Color::White(), {0, 4}, {120, 120}).text = "\u00d7";
    }

    void Play(std::shared_ptr<RewardedVideoAd> ad, RewardedVideoAd::EarnedReward onEarned) {
        playing = std::move(ad);
        earned = std::move(onEarned);
        left = VideoSeconds;
        Show();
        video->SetActive(true);
    }

    void Update() override {
        const double step = Time::deltaTime();
        std::vector<PendingLoad> due;
        for (auto it = loads.begin(); it != loads.end();) {
            it->remaining -= step;
            if (it->remaining <= 0) {
                due.push_back(std::move(*it));
                it = loads.erase(it);
            } else {
                ++it;
            }
        }
        for (PendingLoad& load : due) Finish(load);
        if (playing && earned) {
            left -= step;
            if (left <= 0) {
                left = 0;
                const RewardedVideoAd::EarnedReward reward = std::exchange(earned, {});
                reward(RewardAmount, RewardType);
            }
            Show();
        }
    }

private:
    void Finish(PendingLoad& load) {
        const Failure failure = RewardedVideoNetwork::Get().failure;
        if (failure == Failure::Load || Format::Trim(load.unitId).empty()) {
            load.done(nullptr, "No fill: the network has no video for unit '" + load.unitId + "'");
            return;
        }
        load.done(std::make_shared<RewardedVideoAd>(load.unitId), "");
    }

    void Show() {
        const int whole = static_cast<int>(std::ceil(left));
        ringFill->fillAmount = static_cast<float>(left / VideoSeconds);
        seconds->text = whole > 0 ? std::to_string(whole) : "\u2713";
        caption->text = whole > 0 ? "Reward in " + std::to_string(whole) + " s" : "Reward earned";
    }

    void Close() {
        if (!playing) return;
        video->SetActive(false);
        earned = {};
        const std::shared_ptr<RewardedVideoAd> ad = std::exchange(playing, nullptr);
        if (ad->OnAdFullScreenContentClosed) ad->OnAdFullScreenContentClosed();
    }
};

RewardedVideoNetwork& RewardedVideoNetwork::Get() {
    static RewardedVideoNetwork network;
    return network;
}

void RewardedVideoNetwork::Reset() {
    RewardedVideoNetwork& network = Get();
    if (network.host_) Destroy(network.host_->Owner());
    network = RewardedVideoNetwork();
}

RewardedVideoNetwork::Failure RewardedVideoNetwork::FailureFromEnvironment() {
    const char* value = std::getenv("TANGOCHO_ADS");
    const std::string_view mode = value ? value : "";
    if (mode == "fail-load") return Failure::Load;
    if (mode == "fail-show") return Failure::Show;
    return Failure::None;
}

void RewardedVideoNetwork::Initialize(std::function<void()> done) {
    MainThreadQueue::Get().Post([done = std::move(done)] {
        if (done) done();
    });
}

RewardedVideoNetwork::Host& RewardedVideoNetwork::EnsureHost() {
    if (!host_) {
        SceneObject& root = SceneObject::CreateRoot(SceneManager::Get().ActiveScene(), "RewardedVideo");
        root.Transform().Stretch();
        DontDestroyOnLoad(root);
        Host& host = root.AddComponent<Host>();
        host.Build();
        host_ = &host;
    }
    return *host_;
}

void RewardedVideoNetwork::Load(const std::string& unitId, const Extras& extras, Loaded done) {
    std::string request;
    for (const auto& [key, value] : extras) request += " " + key + "=" + value;
    Log::Debug("RewardedVideoNetwork:Load() unit '" + unitId + "'" + request);
    EnsureHost().loads.push_back({loadSeconds, unitId, std::move(done)});
}

bool RewardedVideoNetwork::IsShowing() const { return host_ && host_->playing != nullptr; }

void RewardedVideoNetwork::Play(std::shared_ptr<RewardedVideoAd> ad,
                                std::function<void(double, const std::string&)> earned) {
    EnsureHost().Play(std::move(ad), std::move(earned));
}

void RewardedVideoAd::Show(EarnedReward earned) {
    if (!CanShowAd()) return;
    RewardedVideoNetwork& network = RewardedVideoNetwork::Get();
    shown_ = true;
    if (network.failure == RewardedVideoNetwork::Failure::Show || network.IsShowing()) {
        if (OnAdFullScreenContentFailed) OnAdFullScreenContentFailed("The video could not be shown");
        return;
    }
    network.Play(shared_from_this(), std::move(earned));
    if (OnAdFullScreenContentOpened) OnAdFullScreenContentOpened();
    if (OnAdImpressionRecorded) OnAdImpressionRecorded();
    // A simulated network earns nothing.
    if (OnAdPaid) OnAdPaid(0, "USD");
}

} // namespace tg
