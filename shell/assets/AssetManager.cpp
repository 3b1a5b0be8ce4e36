#include "shell/assets/AssetManager.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/SpriteSheet.h"

#include <algorithm>
#include <type_traits>

namespace tg {
namespace {
// Ready when the loads are done or the time limit has passed since now.
std::function<bool()> WithinLimit(std::function<bool()> done) {
    const double start = Time::realtimeSinceStartup();
    return [done = std::move(done), start] {
        return done() || Time::realtimeSinceStartup() - start >= AssetManager::LoadTimeLimit;
    };
}

std::shared_ptr<const Sprite> MakeSprite(const RgbaImage& image) {
    Sprite sprite = SpriteSheet::FromImage(image);
    if (!sprite) return nullptr;
    return std::make_shared<const Sprite>(std::move(sprite));
}

template <typename T>
auto& LoadedAssets(BundleData& entry) {
    if constexpr (std::is_same_v<T, Sprite>)
        return entry.sprites;
    else
        return entry.audioClips;
}
} // namespace

Ref<AssetManager> AssetManager::instance_;

AssetManager& AssetManager::instance() {
    if (!instance_) {
        SceneObject& object = SceneObject::CreateRoot(SceneManager::Get().ActiveScene(), "AssetManager");
        instance_ = &object.AddComponent<AssetManager>();
    }
    return *instance_;
}

void AssetManager::LoadAssetList(std::vector<std::shared_ptr<AssetData>> list, std::function<void()> callback) {
    std::erase(list, nullptr);
    std::erase_if(listLoads_, [](const TaskHandle& load) { return !load.IsRunning(); });
    listLoads_.push_back(StartTask(RunAssetList(std::move(list), std::move(callback))));
}

Task AssetManager::RunAssetList(std::vector<std::shared_ptr<AssetData>> list, std::function<void()> callback) {
    while (isLoading()) co_await Wait::NextFrame();
    // Released when this load reports or is stopped.
    const auto busy = std::make_shared<bool>(true);
    busy_ = busy;

    // Each bundle name once. A bundle still loading for an earlier list is
    // waited for as well; one that failed is not requested again.
    std::vector<std::shared_ptr<BundleData>> bundles;
    for (const auto& request : list) {
        std::shared_ptr<BundleData> entry = FindBundle(request->uri);
        if (!entry) {
            entry = std::make_shared<BundleData>();
            entry->uri = request->uri;
            entry->loading = true;
            bundleList_.push_back(entry);
            auto store = [self = Ref<AssetManager>(this), entry](std::shared_ptr<AssetBundle> bundle) {
                if (self)
                    self->StoreBundle(entry, std::move(bundle));
                else if (bundle)
                    bundle->Unload();
            };
            StartTask(LoadBundle(request->uri, std::move(store)));
        }
        if (std::ranges::find(bundles, entry) == bundles.end()) bundles.push_back(entry);
    }
    const auto bundlesReady = WithinLimit([&bundles] { return std::ranges::none_of(bundles, &BundleData::loading); });
    if (!bundlesReady()) co_await Wait::Until(bundlesReady);

    // This phase's own count: a late load of an earlier phase never reaches it.
    const auto pending = std::make_shared<int>(0);
    for (const auto& request : list) {
        if (request->type == AssetType::Sprite)
            StartAssetLoad<Sprite>(request, pending);
        else
            StartAssetLoad<AudioClip>(request, pending);
    }
    const auto assetsReady = WithinLimit([pending] { return *pending == 0; });
    if (!assetsReady()) co_await Wait::Until(assetsReady);

    if (callback) callback();
}

template <typename T>
void AssetManager::StartAssetLoad(const std::shared_ptr<AssetData>& request, const std::shared_ptr<int>& pending) {
    request->asset = std::weak_ptr<const T>();
    ++*pending;
    StartTask(LoadAsset<T>(FindBundle(request->uri), request->assetName,
                           [request, pending](std::shared_ptr<const T> asset) {
                               request->asset = std::weak_ptr<const T>(asset);
                               --*pending;
                           }));
}

Task AssetManager::LoadBundle(std::string bundleName, BundleCallback done) {
    const BundleManifest* manifest = GetAssetBundleManifest();
    const std::string* hash = manifest ? manifest->Hash(bundleName) : nullptr;
    // Nothing to request: reporting now spares the list load its time limit.
    if (!hash) {
        done(nullptr);
        co_return;
    }
    // Made before it is awaited, as g++ 12 destroys temporaries of a co_await
    // expression twice.
    Task request = requester_(manifest->Folder() / bundleName, *hash, std::move(done));
    co_await request;
}

template <typename T>
Task AssetManager::LoadAsset(std::shared_ptr<BundleData> entry, std::string assetName,
                             std::function<void(std::shared_ptr<const T>)> done) {
    const std::shared_ptr<AssetBundle> bundle = entry ? entry->bundle : nullptr;
    if (!bundle || !bundle->Contains(assetName)) {
        done(nullptr);
        co_return;
    }
    if (const auto found = LoadedAssets<T>(*entry).find(assetName); found != LoadedAssets<T>(*entry).end()) {
        done(found->second);
        co_return;
    }
    // Shared with the load, which must not write into this frame should it outlive it.
    const auto asset = std::make_shared<std::shared_ptr<const T>>();
    // Made before it is awaited (see LoadBundle).
    Task load = [&] {
        if constexpr (std::is_same_v<T, Sprite>)
            return AssetBundle::LoadImageAsync(bundle, assetName, [asset](std::optional<RgbaImage> image) {
                if (image) *asset = MakeSprite(*image);
            });
        else
            return AssetBundle::LoadAudioClipAsync(
                bundle, assetName, [asset](std::shared_ptr<const AudioClip> clip) { *asset = std::move(clip); });
    }();
    co_await load;
    // Unloaded meanwhile: the asset went with its bundle.
    if (entry->bundle != bundle || !*asset) {
        done(nullptr);
        co_return;
    }
    done(LoadedAssets<T>(*entry).try_emplace(assetName, *asset).first->second);
}

template Task AssetManager::LoadAsset<Sprite>(std::shared_ptr<BundleData>, std::string,
                                              std::function<void(std::shared_ptr<const Sprite>)>);
template Task AssetManager::LoadAsset<AudioClip>(std::shared_ptr<BundleData>, std::string,
                                                 std::function<void(std::shared_ptr<const AudioClip>)>);

std::shared_ptr<BundleData> AssetManager::FindBundle(std::string_view uri) const {
    const auto found = std::ranges::find(bundleList_, uri, &BundleData::uri);
    return found == bundleList_.end() ? nullptr : *found;
}

void AssetManager::StoreBundle(const std::shared_ptr<BundleData>& entry, std::shared_ptr<AssetBundle> bundle) {
    entry->loading = false;
    // Stored also after the time limit; unloaded at once when the list was emptied meanwhile.
    if (std::ranges::find(bundleList_, entry) != bundleList_.end())
        entry->bundle = std::move(bundle);
    else if (bundle)
        bundle->Unload();
}

void AssetManager::UnloadAllAssetBundles() {
    for (const TaskHandle& load : listLoads_) StopTask(load);
    listLoads_.clear();
    for (const auto& entry : bundleList_) entry->Unload();
    bundleList_.clear();
}

void AssetManager::UnloadManifestBundle() { manifest_.reset(); }

const BundleManifest* AssetManager::GetAssetBundleManifest() {
    if (!manifest_) manifest_ = BundleManifest::Load(ManifestResource);
    return manifest_ ? &*manifest_ : nullptr;
}

void AssetManager::OnDestroy() {
    UnloadManifestBundle();
    UnloadAllAssetBundles();
}

} // namespace tg
