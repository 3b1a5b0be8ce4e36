// Time from process start to the first drawn frame, bounded from above: each
// iteration runs `tangocho --headless --frames 1` (start, one frame, the
// quitting frame, exit) and the median of the repetitions is the figure.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

bool RunOnce(const std::string& dataDir) {
    std::vector<std::string> args{TANGOCHO_BINARY, "--headless", "--frames", "1", "--data-dir", dataDir};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    const std::string dataDir = (std::filesystem::temp_directory_path() / "tangocho-bench-startup").string();
    for (auto _ : state)
        if (!RunOnce(dataDir)) state.SkipWithError("tangocho --headless --frames 1 failed");
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_StartupToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

} // namespace
