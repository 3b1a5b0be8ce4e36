#pragma once

// What the screen benchmarks share: a data folder of their own beside the
// generated content, and the time of frames.
#include "HeadlessUi.h"

#include "platform/assets/Resources.h"
#include "platform/core/Build.h"
#include "platform/core/DataFolder.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>

namespace tg::bench {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// The temporary folder "tangocho-bench-NAME" as the data folder, with the
// generated content in reach; removed at the end.
class BenchDataFolder {
public:
    explicit BenchDataFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / ("tangocho-bench-" + name)) {
        std::filesystem::create_directories(path_);
        DataFolder::SetPath(path_);
        Resources::AddRoot(tg::Build::GeneratedDir());
    }
    ~BenchDataFolder() { std::filesystem::remove_all(path_); }
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;

private:
    std::filesystem::path path_;
};

// Frames, one at least, until `done` holds or `limit` ran: how many, and the
// longest in ms.
template <typename Done>
std::pair<int, double> FramesUntil(Done done, int limit) {
    int frames = 0;
    double longest = 0;
    do {
        const auto start = Clock::now();
        HeadlessUi::Frame();
        longest = std::max(longest, Milliseconds(start));
        ++frames;
    } while (!done() && frames < limit);
    return {frames, longest};
}

} // namespace tg::bench
