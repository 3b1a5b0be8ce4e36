#pragma once

#include "platform/core/Failure.h"

#include <string>

namespace tg {

// Runs a frame callback; an exception is reported (logged as a non-fatal crash)
// and the frame goes on. The label is built only when something was thrown.
template <typename Label, typename F>
void Guarded(Label&& label, F&& callback) {
    try {
        callback();
    } catch (...) {
        Failure::Report(std::string(label()), std::current_exception());
    }
}

} // namespace tg
