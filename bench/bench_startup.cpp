// Time from process start to the first presented frame, beside its floor: a
// one-frame SDL and SDL_ttf program that finds the same fonts and draws the
// same texts (startup_floor). tangocho runs headless with a script whose first
// step, run once the first frame is presented, writes a screenshot into a FIFO;
// the floor opens the same FIFO once its frame is drawn. The clock stops when
// the FIFO is opened for writing, before the picture is encoded. Each figure
// is the median of its repetitions.
//
// Two starts are timed: a new learner's (its first frame is the setup) and a
// returning learner's (the home, with the dictionary's content sync sent to a
// loopback stand-in of the service and still running).
#include "tests/peer/TestPeer.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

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

// Starts the program with its output thrown away; 0 when it cannot start.
pid_t Start(std::vector<std::string> args) {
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
    return error == 0 ? pid : 0;
}

bool ExitedWell(pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Seconds until the program opens the FIFO; negative when it fails.
double UntilReady(const std::vector<std::string>& args) {
    const fs::path fifo = Folder / "ready";
    fs::remove(fifo);
    if (::mkfifo(fifo.c_str(), 0600) != 0) return -1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = Start(args);
    if (pid == 0) return -1;
    const int reader = ::open(fifo.c_str(), O_RDONLY); // returns once the writer opens
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char buffer[65536];
    while (reader >= 0 && ::read(reader, buffer, sizeof buffer) > 0) {
    }
    if (reader >= 0) ::close(reader);
    return ExitedWell(pid) ? seconds : -1;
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

fs::path WriteFile(const std::string& name, const std::string& text) {
    fs::create_directories(Folder);
    std::ofstream(Folder / name) << text;
    return Folder / name;
}

std::vector<std::string> Tangocho(const fs::path& dataDir, const fs::path& config, const std::string& script) {
    return {TANGOCHO_BINARY, "--headless", "--data-dir", dataDir.string(), "--config", config.string(),
            "--script", script};
}

std::string FirstFrameScript() {
    return WriteFile("first-frame.txt", "screenshot " + (Folder / "ready").string() + "\nquit\n").string();
}

// The deployment's configuration pointed at the stand-in; it answers every
// sync with "same version as yours", so each start does the same work.
fs::path ConfigFor(tg::test::TestPeer& peer) {
    peer.Script(tg::test::TestPeer::ContentPath, {.body = "1.0.0::"});
    nlohmann::json config = nlohmann::json::parse(std::ifstream(DEPLOYMENT_CONFIG));
    config["service"]["baseUrl"] = peer.BaseUrl();
    return WriteFile("tangocho.json", config.dump());
}

void BM_StartupToSetup(benchmark::State& state) {
    tg::test::TestPeer peer;
    const fs::path data = Folder / "new-learner";
    fs::remove_all(data);
    Measure(state, Tangocho(data, ConfigFor(peer), FirstFrameScript()));
}

// The learner gets past the setup and the home's first tour once, as a
// returning learner has; every timed start then opens on the home.
void BM_StartupToHome(benchmark::State& state) {
    tg::test::TestPeer peer;
    const fs::path config = ConfigFor(peer), data = Folder / "returning-learner";
    fs::remove_all(data);
    const fs::path setup = WriteFile("setup.txt", "tap Canvas/List/Content/Startup/Start\nwait 1\nexpect scene Main\n"
                                                  "tap Canvas/PopupLayer/basic/Step0/Panel/Skip\nwait 1\nquit\n");
    const pid_t pid = Start(Tangocho(data, config, setup.string()));
    if (pid == 0 || !ExitedWell(pid)) {
        state.SkipWithError("the returning learner's setup run failed");
        return;
    }
    Measure(state, Tangocho(data, config, FirstFrameScript()));
}

void BM_StartupFloor(benchmark::State& state) { Measure(state, {STARTUP_FLOOR_BINARY, (Folder / "ready").string()}); }

BENCHMARK(BM_StartupToSetup)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_StartupToHome)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_StartupFloor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true);

} // namespace
