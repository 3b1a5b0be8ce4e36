// Time from process start to the first presented frame, beside its floor: a
// one-frame SDL and SDL_ttf program that finds the same fonts and draws the
// same texts (startup_floor). tangocho runs headless with a script whose first
// step, run once the first frame is presented, writes a screenshot into a FIFO;
// the floor opens the same FIFO once its frame is drawn. The clock stops when
// the FIFO is opened for writing. Each figure is the median of its repetitions.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path Folder = fs::temp_directory_path() / "tangocho-bench-startup";

// Seconds until the program opens the FIFO; negative when it fails.
double UntilReady(std::vector<std::string> args) {
    const fs::path fifo = Folder / "ready";
    fs::remove(fifo);
    if (::mkfifo(fifo.c_str(), 0600) != 0) return -1;
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return -1;
    const int reader = ::open(fifo.c_str(), O_RDONLY); // returns once the writer opens
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char buffer[65536];
    while (reader >= 0 && ::read(reader, buffer, sizeof buffer) > 0) {
    }
    if (reader >= 0) ::close(reader);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

void Measure(benchmark::State& state, const std::vector<std::string>& args) {
    fs::create_directories(Folder);
    for (auto _ : state) {
        const double seconds = UntilReady(args);
        if (seconds < 0) {
            state.SkipWithError((args[0] + " failed").c_str());
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    fs::create_directories(Folder);
    const fs::path script = Folder / "first-frame.txt";
    std::ofstream(script) << "screenshot " << (Folder / "ready").string() << "\nquit\n";
    Measure(state, {TANGOCHO_BINARY, "--headless", "--data-dir", (Folder / "data").string(), "--script", script.string()});
}

void BM_StartupFloor(benchmark::State& state) { Measure(state, {STARTUP_FLOOR_BINARY, (Folder / "ready").string()}); }

BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_StartupFloor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true);

} // namespace
