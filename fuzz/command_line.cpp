// The command line: arguments separated by NUL bytes.
#include "app/ExitError.h"
#include "app/Options.h"
#include "fuzz/FuzzChecks.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tg::fuzz::Quiet();
    // Starts with one string, so an empty input still passes one empty argument. The bytes a, NUL,
    // b give two.
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size && arguments.size() < 64; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(data[i]);
    }
    std::vector<const char*> pointers;
    // Pointers are taken only once the list is complete, because a growing vector moves its
    // strings and could leave earlier pointers dangling.
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
    try {
        // ExitError is an accepted answer to bad arguments. Another exception escapes and ends the
        // run.
        tg::Options::Parse(pointers);
    } catch (const tg::ExitError&) {
    }
    return 0;
}
