#include "platform/services/UrlOpener.h"

#include "platform/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <string>
#include <thread>

extern char** environ;

namespace tg {

bool UrlOpener::Open(std::string_view url) {
    std::string program = "xdg-open";
    std::string address(url);
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
    if (error != 0) {
        Log::Info("UrlOpener:Open() cannot run xdg-open (" + std::string(std::strerror(error)) + "); address '" +
                  address + "'");
        return false;
    }
    Log::Info("UrlOpener:Open() '" + address + "' with xdg-open");
    // Reaped aside: a browser may take a while, and the frame must not wait.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace tg
