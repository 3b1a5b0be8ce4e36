#include "tools/voices/EspeakVoice.h"

#include "tools/common/OutputFile.h"
#include "tools/voices/ClipPolish.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

extern char** environ;

namespace tg {
namespace {

void RunEspeak(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot run " + arguments[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("espeak-ng failed");
}

} // namespace

EspeakVoice::EspeakVoice(EspeakSettings settings)
    : settings_(std::move(settings)),
      scratch_(std::filesystem::temp_directory_path() / ("tg_voices_" + std::to_string(getpid()) + ".wav")) {}

EspeakVoice::~EspeakVoice() {
    std::error_code ec;
    std::filesystem::remove(scratch_, ec);
}

WavFile EspeakVoice::Speak(const std::string& text) {
    RunEspeak({settings_.program, "-v", settings_.voice, "-p", std::to_string(settings_.pitch), "-s",
               std::to_string(settings_.speed), "-w", scratch_.string(), "--", text});
    auto wav = WavFile::Decode(OutputFile::Read(scratch_));
    if (!wav) throw std::runtime_error("espeak-ng wrote no mono 16-bit WAV for '" + text + "'");
    if (!ClipPolish::Apply(*wav)) throw std::runtime_error("espeak-ng said nothing for '" + text + "'");
    return std::move(*wav);
}

} // namespace tg
