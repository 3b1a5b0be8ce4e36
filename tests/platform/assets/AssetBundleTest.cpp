#include "platform/assets/AssetBundle.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "tests/platform/assets/BundleTestFiles.h"
#include "tests/platform/core/LogCapture.h"
#include "tests/platform/core/TempPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>

using namespace tg;
using namespace tg::test;

namespace {

struct Loader : Component {};

bool HasLine(const LogCapture& log, std::string_view part) {
    return std::ranges::any_of(log.lines,
                               [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

class AssetBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = TempPath("bundle");
        std::filesystem::remove_all(folder_);
        file_ = folder_ / "cards" / "1.bundle";
        // Two pixels: opaque red, then half-transparent blue.
        WriteZip(file_, {{"apple.png", PngBytes(2, 1, {0xff0000ff, 0x0000ff80})},
                         {"apple.wav", WavBytes(800)},
                         {"broken.png", Bytes(10, std::byte{7})}});
        Engine::Get().Reset();
    }
    void TearDown() override {
        Engine::Get().Reset();
        std::filesystem::remove_all(folder_);
    }
    std::shared_ptr<AssetBundle> OpenBundle() { return AssetBundle::Open("cards/1.bundle", ReadBytes(file_)); }
    Loader& MakeOwner() {
        return SceneObject::CreateRoot(SceneManager::Get().ActiveScene(), "Owner").AddComponent<Loader>();
    }
    static void Frame() { Engine::Get().RunFrame(1.0 / 60); }

    std::filesystem::path folder_;
    std::filesystem::path file_;
};

TEST_F(AssetBundleTest, HoldsNamedPicturesAndClips) {
    const auto bundle = OpenBundle();
    ASSERT_TRUE(bundle);
    for (const auto& [name, held] : std::vector<std::pair<std::string, bool>>{
             {"apple", true}, {"broken", true}, {"pear", false}, {"apple.png", false}, {"Apple", false}, {"", false}})
        EXPECT_EQ(bundle->Contains(name), held) << name;

    const auto image = bundle->LoadImage("apple");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 1);
    EXPECT_EQ(image->pixels, (std::vector<std::uint8_t>{0xff, 0, 0, 0xff, 0, 0, 0xff, 0x80}));

    const auto clip = bundle->LoadAudioClip("apple");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "apple");
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_EQ(clip->LengthSamples(), 800);

    // Each kind is found by its own entry only.
    EXPECT_FALSE(bundle->LoadImage("pear"));
    EXPECT_FALSE(bundle->LoadAudioClip("broken"));
    LogCapture log;
    EXPECT_FALSE(bundle->LoadImage("broken"));
    EXPECT_TRUE(HasLine(log, "AssetBundle:LoadImage() cannot decode 'broken.png' in 'cards/1.bundle'"));

    bundle->Unload();
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_FALSE(bundle->Contains("apple"));
    EXPECT_FALSE(bundle->LoadImage("apple"));
    EXPECT_FALSE(bundle->LoadAudioClip("apple"));
}

// What an entry or a picture claims about its size is checked before anything
// is allocated for it, and a picture must be a PNG whatever the decoder would take.
TEST_F(AssetBundleTest, EntriesAndPicturesThatOverstateOrMisnameAreRefused) {
    Bytes huge = PngBytes(2, 1, {0xff0000ff, 0x0000ff80});
    for (std::size_t at : {16, 20}) huge[at] = std::byte{0x7f}; // width and height near 2^31
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)";
    Bytes svgBytes(svg.size());
    std::memcpy(svgBytes.data(), svg.data(), svg.size());
    WriteZip(file_, {{"apple.png", PngBytes(2, 1, {0xff0000ff, 0x0000ff80})},
                     {"huge.png", huge},
                     {"drawing.png", svgBytes}});
    Bytes archive = ReadBytes(file_);
    // The central directory's record of "apple.png" now claims 3.75 GB.
    const std::string central = "PK\x01\x02";
    const auto record = std::search(archive.begin(), archive.end(), central.begin(), central.end(),
                                    [](std::byte b, char c) { return b == std::byte(c); });
    ASSERT_NE(record, archive.end());
    for (int i = 0; i < 4; ++i) record[24 + i] = std::byte{i == 3 ? std::uint8_t{0xf0} : std::uint8_t{0}};

    const auto bundle = AssetBundle::Open("cards/1.bundle", archive);
    ASSERT_TRUE(bundle);
    const struct { const char* name; const char* line; } cases[] = {
        {"apple", "AssetBundle:LoadImage() cannot read 'apple.png' in 'cards/1.bundle': it claims 4026531840 bytes"},
        {"huge", "AssetBundle:LoadImage() cannot decode 'huge.png' in 'cards/1.bundle': a picture of 2130706434 x "
                 "2130706433 pixels"},
        {"drawing", "AssetBundle:LoadImage() cannot decode 'drawing.png' in 'cards/1.bundle': not a PNG picture"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_FALSE(bundle->LoadImage(c.name)) << c.name;
        EXPECT_EQ(log.lines, std::vector<std::string>{c.line});
    }
}

TEST_F(AssetBundleTest, RefusesWhatIsNotABundle) {
    LogCapture log;
    EXPECT_FALSE(AssetBundle::Open("empty", {}));
    EXPECT_FALSE(AssetBundle::Open("text", Bytes(64, std::byte{'x'})));
    EXPECT_TRUE(HasLine(log, "AssetBundle:Open() 'empty' is empty"));
    EXPECT_TRUE(HasLine(log, "AssetBundle:Open() 'text' is not a bundle"));
}

TEST_F(AssetBundleTest, LoadsAFileOnlyWhenItMatchesItsHash) {
    const std::string hash = Md5Of(file_);
    std::string upper = hash;
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    EXPECT_TRUE(AssetBundle::LoadFromFile(file_, hash));
    EXPECT_TRUE(AssetBundle::LoadFromFile(file_, upper));

    LogCapture log;
    EXPECT_FALSE(AssetBundle::LoadFromFile(file_, std::string(32, '0')));
    EXPECT_TRUE(HasLine(log, "AssetBundle:LoadFromFile() '" + file_.string() + "' has hash " + hash +
                                 " instead of 00000000000000000000000000000000"));
    EXPECT_FALSE(AssetBundle::LoadFromFile(folder_ / "missing.bundle", hash));
    EXPECT_TRUE(HasLine(log, "AssetBundle:LoadFromFile() cannot read '" + (folder_ / "missing.bundle").string() + "'"));

    // A file checked once is checked again after a change, even of the same size.
    Bytes changed = ReadBytes(file_);
    changed.back() ^= std::byte{1};
    std::ofstream(file_, std::ios::binary).write(reinterpret_cast<const char*>(changed.data()),
                                                 static_cast<std::streamsize>(changed.size()));
    std::filesystem::last_write_time(file_, std::filesystem::last_write_time(file_) + std::chrono::seconds(1));
    EXPECT_FALSE(AssetBundle::LoadFromFile(file_, hash));
}

TEST_F(AssetBundleTest, AsynchronousLoadsDeliverOnTheNextFrame) {
    Loader& owner = MakeOwner();
    std::shared_ptr<AssetBundle> bundle;
    bool bundleDelivered = false;
    owner.StartTask(AssetBundle::LoadFromFileAsync(file_, Md5Of(file_), [&](std::shared_ptr<AssetBundle> b) {
        bundle = std::move(b);
        bundleDelivered = true;
    }));
    EXPECT_FALSE(bundleDelivered);
    // Read on a worker, and delivered on the next frame however quickly it
    // comes, so that runs on the fixed step meet the same frames each time.
    Frame();
    ASSERT_TRUE(bundleDelivered);
    ASSERT_TRUE(bundle);

    std::optional<RgbaImage> image;
    std::shared_ptr<const AudioClip> clip;
    owner.StartTask(AssetBundle::LoadImageAsync(bundle, "apple", [&](auto loaded) { image = std::move(loaded); }));
    owner.StartTask(AssetBundle::LoadAudioClipAsync(bundle, "apple", [&](auto loaded) { clip = loaded; }));
    EXPECT_FALSE(image);
    EXPECT_FALSE(clip);
    Frame();
    EXPECT_TRUE(image);
    EXPECT_TRUE(clip);
}

TEST_F(AssetBundleTest, AsynchronousLoadsOfADestroyedOwnerNeverDeliver) {
    Loader& owner = MakeOwner();
    bool delivered = false;
    owner.StartTask(AssetBundle::LoadFromFileAsync(file_, Md5Of(file_), [&](auto) { delivered = true; }));
    owner.StartTask(AssetBundle::LoadImageAsync(OpenBundle(), "apple", [&](auto) { delivered = true; }));
    Destroy(owner.Owner());
    Engine::Get().FlushDestroyed();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(delivered);
}

} // namespace
