// Runs a fuzz target without libFuzzer: every seed file of the folder given,
// then a fixed series of mutations of each (bytes flipped, cut, doubled and
// spliced), so that a plain build and CTest exercise the reader every time.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr int MutationsPerSeed = 2000;

void Run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::string Mutate(std::string text, std::mt19937& random) {
    if (text.empty()) text = "{}";
    const auto at = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(random); };
    switch (random() % 5) {
    case 0: text[at(text.size())] ^= static_cast<char>(1u << (random() % 8)); break;
    case 1: text.resize(at(text.size())); break;
    case 2: text.insert(at(text.size()), text.substr(at(text.size()), 1 + random() % 16)); break;
    case 3: text[at(text.size())] = "{}[]\",:0-9e.ntf\\"[random() % 17]; break;
    default: text.erase(at(text.size()), 1 + random() % 8); break;
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SEED_FOLDER\n", argv[0]);
        return 2;
    }
    std::mt19937 random(20261229);
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string seed{std::istreambuf_iterator<char>(in), {}};
        Run(seed);
        std::string text = seed;
        for (int i = 0; i < MutationsPerSeed; ++i) {
            text = i % 50 == 0 ? seed : Mutate(text, random);
            Run(text);
        }
        ++seeds;
    }
    std::printf("%d seeds, %d inputs each\n", seeds, MutationsPerSeed + 1);
    return seeds > 0 ? 0 : 1;
}
