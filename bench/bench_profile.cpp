// Saving and loading a well-used profile: 5,000 word records over the three
// skills and every list filled, as a release build stores it (JSON, AES, Base64,
// a flushed temporary file renamed into place). Each is paired with its floor:
// the least a program can do for the same file (read, Base64, AES and a
// simdjson parse; AES, Base64, write, fsync and rename of the same JSON).
// Targets: load within 1.5 times its floor, save within 1.3 times.
#include "data/Profile.h"
#include "data/SaveManager.h"
#include "platform/assets/Resources.h"
#include "platform/core/Build.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <simdjson.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace tg;
namespace fs = std::filesystem;

// Pairs Profile::Save and Profile::Load with hand-written floors that do the same file work with
// bare system, OpenSSL and simdjson calls. The first profile() call fills one profile and saves
// it, which creates the profile.crypt that both load benchmarks read. The floors share the Aes
// helper and its key, which has to match the key Setup gives SaveManager. The save floor writes
// under names of its own and so leaves profile.crypt alone.
constexpr int wordCount = 5000;

void Fill(Profile& profile) {
    const std::int64_t now = Profile::UnixTimestamp();
    for (int i = 0; i < wordCount; ++i) {
        const int lesson = 1 + i / 10;
        WordProgress word{.id = std::to_string(lesson) + "_" + std::to_string(i % 10 + 1),
                          .isFavorite = i % 7 == 0,
                          .isMistake = i % 5 == 0,
                          .reviewStep = i % 8,
                          .reviewTime = now - i * 60,
                          .counter = i % 5 - 2,
                          .correct = i % 13,
                          .wrong = i % 4,
                          .history = {1, 0, 1, 1, 0},
                          .uTimestamp = now - i};
        profile.wordProgress.list[i % 3].wordList.push_back(std::move(word));
    }
    for (auto& skill : profile.lessonProgress.list)
        for (int id = 1; id <= 200; ++id) skill.lessonList.push_back({id, id % 101, id % 9, now - id});
    // Quarter steps from 0.25 to 5 are exact in binary floating point.
    for (auto& skill : profile.examFailStats.list)
        for (int level = 1; level <= 20; ++level) skill.examList.push_back({level, level * 0.25f});
    for (auto& skill : profile.ignoreWord.list)
        for (int i = 1; i <= 50; ++i) skill.wordIdList.push_back(std::to_string(i) + "_1");
    for (int i = 0; i < 40; ++i) {
        profile.tutorialData.list.push_back({"tutorial_" + std::to_string(i), true, 639'000'000'000'000'000 + i});
        profile.expPoints.list.push_back({Profile::SkillType::Write, i, "2026-01-01", 1000 + i});
    }
    // The suffixes differ, so no id appears in two of the three histories.
    for (int i = 0; i < 300; ++i) {
        profile.favoriteWordsHistory.push_back(std::to_string(i) + "_2");
        profile.randomWordsHistory.push_back(std::to_string(i) + "_3");
        profile.trueFalseWordsHistory.push_back(std::to_string(i) + "_4");
    }
    const std::string alphabet(4000, 'a');
    profile.alphabetProgressLearn = profile.alphabetProgressListen = alphabet;
    profile.alphabetLessonStarsLearn = profile.alphabetLessonStarsListen = alphabet;
}

// One profile for both benchmarks, in a data folder of its own.
struct Setup {
    fs::path folder;

    Setup() {
        char pattern[] = "/tmp/tangocho-bench-profile-XXXXXX";
        folder = ::mkdtemp(pattern);
        DataFolder::SetPath(folder);
        Resources::SetRoot(fs::path(__FILE__).parent_path().parent_path() / "content");
        // Has to come before the first Save: the load floor decodes profile.crypt as Base64 over
        // AES, the form a release build writes.
        Build::SetDebug(false);
        // The same 32 characters as in FloorKey. If the two differ, the load floor decrypts to
        // noise and its parse fails.
        SaveManager::SetKeys("bench-save-key-0123456789abcdefg", "");
        Log::SetSink([](LogLevel, std::string_view) {});
    }
    ~Setup() { fs::remove_all(folder); }

    Profile& profile() {
        static Profile profile;
        // Fills first and saves second, once, so the file already exists when a load benchmark
        // runs on its own under a filter.
        static const bool filled = (Fill(profile), profile.Save(), true);
        (void)filled;
        return profile;
    }
};

Setup& Shared() {
    static Setup setup;
    return setup;
}

void BM_ProfileSave(benchmark::State& state) {
    Profile& profile = Shared().profile();
    for (auto _ : state) profile.Save();
    // Size on disk, after encryption and Base64, not the length of the JSON.
    state.counters["bytes"] = static_cast<double>(fs::file_size(DataFolder::File("profile.crypt")));
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMillisecond);

void BM_ProfileLoad(benchmark::State& state) {
    Profile& profile = Shared().profile();
    for (auto _ : state) profile.Load();
    // 5000 / 3 + 1 = 1,667 records belong in the first list. The same object is loaded again and
    // again, so a load that appended would be caught as well as one that dropped records.
    if (profile.wordProgress.list[0].wordList.size() != wordCount / 3 + 1) state.SkipWithError("load lost records");
}
BENCHMARK(BM_ProfileLoad)->Unit(benchmark::kMillisecond);

// AES-256 reads exactly 32 bytes from this pointer, which is the length of the literal without its
// terminator.
const unsigned char* FloorKey() { return reinterpret_cast<const unsigned char*>("bench-save-key-0123456789abcdefg"); }

// Works in both directions: the flag selects encryption or decryption, and ECB takes no
// initialisation vector, hence the null argument.
std::string Aes(const std::string& in, bool encrypt) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(context, EVP_aes_256_ecb(), nullptr, FloorKey(), nullptr, encrypt);
    // Padding adds 1 to 16 bytes. For 20 bytes in, the update writes 16 and the final call 16
    // more, so 32 of the 36 reserved bytes remain after the resize.
    std::string out(in.size() + 16, '\0');
    int n = 0, last = 0;
    auto* to = reinterpret_cast<unsigned char*>(out.data());
    EVP_CipherUpdate(context, to, &n, reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size()));
    EVP_CipherFinal_ex(context, to + n, &last);
    EVP_CIPHER_CTX_free(context);
    out.resize(static_cast<std::size_t>(n + last));
    return out;
}

void BM_ProfileLoadFloor(benchmark::State& state) {
    Shared().profile();
    const fs::path file = DataFolder::File("profile.crypt");
    // Kept outside the loop so its buffers are reused. The parsed root points into the parser and
    // is valid only until the next parse.
    simdjson::dom::parser parser;
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_RDONLY);
        std::string text(static_cast<std::size_t>(fs::file_size(file)), '\0');
        const ssize_t read = ::read(fd, text.data(), text.size());
        ::close(fd);
        std::string cipher(text.size() / 4 * 3, '\0');
        const int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(cipher.data()),
                                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(read));
        // EVP_DecodeBlock counts the bytes that '=' stands for. A 32-byte cipher is 44 characters
        // and decodes to 33 bytes; rounding down to whole blocks gives 32 again. The excess is at
        // most 2 bytes, so no real block is lost.
        cipher.resize(static_cast<std::size_t>(decoded) / 16 * 16); // the padding's zero bytes
        const std::string json = Aes(cipher, false);
        simdjson::dom::element root;
        if (parser.parse(json).get(root) != simdjson::SUCCESS) state.SkipWithError("the floor cannot parse the file");
        benchmark::DoNotOptimize(root);
    }
}
BENCHMARK(BM_ProfileLoadFloor)->Unit(benchmark::kMillisecond);

void BM_ProfileSaveFloor(benchmark::State& state) {
    // Serialised before the loop, so the floor leaves out the cost of producing the JSON.
    const std::string json = Json::Write(Shared().profile().SaveDataTo(), false);
    const fs::path file = DataFolder::File("floor.crypt"), temp = DataFolder::File("floor.crypt.tmp");
    for (auto _ : state) {
        const std::string cipher = Aes(json, true);
        // Four characters for every three bytes or part of them, plus the terminator
        // EVP_EncodeBlock writes: 32 bytes need 44 + 1. The returned length excludes the
        // terminator, so it never reaches the file.
        std::string text((cipher.size() + 2) / 3 * 4 + 1, '\0');
        const int encoded = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                            reinterpret_cast<const unsigned char*>(cipher.data()),
                                            static_cast<int>(cipher.size()));
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The flush comes before the rename, so the final name does not point at data still
        // waiting to be written, and the disk's time counts towards the floor.
        benchmark::DoNotOptimize(::write(fd, text.data(), static_cast<std::size_t>(encoded)));
        ::fsync(fd);
        ::close(fd);
        ::rename(temp.c_str(), file.c_str());
    }
}
BENCHMARK(BM_ProfileSaveFloor)->Unit(benchmark::kMillisecond);

} // namespace
