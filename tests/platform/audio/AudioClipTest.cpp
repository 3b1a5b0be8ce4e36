#include "AudioTestFiles.h"

#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

namespace tg::test {
namespace {

std::shared_ptr<const AudioClip> LoadBytes(const std::vector<std::byte>& bytes) { return AudioClip::Load("clip", bytes); }

TEST(AudioClipTest, WavEncodingsDecodeToSixteenBits) {
    struct Case {
        const char* what;
        int frequency, channels, bits;
        std::vector<std::uint8_t> data;
        std::int64_t frames;
        std::int16_t first, last;
    };
    const Case cases[] = {
        {"16-bit mono", 8000, 1, 16, {0x34, 0x12, 0x00, 0x80}, 2, 0x1234, -32768},
        {"8-bit stereo, unsigned", 22050, 2, 8, {0xC0, 0x40, 0x80, 0xFF}, 2, 0x4000, 0x7F00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto clip = LoadBytes(WavBytes(c.frequency, c.channels, c.bits, c.data));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Frequency(), c.frequency);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->LengthSamples(), c.frames);
        EXPECT_DOUBLE_EQ(clip->LengthSeconds(), static_cast<double>(c.frames) / c.frequency);
        ASSERT_EQ(clip->Samples().size(), static_cast<std::size_t>(c.frames * c.channels));
        // SDL widens 8-bit samples through float, which may lose one step.
        EXPECT_NEAR(clip->Samples().front(), c.first, 1);
        EXPECT_NEAR(clip->Samples().back(), c.last, 1);
    }
}

TEST(AudioClipTest, FilesLoadWithTheirStemAsName) {
    const std::vector<std::int16_t> samples(2 * 4410, 1000);
    const TempFile wav("tone.wav", Wav16(44100, 2, samples));
    const TempFile ogg("tone.ogg", ToneOgg(22050, 2, 11025));

    const auto fromWav = AudioClip::Load(wav.path());
    ASSERT_NE(fromWav, nullptr);
    EXPECT_EQ(fromWav->Name(), wav.path().stem().string());
    EXPECT_DOUBLE_EQ(fromWav->LengthSeconds(), 0.1);

    const auto fromOgg = AudioClip::Load(ogg.path());
    ASSERT_NE(fromOgg, nullptr);
    EXPECT_EQ(fromOgg->Name(), ogg.path().stem().string());
    EXPECT_EQ(fromOgg->Frequency(), 22050);
    EXPECT_EQ(fromOgg->Channels(), 2);
    EXPECT_EQ(fromOgg->LengthSamples(), 11025);
    std::int16_t peak = 0;
    for (auto s : fromOgg->Samples()) peak = std::max<std::int16_t>(peak, s);
    EXPECT_GT(peak, 12000) << "the 0.5 amplitude tone decodes as sound, not silence";
}

// Open reads a plain WAV's headers only; its samples come from the file on
// first use, so a file spoilt in between shows what was decoded when.
TEST(AudioClipTest, OpenDecodesAPlainWavOnFirstUse) {
    struct Case {
        const char* what;
        std::vector<std::byte> bytes;
    };
    std::vector<std::byte> withList = WavBytes(22050, 2, 8, std::vector<std::uint8_t>{0xC0, 0x40, 0x80, 0xFF, 0x10});
    // An odd-sized chunk before the data is padded to an even length.
    const std::vector<std::byte> list{std::byte{'L'}, std::byte{'I'}, std::byte{'S'}, std::byte{'T'},
                                      std::byte{3},   std::byte{0},   std::byte{0},   std::byte{0},
                                      std::byte{1},   std::byte{2},   std::byte{3},   std::byte{0}};
    withList.insert(withList.begin() + 36, list.begin(), list.end());
    withList[4] = static_cast<std::byte>(std::to_integer<int>(withList[4]) + static_cast<int>(list.size()));
    const Case cases[] = {
        {"16-bit stereo", Wav16(8000, 2, std::vector<std::int16_t>{1, -2, 300, -400, 5000, -6000})},
        {"8-bit stereo after a chunk, half a frame left over", withList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto loaded = LoadBytes(c.bytes);
        ASSERT_NE(loaded, nullptr);
        const TempFile file("music.wav", c.bytes);
        const auto opened = AudioClip::Open(file.path());
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->Name(), file.path().stem().string());
        EXPECT_EQ(opened->Frequency(), loaded->Frequency());
        EXPECT_EQ(opened->Channels(), loaded->Channels());
        EXPECT_EQ(opened->LengthSamples(), loaded->LengthSamples());
        EXPECT_TRUE(std::ranges::equal(opened->Samples(), loaded->Samples()));
    }

    const TempFile file("music.wav", Wav16(8000, 1, std::vector<std::int16_t>(800, 1000)));
    const auto opened = AudioClip::Open(file.path());
    ASSERT_NE(opened, nullptr);
    std::ofstream(file.path(), std::ios::trunc) << "no longer a sound";
    LogCapture log;
    EXPECT_TRUE(std::ranges::all_of(opened->Samples(), [](std::int16_t s) { return s == 0; }));
    EXPECT_EQ(opened->Samples().size(), 800u) << "as long as measured";
    EXPECT_TRUE(log.Has(LogLevel::Error, "AudioClip:Samples() '" + opened->Name() + "' no longer decodes as measured"));

    // Anything else is decoded at once, faults included.
    const TempFile ogg("tone.ogg", ToneOgg(22050, 1, 2205));
    const auto tone = AudioClip::Open(ogg.path());
    ASSERT_NE(tone, nullptr);
    std::ofstream(ogg.path(), std::ios::trunc) << "gone";
    EXPECT_EQ(tone->LengthSamples(), 2205);
    EXPECT_TRUE(std::ranges::any_of(tone->Samples(), [](std::int16_t s) { return s != 0; }));
    LogCapture openLog;
    EXPECT_EQ(AudioClip::Open("/nonexistent/music.wav"), nullptr);
    EXPECT_TRUE(openLog.Has(LogLevel::Error, "AudioClip:Load() cannot read '/nonexistent/music.wav'"));
}

TEST(AudioClipTest, FailuresGiveNullAndAnError) {
    const auto wav = Wav16(8000, 1, std::vector<std::int16_t>(100, 1));
    const auto ogg = ToneOgg(8000, 1, 800);
    auto cut = [](std::vector<std::byte> bytes, std::size_t size) {
        bytes.resize(size);
        return bytes;
    };
    auto garbageAfter = [](std::vector<std::byte> bytes, std::size_t keep) {
        for (std::size_t i = keep; i < bytes.size(); ++i) bytes[i] = static_cast<std::byte>(i * 7);
        return bytes;
    };
    // A 321-byte file whose data chunk claims 4 GB, which SDL would allocate.
    auto claimingData = [](std::vector<std::byte> bytes, std::uint32_t size) {
        const std::string data = "data";
        auto at = std::search(bytes.begin(), bytes.end(), data.begin(), data.end(),
                              [](std::byte b, char c) { return b == std::byte(c); });
        for (int i = 0; i < 4; ++i) at[4 + i] = std::byte(size >> (8 * i));
        return bytes;
    };
    struct Case {
        const char* what;
        std::function<std::shared_ptr<const AudioClip>()> load;
        const char* message;
    };
    const Case cases[] = {
        {"missing file", [] { return AudioClip::Load("/nonexistent/voice.ogg"); },
         "AudioClip:Load() cannot read '/nonexistent/voice.ogg': Couldn't open"},
        {"no bytes", [] { return AudioClip::Load("empty", {}); }, "AudioClip:Load() 'empty': neither a WAV nor an OGG"},
        {"text", [] { return LoadBytes({std::byte{'h'}, std::byte{'i'}}); }, "AudioClip:Load() 'clip': neither"},
        {"WAV cut in its header", [&] { return LoadBytes(cut(wav, 30)); }, "AudioClip:Load() 'clip': "},
        {"WAV whose data chunk claims 4 GB", [&] { return LoadBytes(claimingData(wav, 0xfffffff0u)); },
         "AudioClip:Load() 'clip': the data chunk claims more bytes than the file holds"},
        {"WAV without a data chunk", [&] { return LoadBytes(cut(wav, 36)); }, "AudioClip:Load() 'clip': no data chunk"},
        {"WAV without samples", [] { return LoadBytes(WavBytes(8000, 1, 16, {})); }, "AudioClip:Load() 'clip': no samples"},
        {"OGG with corrupt headers", [&] { return LoadBytes(garbageAfter(ogg, 40)); },
         "AudioClip:Load() 'clip': not an OGG Vorbis stream"},
        {"samples with no channel", [] { return AudioClip::FromSamples("x", 8000, 0, {1}); },
         "AudioClip:FromSamples() 'x': unsupported channel count 0"},
        {"half a stereo frame", [] { return AudioClip::FromSamples("x", 8000, 2, {1, 2, 3}); },
         "AudioClip:FromSamples() 'x': samples do not fill"},
        {"no samples", [] { return AudioClip::FromSamples("x", 8000, 1, {}); }, "AudioClip:FromSamples() 'x': no samples"},
        {"no frequency", [] { return AudioClip::FromSamples("x", 0, 1, {1}); }, "AudioClip:FromSamples() 'x': invalid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        EXPECT_EQ(c.load(), nullptr);
        EXPECT_TRUE(log.Has(LogLevel::Error, c.message)) << (log.lines.empty() ? "" : log.lines.front().second);
    }
}

} // namespace
} // namespace tg::test
