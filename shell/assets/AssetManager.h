#pragma once

#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleManifest.h"
#include "platform/engine/Component.h"
#include "shell/assets/AssetData.h"
#include "shell/assets/BundleData.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// Loads word pictures and voice clips out of their bundles. A caller hands it a
// list of requests; every bundle the list names is loaded once and kept until
// UnloadAllAssetBundles, then each asset is loaded from its bundle into its
// request, and the caller is called back once: when all are served or the time
// limit of each phase has passed. One manager per scene, made on first use.
class AssetManager : public Component {
public:
    using AssetType = tg::AssetType;
    using AssetData = tg::AssetData;
    using BundleData = tg::BundleData;
    using BundleCallback = AssetBundle::Callback;
    // Fetches a bundle file checked against its hash, as a task of this
    // component; the file loader unless a test puts a slower one in place.
    using BundleRequester = std::function<Task(std::filesystem::path file, std::string hash, BundleCallback done)>;

    // The manifest resource; its folder holds the bundle files.
    static constexpr const char* ManifestResource = "Android";
    // Real seconds each phase of a list load waits for its loads.
    static constexpr double LoadTimeLimit = 3;

    // The live manager of the current scene; made when there is none.
    static AssetManager& instance();

    // Loads the bundles of the list that are not loaded yet, then its assets,
    // and calls back once, also when some did not load. A list waits until the
    // one before it has reported. The first step runs inside the call: an empty
    // list reports before the call returns.
    void LoadAssetList(std::vector<std::shared_ptr<AssetData>> list, std::function<void()> callback);
    // Stops every list load started before (they never report) and unloads
    // every bundle with the assets loaded from it.
    void UnloadAllAssetBundles();
    void UnloadManifestBundle();
    // Loaded on first use; null when it cannot be had.
    const BundleManifest* GetAssetBundleManifest();

    // One bundle by name, and one asset (Sprite or AudioClip) of a bundle
    // entry: tasks of this component. Each reports null at once when there is
    // nothing to load.
    Task LoadBundle(std::string bundleName, BundleCallback done);
    template <typename T>
    Task LoadAsset(std::shared_ptr<BundleData> entry, std::string assetName,
                   std::function<void(std::shared_ptr<const T>)> done);

    // A list load is past its waiting step and has not yet reported.
    bool isLoading() const { return !busy_.expired(); }
    // One entry per bundle name requested since the list was last emptied.
    const std::vector<std::shared_ptr<BundleData>>& bundleList() const { return bundleList_; }
    void SetBundleRequester(BundleRequester requester) { requester_ = std::move(requester); }

    void OnDestroy() override;

private:
    Task RunAssetList(std::vector<std::shared_ptr<AssetData>> list, std::function<void()> callback);
    template <typename T>
    void StartAssetLoad(const std::shared_ptr<AssetData>& request, const std::shared_ptr<int>& pending);
    std::shared_ptr<BundleData> FindBundle(std::string_view uri) const;
    void StoreBundle(const std::shared_ptr<BundleData>& entry, std::shared_ptr<AssetBundle> bundle);

    static Ref<AssetManager> instance_;
    std::weak_ptr<void> busy_; // held by the list load under way
    std::vector<std::shared_ptr<BundleData>> bundleList_;
    std::optional<BundleManifest> manifest_;
    std::vector<TaskHandle> listLoads_; // running and waiting ones
    BundleRequester requester_ = AssetBundle::LoadFromFileAsync;
};

} // namespace tg
