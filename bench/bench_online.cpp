// The account client's costs on the main thread: one frame's poll of eight
// transfers in flight, a whole registration over loopback TLS (handshake
// included), and the cloud archive of a profile with 5,000 word records packed,
// and unpacked and applied. Targets: poll under 50 µs, register under 50 ms,
// pack under 40 ms, unpack and apply under 40 ms.
#include "data/Profile.h"
#include "data/SaveManager.h"
#include "online/account/AccountService.h"
#include "platform/assets/Resources.h"
#include "platform/core/Build.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/engine/Object.h"
#include "platform/net/HttpClient.h"
#include "tests/peer/AccountDesk.h"
#include "tests/peer/TestPeer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using namespace tg;
namespace fs = std::filesystem;

// Measures network calls against a scripted TestPeer, and archive work against the global Profile.
// Each benchmark goes through Shared(), whose single Setup points the data folder at a temporary
// directory, sets the keys and fills the profile before the timing starts. The poll benchmark
// drives a client of its own, while registration is completed by polling HttpClient::Get(). The
// archive benchmarks use no peer and depend only on what Setup prepared.
constexpr int wordCount = 5000;

struct Owner : Object {};

struct Setup {
    fs::path folder;
    Owner owner;

    Setup() {
        // mkdtemp overwrites the X's in place, so the pattern has to be a writable array, not a
        // pointer to a literal.
        char pattern[] = "/tmp/tangocho-bench-online-XXXXXX";
        folder = ::mkdtemp(pattern);
        DataFolder::SetPath(folder);
        Resources::SetRoot(fs::path(__FILE__).parent_path().parent_path() / "content");
        Build::SetDebug(false);
        SaveManager::SetKeys("bench-save-key-0123456789abcdefg", std::string(64, 'k'));
        Log::SetSink([](LogLevel, std::string_view) {});
        Profile& profile = Profile::instance();
        const std::int64_t now = Profile::UnixTimestamp();
        for (int i = 0; i < wordCount; ++i) {
            const int lesson = 1 + i / 10;
            // Ten words to a lesson keep the ids distinct: i = 0 gives 1_1 and i = 4999 gives
            // 500_10. By i % 3 the first two lists get 1,667 records each and the third 1,666.
            profile.wordProgress.list[i % 3].wordList.push_back({.id = std::to_string(lesson) + "_" + std::to_string(i % 10 + 1),
                                                                 .reviewStep = i % 8,
                                                                 .reviewTime = now - i * 60,
                                                                 .correct = i % 13,
                                                                 .history = {1, 0, 1, 1, 0},
                                                                 .uTimestamp = now - i});
        }
    }
    ~Setup() { fs::remove_all(folder); }
};

Setup& Shared() {
    // Built once, however often the library re-enters a benchmark to settle its iteration count; a
    // second Setup would append another 5,000 records to the same global profile.
    static Setup setup;
    return setup;
}

void BM_PollEightTransfers(benchmark::State& state) {
    Setup& setup = Shared();
    test::TestPeer peer;
    peer.Script("/stall", {.shape = test::TestPeer::Shape::Stall});
    HttpClient client;
    for (int i = 0; i < 8; ++i) client.PostForm(peer.BaseUrl() + "/stall", {{"op", "x"}}, Ref<Object>(setup.owner), {});
    for (int i = 0; i < 50; ++i) client.Poll(); // connected and waiting
    for (auto _ : state) client.Poll();
    client.CancelAll();
}
BENCHMARK(BM_PollEightTransfers)->Unit(benchmark::kMicrosecond);

void BM_RegisterOverTls(benchmark::State& state) {
    Setup& setup = Shared();
    test::TestPeer peer(test::TestPeer::Tls::Trusted);
    test::AccountDesk desk(peer, std::string(64, 'k'));
    HttpClient::Get().Configure({.caFile = test::TestPeer::Authority()});
    AccountService::SetServiceUrl(peer.BaseUrl());
    int registered = 0;
    for (auto _ : state) {
        // The peer answers 200 requests at most.
        if (peer.Requests().size() >= test::TestPeer::MaxRequests - 1) {
            state.SkipWithError("more rounds than the peer answers");
            break;
        }
        // Empty again in each round, so the wait below ends only on this round's callback. The
        // callback writes through a reference to this local, which therefore has to outlive the
        // polling.
        std::optional<RegisterResult> result;
        AccountService::Register(Ref<Object>(setup.owner), [&](const RegisterResult& r) { result = r; });
        while (!result) HttpClient::Get().Poll();
        registered += result->status == RegisterResult::ResultType::OkRegistered;
    }
    if (registered != static_cast<int>(state.iterations())) state.SkipWithError("a registration failed");
}
// A fixed count keeps the library from choosing its own, which could run past the number of
// requests the peer answers.
BENCHMARK(BM_RegisterOverTls)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_PackArchive(benchmark::State& state) {
    Shared();
    std::size_t bytes = 0;
    for (auto _ : state) bytes = AccountService::PackSaveFiles().size();
    state.counters["archive_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PackArchive)->Unit(benchmark::kMillisecond);

void BM_UnpackAndApplyArchive(benchmark::State& state) {
    Shared();
    // Packed once before the loop, so only unpacking and applying are timed.
    const ZipArchiver::Bytes archive = AccountService::PackSaveFiles();
    for (auto _ : state)
        if (!AccountService::ApplySaveFiles(archive)) state.SkipWithError("the archive did not apply");
    // The first list holds i = 0, 3, ... 4998, which is 5000 / 3 + 1 = 1,667 records. An apply
    // that appended instead of replacing would fail here too.
    if (Profile::instance().wordProgress.list[0].wordList.size() != wordCount / 3 + 1)
        state.SkipWithError("the apply lost records");
}
BENCHMARK(BM_UnpackAndApplyArchive)->Unit(benchmark::kMillisecond);

} // namespace
