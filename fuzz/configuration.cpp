// The deployment configuration: anything wrong is a start-up error naming the file.
#include "app/DeploymentConfig.h"
#include "app/ExitError.h"
#include "data/SaveManager.h"
#include "fuzz/FuzzChecks.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tg::fuzz::Quiet();
    try {
        const auto config = tg::DeploymentConfig::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
        // Reached only when Parse returns, so an accepted configuration must carry a key that
        // SaveManager can use.
        tg::fuzz::Require(tg::SaveManager::IsSaveKey(config.saveKey), "a save key the save manager refuses");
    } catch (const tg::ExitError& e) {
        // A refusal must come as an ExitError whose message starts with the file name passed
        // above. Another exception type is not caught and stops the run.
        tg::fuzz::Require(std::string(e.what()).starts_with("cannot read config file 'fuzz.json': "),
                          "a configuration error without the file's name");
    }
    return 0;
}
