#include "BinaryFixture.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace tg::e2e {
namespace {

namespace fs = std::filesystem;

// The drawn screens, pixel for pixel against the PNGs in tests/e2e/screens:
// a change to drawing that is meant to alter a picture rewrites them with
// TANGOCHO_WRITE_SCREENS=1 and says why in its commit.
struct Screens {
    std::string name;
    std::vector<std::string> args;
    std::string script; // "SHOT name" lines take a screenshot called name
};

const std::vector<Screens> Cases = {
    // The setup shows today's date, so its pictures are the settings run's, not references.
    {"main", {}, "tap Canvas/List/Content/Startup/Start\nwait 0.5\nSHOT main_first\nwait 4\nSHOT main_later\n"},
    {"small", {"--size", "600x800"}, "wait 4\nSHOT main_600x800\n"}, // past the setup of the case before
    {"text", {}, "load TextSample\nSHOT text_sample\n"},
    {"input", {}, "load InputSample\ntap Canvas/Button\nSHOT input_sample\n"},
    {"frame",
     {},
     "load FrameSample\nSHOT frame_sample\n"
     "tap Canvas/Pause\nframes 4\nSHOT frame_pause_opening\nwait 1\nSHOT frame_pause\n"
     "tap Canvas/PopupLayer/GamePausedPopup/Panel/Continue\nwait 1\nback\nframes 3\nSHOT frame_hint\n"
     "wait 3\ntap Canvas/Tour\nwait 1\nSHOT frame_tour\n"
     "tap Canvas/SampleTour/Step1/Panel/Next\nwait 1\nSHOT frame_tour_step2\n"
     "tap Canvas/SampleTour/Step2/Panel/Finish\nwait 1\ntap Canvas/Reload\nwait 2\nSHOT frame_reloaded\n"},
};

// Where a picture differs: the count of pixels and the first one.
std::string Difference(const Image& shot, const Image& reference) {
    if (shot.width != reference.width || shot.height != reference.height)
        return std::to_string(shot.width) + "x" + std::to_string(shot.height) + " instead of " +
               std::to_string(reference.width) + "x" + std::to_string(reference.height);
    std::size_t count = 0;
    std::string first;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const std::uint8_t *a = shot.At(x, y), *b = reference.At(x, y);
            if (std::equal(a, a + 4, b)) continue;
            if (count++ == 0)
                first = " (first at " + std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(a[0]) +
                        "," + std::to_string(a[1]) + "," + std::to_string(a[2]) + "," + std::to_string(a[3]) +
                        " instead of " + std::to_string(b[0]) + "," + std::to_string(b[1]) + "," +
                        std::to_string(b[2]) + "," + std::to_string(b[3]) + ")";
        }
    return count == 0 ? "" : std::to_string(count) + " pixels differ" + first;
}

using ScreensStay = BinaryFixture;

TEST_F(ScreensStay, EveryScreenMatchesItsReferencePixelForPixel) {
    const fs::path references = TANGOCHO_E2E_SCREENS;
    const bool write = std::getenv("TANGOCHO_WRITE_SCREENS") != nullptr;
    for (const Screens& screens : Cases) {
        SCOPED_TRACE(screens.name);
        std::string script, line;
        std::vector<std::string> shots;
        for (std::size_t at = 0; at < screens.script.size(); at = screens.script.find('\n', at) + 1) {
            line = screens.script.substr(at, screens.script.find('\n', at) - at);
            if (line.starts_with("SHOT ")) {
                shots.push_back(line.substr(5));
                line = "screenshot " + (dir / (shots.back() + ".png")).string();
            }
            script += line + "\n";
        }
        std::vector<std::string> args = screens.args;
        args.insert(args.end(), {"--script", Write(screens.name + ".txt", script).string()});
        const RunResult run = RunHeadless(args, {"TANGOCHO_TEST_SCENES=1"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        for (const std::string& shot : shots) {
            SCOPED_TRACE(shot);
            const fs::path made = dir / (shot + ".png"), reference = references / (shot + ".png");
            if (write) fs::copy_file(made, reference, fs::copy_options::overwrite_existing);
            EXPECT_EQ(Difference(LoadPng(made), LoadPng(reference)), "");
        }
    }
}

} // namespace
} // namespace tg::e2e
