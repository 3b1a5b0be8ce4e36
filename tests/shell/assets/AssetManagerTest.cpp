/*
 * Tests loading lists of pictures and sound clips out of bundle files, including missing files,
 * time limits and unloading in mid-load. The fixture writes small bundles and a manifest to a
 * temporary root and gives the manager a requester that records each request. A test can hold a
 * bundle back, step frames by hand and release it later, which fixes the order of arrivals. Load()
 * starts a list and counts its reports, and FramesUntil() steps the engine until one comes.
 */
#include "shell/assets/AssetManager.h"

#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/UiSystem.h"
#include "tests/platform/assets/BundleTestFiles.h"
#include "tests/platform/core/LogCapture.h"
#include "tests/platform/core/TempPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <thread>

using namespace tg;
using namespace tg::test;

namespace {

using Requests = std::vector<std::shared_ptr<AssetData>>;

// One request of a bundle file: delivered once open.
struct BundleRequest {
    // Read once per frame by Deliver(); while false, the request stays unanswered.
    bool open = true;
    // Null until delivery. The test's own share keeps the object alive, so its loaded state can be
    // checked after the manager has let go of it.
    std::shared_ptr<AssetBundle> delivered;
};

// The parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first wait.
Task Deliver(std::shared_ptr<BundleRequest> request, std::filesystem::path file, std::string hash,
             AssetBundle::Callback done) {
    // The wait comes before the test of the flag, so even an open request is answered a frame
    // later and never inside the call.
    do co_await Wait::NextFrame();
    while (!request->open);
    // Stored before the callback runs, so the test can see the bundle whatever the manager does
    // with it.
    request->delivered = AssetBundle::LoadFromFile(file, hash);
    done(request->delivered);
}

std::shared_ptr<AssetData> Picture(std::string name, std::string uri) {
    return std::make_shared<AssetData>(AssetData{std::move(name), std::move(uri), AssetType::Sprite, {}});
}
std::shared_ptr<AssetData> Clip(std::string name, std::string uri) {
    return std::make_shared<AssetData>(AssetData{std::move(name), std::move(uri), AssetType::AudioClip, {}});
}

bool HasLine(const LogCapture& log, std::string_view part) {
    return std::ranges::any_of(log.lines,
                               [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// Bundles in a resource root of their own, fetched through a requester that
// counts the requests of each bundle and holds back those it is told to.
class AssetManagerTest : public ::testing::Test {
protected:
    // One headless renderer serves the whole suite. It is held as a raw pointer and deleted after
    // the last test.
    static void SetUpTestSuite() { renderer_ = SdlRenderer::CreateHeadless(64, 64).release(); }
    static void TearDownTestSuite() { delete renderer_; }

    void SetUp() override {
        root_ = test::TempPath("asset-manager");
        // Clears what an interrupted earlier run may have left.
        std::filesystem::remove_all(root_);
        const auto bundles = root_ / "bundles";
        // Apple is 4 by 2 pixels, hence 8 colours, so the loaded sprite can be recognised by its
        // size.
        WriteZip(bundles / "cards/1.bundle", {{"apple.png", PngBytes(4, 2, std::vector<std::uint32_t>(8, 0xff0000ff))},
                                              {"cat.png", PngBytes(1, 1, {0x00ff00ff})}});
        WriteZip(bundles / "cards/2.bundle", {{"dog.png", PngBytes(1, 1, {0x0000ffff})}});
        WriteZip(bundles / "voice/hakuren/1.bundle", {{"apple.wav", WavBytes(800)}});
        WriteZip(bundles / "cards/3.bundle", {{"fox.png", PngBytes(1, 1, {0xffffffff})}});
        // Written after the bundles, since their hashes are computed from the finished files. Two
        // entries are broken on purpose: cards/3 is listed with a hash that does not fit its file,
        // and cards/4 has no file.
        std::ofstream(root_ / "Android.json") << R"({"folder": "bundles", "bundles": [)"
            << R"({"name": "cards/1.bundle", "hash": ")" << Md5Of(bundles / "cards/1.bundle") << R"("},)"
            << R"({"name": "cards/2.bundle", "hash": ")" << Md5Of(bundles / "cards/2.bundle") << R"("},)"
            << R"({"name": "voice/hakuren/1.bundle", "hash": ")" << Md5Of(bundles / "voice/hakuren/1.bundle")
            << R"("},)"
            << R"({"name": "cards/3.bundle", "hash": "00000000000000000000000000000000"},)"
            << R"({"name": "cards/4.bundle", "hash": "00000000000000000000000000000000"}]})";
        Resources::SetRoot(root_);
        Engine::Get().Reset();
        UiSystem::Get().Reset();
        UiSystem::Get().SetRenderer(renderer_);
        // The manager belongs to the active scene, so it is fetched only after the engine reset,
        // which could otherwise take it away again.
        AssetManager::instance().SetBundleRequester(
            [this](std::filesystem::path file, std::string hash, AssetBundle::Callback done) {
                // A relative path with forward slashes matches the manifest's names on every
                // platform.
                const std::string name = file.lexically_relative(root_ / "bundles").generic_string();
                auto request = std::make_shared<BundleRequest>();
                // Decided once, when the request is made. Changing `held_` later affects only new
                // requests; one already held is released through its own `open`.
                request->open = !held_.contains(name);
                requests_[name].push_back(request);
                return Deliver(request, std::move(file), std::move(hash), std::move(done));
            });
    }
    void TearDown() override {
        // The requester captures `this`, so the engine is reset while the fixture still exists.
        Engine::Get().Reset();
        UiSystem::Get().Reset();
        std::filesystem::remove_all(root_);
    }

    static AssetManager& manager() { return AssetManager::instance(); }
    static void Frame() { Engine::Get().RunFrame(1.0 / 60); }
    // Starts a list load; the count of its reports.
    static std::shared_ptr<int> Load(const Requests& list) {
        // Shared with the callback, because a caller may drop its handle before the load reports.
        // A counter, unlike a flag, would also reveal a second report.
        auto reports = std::make_shared<int>(0);
        manager().LoadAssetList(list, [reports] { ++*reports; });
        return reports;
    }
    // Frames stepped until the load has reported, at most `limit`.
    static int FramesUntil(const std::shared_ptr<int>& reports, int limit = 400) {
        // Gives up at the limit without failing, so callers judge the returned count. The default
        // of 400 lies well above the roughly 180 frames after which a list load times out.
        int frames = 0;
        while (*reports == 0 && frames < limit) Frame(), ++frames;
        return frames;
    }
    // A name that was never requested gives 0.
    std::size_t RequestCount(const std::string& name) { return requests_[name].size(); }
    // Throws if the bundle was never requested.
    BundleRequest& LastRequest(const std::string& name) { return *requests_.at(name).back(); }

    std::filesystem::path root_;
    std::set<std::string> held_;
    // Requests per bundle in the order they were made, so index 0 is the earliest.
    std::map<std::string, std::vector<std::shared_ptr<BundleRequest>>> requests_;
    static SdlRenderer* renderer_;
};
SdlRenderer* AssetManagerTest::renderer_ = nullptr;

TEST_F(AssetManagerTest, AnEmptyListReportsInsideTheCall) {
    // No frame runs before the check, so the report has to come from within the call.
    const auto reports = Load({});
    EXPECT_EQ(*reports, 1);
    EXPECT_FALSE(manager().isLoading());
}

TEST_F(AssetManagerTest, LoadsEachBundleOnceAndDeliversItsAssets) {
    // Four assets from only two bundles, with one picture listed twice: cards/1 must still be
    // requested just once.
    const Requests list{Picture("apple", "cards/1.bundle"), Picture("cat", "cards/1.bundle"),
                        Clip("apple", "voice/hakuren/1.bundle"), Picture("apple", "cards/1.bundle")};
    const auto reports = Load(list);
    EXPECT_EQ(*reports, 0);
    EXPECT_TRUE(manager().isLoading());
    EXPECT_LT(FramesUntil(reports), 10);
    EXPECT_FALSE(manager().isLoading());

    const auto apple = list[0]->GetSprite();
    ASSERT_TRUE(apple);
    EXPECT_EQ(apple->texture->Width(), 4);
    EXPECT_EQ(apple->texture->Height(), 2);
    EXPECT_TRUE(list[1]->GetSprite());
    // The picture was delivered, but asking it for a clip gives null.
    EXPECT_FALSE(list[1]->GetAudioClip());
    const auto voice = list[2]->GetAudioClip();
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->LengthSamples(), 800);
    EXPECT_EQ(RequestCount("cards/1.bundle"), 1u);
    EXPECT_EQ(manager().bundleList().size(), 2u);

    // Bundles already held: no request, and the asset loaded before is handed out again.
    const Requests again{Picture("apple", "cards/1.bundle")};
    EXPECT_LT(FramesUntil(Load(again)), 5);
    EXPECT_EQ(RequestCount("cards/1.bundle"), 1u);
    // Compares the pointers: the same sprite object is handed out, not a second one made from the
    // same picture.
    EXPECT_EQ(again[0]->GetSprite(), apple);
}

TEST_F(AssetManagerTest, WhatCannotBeLoadedIsDeliveredAsNullWithoutWaiting) {
    LogCapture log;
    const Requests list{Picture("pear", "cards/1.bundle"),        // not in the bundle
                        Picture("apple", "voice/hakuren/1.bundle"), // a clip, not a picture
                        Clip("apple", "cards/1.bundle"),            // a picture, not a clip
                        Picture("dog", "cards/9.bundle"),           // not in the manifest
                        Picture("fox", "cards/3.bundle"),           // does not match its hash
                        Picture("owl", "cards/4.bundle")};          // listed, but no file
    // Far below the time limit, so each failure ends its wait itself.
    EXPECT_LT(FramesUntil(Load(list)), 10);
    for (const auto& request : list) {
        EXPECT_FALSE(request->GetSprite()) << request->assetName << " " << request->uri;
        EXPECT_FALSE(request->GetAudioClip()) << request->assetName << " " << request->uri;
    }
    EXPECT_TRUE(HasLine(log, "cards/3.bundle' has hash"));
    EXPECT_TRUE(HasLine(log, "cannot read '" + (root_ / "bundles" / "cards/4.bundle").string() + "'"));
}

TEST_F(AssetManagerTest, AMissingManifestReportsTheBundlesAtOnce) {
    // The manager already exists at this point, so the manifest must be read when a load needs it,
    // not when the manager is made.
    std::filesystem::remove(root_ / "Android.json");
    LogCapture log;
    const Requests list{Picture("apple", "cards/1.bundle"), Clip("apple", "voice/hakuren/1.bundle")};
    EXPECT_LT(FramesUntil(Load(list)), 5);
    EXPECT_FALSE(list[0]->GetSprite());
    EXPECT_FALSE(list[1]->GetAudioClip());
    EXPECT_FALSE(manager().GetAssetBundleManifest());
    EXPECT_TRUE(HasLine(log, "BundleManifest:Load() resource 'Android' does not exist"));
}

TEST_F(AssetManagerTest, AFailedBundleIsNotRetriedUntilTheListIsEmptied) {
    LogCapture log;
    const Requests list{Picture("owl", "cards/4.bundle")};
    FramesUntil(Load(list));
    FramesUntil(Load(list));
    // The failed bundle keeps its entry, and that entry answers the second list without a new
    // request.
    EXPECT_EQ(RequestCount("cards/4.bundle"), 1u);
    manager().UnloadAllAssetBundles();
    FramesUntil(Load(list));
    // Emptying the list removed the failed entry, so the bundle is asked for once more.
    EXPECT_EQ(RequestCount("cards/4.bundle"), 2u);
}

TEST_F(AssetManagerTest, AListLoadWaitsUntilTheOneBeforeHasReported) {
    held_ = {"cards/1.bundle"};
    std::vector<std::string> order;
    const Requests first{Picture("apple", "cards/1.bundle")};
    // cards/2 is not held back, so a request for it would show that the second list had started
    // too early.
    const Requests second{Picture("dog", "cards/2.bundle"), Picture("cat", "cards/1.bundle")};
    manager().LoadAssetList(first, [&] { order.push_back("first"); });
    manager().LoadAssetList(second, [&] { order.push_back("second"); });
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(RequestCount("cards/2.bundle"), 0u); // the second has not begun

    LastRequest("cards/1.bundle").open = true;
    for (int i = 0; i < 10; ++i) Frame();
    // One release is enough for both: the first list reports, then the second finds cards/1
    // already held and only has to fetch cards/2.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(first[0]->GetSprite());
    EXPECT_TRUE(second[0]->GetSprite());
    EXPECT_TRUE(second[1]->GetSprite());
}

// A bundle that arrives after its list's time limit is kept for later lists,
// and its arrival ends no wait of a later list.
TEST_F(AssetManagerTest, ABundleArrivingAfterTheTimeLimitTouchesNoLaterLoad) {
    // Holding both back lets the first list time out and then keeps the next one waiting.
    held_ = {"cards/1.bundle", "cards/2.bundle"};
    const Requests late{Picture("dog", "cards/2.bundle")};
    const int frames = FramesUntil(Load(late));
    // The limit is about 180 frames of 1/60 second, or 3 seconds; the margin allows for a few
    // frames of start-up and rounding.
    EXPECT_GE(frames, 175);
    EXPECT_LE(frames, 185);
    EXPECT_FALSE(late[0]->GetSprite());

    const Requests next{Picture("apple", "cards/1.bundle")};
    const auto reports = Load(next);
    Frame();
    // Released while the next list waits for cards/1. A wait that ended on any arrival would
    // report here with its picture missing.
    LastRequest("cards/2.bundle").open = true;
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(*reports, 0); // still waiting for its own bundle
    LastRequest("cards/1.bundle").open = true;
    FramesUntil(reports);
    EXPECT_TRUE(next[0]->GetSprite());

    const Requests again{Picture("dog", "cards/2.bundle")};
    FramesUntil(Load(again));
    EXPECT_TRUE(again[0]->GetSprite());
    // The late bundle was kept, so this list is served without a second request.
    EXPECT_EQ(RequestCount("cards/2.bundle"), 1u);
}

TEST_F(AssetManagerTest, ABundleArrivingAfterUnloadAllIsUnloadedAtOnce) {
    held_ = {"cards/2.bundle"};
    const auto stopped = Load({Picture("dog", "cards/2.bundle")});
    Frame();
    manager().UnloadAllAssetBundles();
    EXPECT_TRUE(manager().bundleList().empty());
    EXPECT_FALSE(manager().isLoading());
    // Reports at once, so the stopped load no longer blocks the queue.
    EXPECT_EQ(*Load({}), 1);

    // Asked for again: the first arrival belongs to no entry and must not fill the new one.
    const Requests again{Picture("dog", "cards/2.bundle")};
    const auto reports = Load(again);
    // The second request goes out inside Load(), because the entry of the first was dropped with
    // the list.
    ASSERT_EQ(RequestCount("cards/2.bundle"), 2u);
    BundleRequest& first = *requests_["cards/2.bundle"][0];
    first.open = true;
    Frame();
    Frame();
    ASSERT_TRUE(first.delivered);
    // Delivered and then unloaded by the manager, because no entry waits for it any more.
    EXPECT_FALSE(first.delivered->IsLoaded());
    // The new entry for the same file is still empty and waits for its own request.
    EXPECT_FALSE(manager().bundleList().at(0)->bundle);
    EXPECT_EQ(*reports, 0);

    LastRequest("cards/2.bundle").open = true;
    FramesUntil(reports);
    EXPECT_TRUE(again[0]->GetSprite());
    EXPECT_TRUE(LastRequest("cards/2.bundle").delivered->IsLoaded());
    EXPECT_EQ(*stopped, 0); // a stopped list never reports
}

TEST_F(AssetManagerTest, UnloadAllUnloadsTheBundlesWithTheirAssets) {
    const Requests list{Picture("apple", "cards/1.bundle"), Clip("apple", "voice/hakuren/1.bundle")};
    FramesUntil(Load(list));
    ASSERT_TRUE(list[0]->GetSprite());
    ASSERT_TRUE(list[1]->GetAudioClip());

    manager().UnloadAllAssetBundles();
    // The requests themselves live on in the test's list, but what they deliver goes with the
    // bundle.
    EXPECT_FALSE(list[0]->GetSprite());
    EXPECT_FALSE(list[1]->GetAudioClip());
    // The fixture still owns a share of the bundle, so this sees a real unload and not merely a
    // released pointer.
    EXPECT_FALSE(LastRequest("cards/1.bundle").delivered->IsLoaded());
    EXPECT_FALSE(LastRequest("voice/hakuren/1.bundle").delivered->IsLoaded());
}

TEST_F(AssetManagerTest, UnloadAllStopsTheRunningAndTheWaitingListLoads) {
    held_ = {"cards/1.bundle"};
    const auto running = Load({Picture("apple", "cards/1.bundle")});
    const auto waiting = Load({Picture("dog", "cards/2.bundle")});
    Frame();
    manager().UnloadAllAssetBundles();
    EXPECT_FALSE(manager().isLoading());
    LastRequest("cards/1.bundle").open = true;
    // More frames than the time limit, so a load that had survived would have reported by now.
    for (int i = 0; i < 200; ++i) Frame();
    EXPECT_EQ(*running, 0);
    EXPECT_EQ(*waiting, 0);
    // The waiting list was dropped before it asked for anything.
    EXPECT_EQ(RequestCount("cards/2.bundle"), 0u);
}

TEST_F(AssetManagerTest, LoadsFromTheBundleFilesThroughTheFileLoader) {
    // Replaces the recording requester, so RequestCount() and LastRequest() do not apply in this
    // test.
    manager().SetBundleRequester(AssetBundle::LoadFromFileAsync);
    const Requests list{Picture("apple", "cards/1.bundle"), Clip("apple", "voice/hakuren/1.bundle")};
    const auto reports = Load(list);
    // The files are read on a worker: frames at a real pace.
    for (int i = 0; i < 1000 && *reports == 0; ++i) {
        // Each frame advances engine time by 1/60 second however little real time passes. Without
        // the pause the load's time limit could run out before the worker has read the files.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frame();
    }
    EXPECT_EQ(*reports, 1);
    EXPECT_TRUE(list[0]->GetSprite());
    EXPECT_TRUE(list[1]->GetAudioClip());
}

TEST_F(AssetManagerTest, IsMadeOnFirstUseInEachSceneAndUnloadsWithIt) {
    // A Ref turns null when its object is destroyed, which makes the check after the scene change
    // possible.
    Ref<AssetManager> first = &manager();
    EXPECT_EQ(&manager(), first.Get());
    EXPECT_EQ(first->Owner().Name(), "AssetManager");
    FramesUntil(Load({Picture("apple", "cards/1.bundle")}));
    // Holding the bundle here lets its state be read after the manager has gone.
    const auto bundle = LastRequest("cards/1.bundle").delivered;
    ASSERT_TRUE(bundle->IsLoaded());

    SceneManager::Get().Register("Next", [](Scene&) {});
    SceneManager::Get().LoadScene("Next");
    Frame();
    EXPECT_FALSE(first);
    EXPECT_FALSE(bundle->IsLoaded());
    // Asking again makes a new manager in the scene that is now active.
    EXPECT_EQ(manager().Owner().GetScene().Name(), "Next");
}

} // namespace
