#pragma once

#include <stdexcept>
#include <string>

namespace tg {

// Process exit codes of the program.
namespace exit_code {
inline constexpr int Ok = 0;
inline constexpr int Failure = 1;        // configuration, data folder, display, devices
inline constexpr int Usage = 2;          // bad command line or malformed script
inline constexpr int ScriptFailed = 3;   // an expectation of --script did not hold
} // namespace exit_code

// An error that ends the program with a message and an exit code; main prints
// "tangocho: <message>".
class ExitError : public std::runtime_error {
public:
    ExitError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int Code() const { return code_; }

private:
    int code_;
};

} // namespace tg
