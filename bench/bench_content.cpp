// A verified reply of the content service the size of the built-in course's
// English dictionary: split, signature, parse and checks, the atomic write,
// then the dictionary reloaded from it, as the home screen does.
#include "data/CacheContent.h"
#include "data/Dictionary.h"
#include "platform/assets/Resources.h"
#include "platform/core/Build.h"
#include "platform/core/DataFolder.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace tg;

// Everything before the loop is untimed setup: the dictionary file is read and the reply signed
// once, so an iteration costs only the handling of the reply and the reload in its callback.
void BM_VerifiedContentReply(benchmark::State& state) {
    Resources::SetRoot(tg::Build::SourceDir() / "content");
    const auto data = std::filesystem::temp_directory_path() / "tangocho-bench-content";
    std::filesystem::create_directories(data);
    DataFolder::SetPath(data);
    CacheContent::Configure({"", "bench-content-key", "bench.app"});
    CacheContent& cache = SceneObject::CreateRoot(SceneManager::Get().ActiveScene(), "CacheContent").AddComponent<CacheContent>();
    std::ifstream in(tg::Build::SourceDir() / "content/Dictionary1/en.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string json = text.str();
    // Both strings are 18 characters long, so the size stays the same. If the file's version is no
    // longer written exactly so, find returns npos and replace throws std::out_of_range.
    json.replace(json.find("\"version\": \"1.0.0\""), 18, "\"version\": \"1.0.9\"");
    // Signed after the version edit, since the signature has to cover the JSON as sent; the
    // leading 1.0.9 repeats the version inside it.
    const std::string reply = "1.0.9:" + CacheContent::SignUploadData(json) + ":" + json;
    using Language = Dictionary::LanguageType;
    Dictionary& dictionary = Dictionary::instance();
    for (auto _ : state) {
        // The version held is passed as 1.0.0 every time, so the same 1.0.9 reply counts as newer
        // in each iteration, not just the first.
        cache.HandleReply(reply, "1.0.0", "1", Language::English, [&](const std::string& stored) {
            dictionary.SetLanguage("1", Language::Japanese, Language::English, stored);
        });
        benchmark::DoNotOptimize(dictionary.nativeLessonList.data());
    }
    // Throughput counts the whole reply, version and signature included.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reply.size()));
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_VerifiedContentReply)->Unit(benchmark::kMillisecond);

} // namespace
