// Runs a fuzz target with the program's normal compiler: every file of the
// folders given (kept crashes and seeds), then a fixed series of mutations of
// each (bytes flipped, cut, doubled and spliced), so that the plain build and
// CTest exercise the reader every time and kept crashes stay fixed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr int MutationsPerInput = 2000;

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
    std::mt19937 random(20261229);
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::filesystem::is_directory(argv[i])) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i])) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string input{std::istreambuf_iterator<char>(in), {}};
            Run(input);
            std::string text = input;
            for (int m = 0; m < MutationsPerInput; ++m) {
                text = m % 50 == 0 ? input : Mutate(text, random);
                Run(text);
            }
            ++replayed;
        }
    }
    std::printf("replayed %d inputs, %d mutations each\n", replayed, MutationsPerInput);
    return 0;
}
