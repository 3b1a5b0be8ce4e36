#pragma once

#include "app/DeploymentConfig.h"
#include "app/Options.h"

#include <filesystem>
#include <memory>

namespace tg {

class SdlRenderer;

// Wires the program: data folder, deployment configuration, renderer, text,
// user interface, audio and scenes, then runs frames until the window closes,
// --seconds or --frames pass, or the script ends. Before it ends it delivers a
// focus loss (so that owners save) and writes --screenshot.
class Application {
public:
    explicit Application(Options options) : options_(std::move(options)) {}

    // Parses the command line, runs, and turns errors into messages on stderr
    // ("tangocho: ...") and exit codes (see ExitError.h).
    static int Main(int argc, char** argv);

    // Exit code 0; throws ExitError when the program cannot start, the
    // screenshot cannot be written or a script expectation failed.
    int Run();

    const DeploymentConfig& Config() const { return config_; }

private:
    // Reads the deployment configuration and prepares the data folder.
    void Prepare();
    std::unique_ptr<SdlRenderer> CreateRenderer() const;
    static std::filesystem::path ExecutableDir();

    Options options_;
    DeploymentConfig config_;
};

} // namespace tg
