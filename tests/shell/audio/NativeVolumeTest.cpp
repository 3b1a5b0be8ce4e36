#include "AudioFixture.h"

#include "platform/audio/MediaVolume.h"
#include "shell/audio/NativeVolume.h"

#include <gtest/gtest.h>

namespace tg::test {
namespace {

using NativeVolumeManager::NativeVolume;

using NativeVolumeTest = AudioFixture;

TEST_F(NativeVolumeTest, SetsTheWholeStepOfTheDevicesFifteenAndIgnoresFractionsOutOfRange) {
    NativeVolumeManager::INativeVolume& volume = NativeVolume::instance();
    EXPECT_EQ(&volume, &NativeVolume::instance());
    EXPECT_FLOAT_EQ(volume.GetVolume(), 1);

    volume.SetVolume(0.5f);
    EXPECT_EQ(MediaVolume::Step(), 7);
    EXPECT_FLOAT_EQ(volume.GetVolume(), 7.0f / 15);
    EXPECT_FLOAT_EQ(backend.MasterVolume(), 7.0f / 15) << "heard at once";

    for (const float outOfRange : {1.5f, -0.1f, NAN}) {
        volume.SetVolume(outOfRange);
        EXPECT_EQ(MediaVolume::Step(), 7) << outOfRange;
        EXPECT_FLOAT_EQ(backend.MasterVolume(), 7.0f / 15) << outOfRange;
    }
    volume.SetVolume(1);
    EXPECT_EQ(MediaVolume::Step(), 15);
    volume.SetVolume(0);
    EXPECT_EQ(MediaVolume::Step(), 0);
}

TEST_F(NativeVolumeTest, TheStoredVolumeIsTheNextDevicesMasterVolumeAndAnUnreadableOneIsMinusOne) {
    NativeVolume::instance().SetVolume(0.2f);
    NullAudioBackend next;
    AudioDevice::SetBackend(&next);
    EXPECT_FLOAT_EQ(next.MasterVolume(), 3.0f / 15);
    AudioDevice::SetBackend(&backend);

    WriteData(MediaVolume::FileName, "{");
    LogCapture log;
    EXPECT_EQ(NativeVolume::instance().GetVolume(), -1);
}

} // namespace
} // namespace tg::test
