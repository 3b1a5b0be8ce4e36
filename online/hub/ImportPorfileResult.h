#pragma once

#include <string>

namespace tg {

// The reply to an import by PIN: the envelope's JSON text. Status "ok" on success.
struct ImportPorfileResult {
    static constexpr const char* TypeName = "ImportPorfileResult";

    std::string status;
    std::string message;
    std::string profile;

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("message", message);
        v("profile", profile);
    }
};

} // namespace tg
