#include "BinaryFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace tg::e2e {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

using CommandLine = BinaryFixture;

TEST_F(CommandLine, HeadlessRunWritesAScreenshotOfTheScreen) {
    const fs::path shot = dir / "shot.png";
    const RunResult run = RunHeadless({"--seconds", "2", "--screenshot", shot.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::is_directory(dataDir())); // made on the way

    const Image image = LoadPng(shot);
    EXPECT_EQ(image.width, 1080);
    EXPECT_EQ(image.height, 1920);
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < image.rgba.size() && colours.size() < 16; i += 4 * 97)
        colours.insert(image.rgba[i] << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2]);
    EXPECT_GE(colours.size(), 3u) << "the frame is (nearly) one colour";
}

TEST_F(CommandLine, SizeSetsTheScreen) {
    const fs::path shot = dir / "shot.png";
    ASSERT_EQ(RunHeadless({"--frames", "2", "--size", "600x800", "--screenshot", shot.string()}).exitCode, 0);
    const Image image = LoadPng(shot);
    EXPECT_EQ(image.width, 600);
    EXPECT_EQ(image.height, 800);
}

TEST_F(CommandLine, WindowedRunOnARequestedOffscreenDriver) {
    const fs::path shot = dir / "shot.png";
    const RunResult run = Run({"--frames", "3", "--data-dir", dataDir().string(), "--screenshot", shot.string()},
                              {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Image image = LoadPng(shot);
    EXPECT_EQ(image.width, 540);
    EXPECT_EQ(image.height, 960);
}

TEST_F(CommandLine, HelpAndBadOptions) {
    const RunResult help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, StartsWith("usage: tangocho"));

    for (const std::vector<std::string>& args : {std::vector<std::string>{"--bogus"}, {"--size", "big"}, {"--frames"}}) {
        SCOPED_TRACE(args.front());
        const RunResult run = Run(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_THAT(run.err, StartsWith("tangocho: "));
        EXPECT_THAT(run.err, HasSubstr("usage: tangocho"));
    }
}

TEST_F(CommandLine, ConfigurationErrorsNameTheFile) {
    const std::string absent = (dir / "absent.json").string();
    RunResult run = RunHeadless({"--frames", "1", "--config", absent});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "tangocho: cannot read config file '" + absent + "': No such file or directory\n");

    const std::string malformed = Write("malformed.json", "{ \"keys\": ").string();
    run = RunHeadless({"--frames", "1", "--config", malformed});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("cannot read config file '" + malformed + "': malformed JSON"));

    // The variable stands in for --config.
    run = RunHeadless({"--frames", "1"}, {"TANGOCHO_CONFIG=" + absent});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("'" + absent + "'"));
}

TEST_F(CommandLine, AnUnusableDataFolderIsAnError) {
    const std::string file = Write("file", "x").string();
    const RunResult run = Run({"--headless", "--frames", "1", "--data-dir", file + "/data"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, StartsWith("tangocho: cannot use data folder '" + file + "/data'"));
}

TEST_F(CommandLine, AScreenshotThatCannotBeWrittenIsAnError) {
    const std::string shot = (dir / "missing" / "shot.png").string();
    const RunResult run = RunHeadless({"--frames", "1", "--screenshot", shot});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("tangocho: cannot write the screenshot '" + shot + "'"));
}

TEST_F(CommandLine, WithoutADisplayItPointsToHeadless) {
    const RunResult run = Run({"--frames", "1", "--data-dir", dataDir().string()},
                              {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("tangocho: no display available ("));
    EXPECT_THAT(run.err, HasSubstr("run with --headless"));
}

} // namespace
} // namespace tg::e2e
