// The account dialog's costs on a headless 1080×1920 software renderer: its
// first opening on the main panel (the template made and ShowMain; target:
// under 2 ms), a leaderboard answered from the hub's cache (under 10 µs), and
// restoring a copy with 5,000 word records from the loopback service, from the
// restore button to asking for "Main" (under 150 ms).
#include "HeadlessUi.h"
#include "WellUsedSkill.h"

#include "data/Profile.h"
#include "data/SaveManager.h"
#include "online/account/AccountService.h"
#include "online/hub/InternetManager.h"
#include "online/sync/SyncProgressArt.h"
#include "online/sync/SyncProgressPopup.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Reachability.h"
#include "shell/widgets/ButtonAnimated.h"
#include "tests/peer/AccountDesk.h"
#include "tests/peer/TestPeer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace tg;
namespace fs = std::filesystem;

constexpr std::size_t WordCount = bench::wellUsedLessons * bench::wellUsedWordsPerLesson;

std::size_t Words() {
    std::size_t count = 0;
    for (const auto& skill : Profile::instance().wordProgress.list) count += skill.wordList.size();
    return count;
}

// A learner with an account and 5,000 word records in a data folder of its own, under a canvas with a popup layer.
class DialogScene {
public:
    DialogScene() {
        char pattern[] = "/tmp/tangocho-bench-sync-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        DataFolder::SetPath(folder_);
        SaveManager::SetKeys("bench-save-key-0123456789abcdefg", std::string(64, 'k'));
        Log::SetSink([](LogLevel, std::string_view) {});
        Reachability::Override(true);
        Profile& profile = Profile::instance();
        profile.user = "u1";
        profile.pass = "p1";
        profile.lastSyncTime = Profile::UnixTimestamp() - 3600;
        if (Words() == 0) bench::FillWellUsedProfile(profile);
        profile.Save();
        layer = &SceneObject::Create(bench::HeadlessUi::MakeCanvas(), "PopupLayer");
        layer->Transform().Stretch();
        bench::HeadlessUi::Frame();
    }
    ~DialogScene() {
        Reachability::Override(std::nullopt);
        fs::remove_all(folder_);
    }

    SceneObject* layer = nullptr;
    const Template popupTemplate = SyncProgressArt::Popup();

private:
    bench::HeadlessUi ui_{true};
    fs::path folder_;
};

// Timed by hand around the opening alone, as the closing frame costs more than it.
void BM_FirstShowMain(benchmark::State& state) {
    DialogScene scene;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        SyncProgressPopup::CreateInstance(scene.popupTemplate, *scene.layer).ShowMain();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        Destroy(SyncProgressPopup::instance->Owner());
        bench::HeadlessUi::Frame();
    }
}
BENCHMARK(BM_FirstShowMain)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_CachedLeaderboard(benchmark::State& state) {
    DialogScene scene;
    InternetManager& hub = InternetManager::AddTo(SceneManager::Get().ActiveScene());
    std::vector<UserTop> rows;
    for (int i = 1; i <= 10; ++i)
        rows.push_back({.pos = i, .user = "user" + std::to_string(i), .nick = "Learner " + std::to_string(i), .exp = 1000 - i});
    hub.cachedUserTopLists.push_back({ProfileEnums::SkillType::Listen, 7, Clock::LocalTicks() + ticks::PerMinute * 10, rows});
    std::size_t shown = 0;
    for (auto _ : state)
        hub.UserTopList(ProfileEnums::SkillType::Listen, 7, [&](int, std::vector<UserTop> list) { shown = list.size(); }, 10);
    if (shown != rows.size()) state.SkipWithError("the cache did not answer");
    Destroy(hub.Owner());
}
BENCHMARK(BM_CachedLeaderboard)->Unit(benchmark::kMicrosecond);

void BM_RestoreCopyToMain(benchmark::State& state) {
    DialogScene scene;
    test::TestPeer peer(test::TestPeer::Tls::Trusted);
    test::AccountDesk desk(peer, std::string(64, 'k'));
    HttpClient::Get().Configure({.caFile = test::TestPeer::Authority()});
    AccountService::SetServiceUrl(peer.BaseUrl());
    const ZipArchiver::Bytes archive = AccountService::PackSaveFiles();
    const std::int64_t stamp = Profile::UnixTimestamp();
    desk.Add({.user = "u1", .pass = "p1",
              .copy = test::AccountDesk::Copy{.bytes = std::string(archive.begin(), archive.end()),
                                              .stamp = stamp, .key = "k1", .device = "elsewhere"}});
    SyncProgressPopup& popup = SyncProgressPopup::CreateInstance(scene.popupTemplate, *scene.layer);
    SyncProgressPopup::user = "u1";
    SyncProgressPopup::syncTime = stamp;
    SyncProgressPopup::downloadKey = "k1";
    popup.ShowPreviousSave();
    bench::HeadlessUi::Frame();
    Profile& profile = Profile::instance();
    for (auto _ : state) {
        if (peer.Requests().size() >= test::TestPeer::MaxRequests - 1) {
            state.SkipWithError("more rounds than the peer answers");
            break;
        }
        profile.lastSyncTime = 0;
        popup.psRecoverButton->onClick.Invoke();
        // The restore's last steps (sync time, save, language, "Main") run in the reply's callback.
        while (profile.lastSyncTime != stamp) HttpClient::Get().Poll();
    }
    if (Words() != WordCount) state.SkipWithError("the restore lost records");
}
BENCHMARK(BM_RestoreCopyToMain)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
