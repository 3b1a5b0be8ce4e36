#pragma once

#include <string>

namespace tg {

// The reply to a support message. Status "ok" on success.
struct SendMessageResult {
    static constexpr const char* TypeName = "SendMessageResult";

    std::string status;
    std::string message;

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("message", message);
    }
};

} // namespace tg
