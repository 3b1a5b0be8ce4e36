#include "AudioTestFiles.h"

#include "platform/audio/MediaVolume.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/DataFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

namespace tg::test {
namespace {

class MediaVolumeTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = DataFolder::Path();
        DataFolder::SetPath(folder_);
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        DataFolder::SetPath(previous_);
    }
    void Write(const std::string& text) {
        std::filesystem::create_directories(folder_);
        std::ofstream(DataFolder::File(MediaVolume::FileName)) << text;
    }

    NullAudioBackend backend;

private:
    // Per process: CTest runs the tests of this file side by side.
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("tg-media-volume-test-" + std::to_string(getpid()));
    std::filesystem::path previous_;
};

TEST_F(MediaVolumeTest, FullUntilSetThenKeptClampedInTheDataFolder) {
    EXPECT_EQ(MediaVolume::Step(), MediaVolume::MaxStep);

    ASSERT_TRUE(MediaVolume::SetStep(7));
    EXPECT_EQ(MediaVolume::Step(), 7);
    MediaVolume::Apply(backend);
    EXPECT_FLOAT_EQ(backend.MasterVolume(), 7.0f / 15);

    MediaVolume::SetStep(99);
    EXPECT_EQ(MediaVolume::Step(), 15);
    MediaVolume::SetStep(-3);
    EXPECT_EQ(MediaVolume::Step(), 0);
}

TEST_F(MediaVolumeTest, AFileWithoutAStepInRangeCannotBeReadAndLeavesTheDeviceAlone) {
    backend.SetMasterVolume(0.5f);
    for (const char* text : {"not json", R"({"step": 16})", R"({"step": "loud"})", "{}"}) {
        Write(text);
        LogCapture log;
        EXPECT_EQ(MediaVolume::Step(), std::nullopt) << text;
        MediaVolume::Apply(backend);
        EXPECT_FLOAT_EQ(backend.MasterVolume(), 0.5f) << text;
        EXPECT_TRUE(log.Has(LogLevel::Warning, "MediaVolume:Step()")) << text;
    }
}

} // namespace
} // namespace tg::test
