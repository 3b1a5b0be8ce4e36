#pragma once

#include <string>

namespace tg {

// The reply to an export: the PIN under which the service keeps the envelope. Status "ok" on success.
struct ExportPorfileResult {
    static constexpr const char* TypeName = "ExportPorfileResult";

    std::string status;
    std::string message;
    std::string pin;

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("message", message);
        v("pin", pin);
    }
};

} // namespace tg
