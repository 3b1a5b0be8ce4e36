#pragma once

#include "platform/core/JsonRecord.h"

#include <cstdint>
#include <string>

namespace tg {

// A reply that names an account and its stored copy. A login by recover e-mail
// address and a recovery by device answer with it, each with its own statuses.
template <class Status>
struct FoundCopyResult {
    using ResultType = Status;

    ResultType status = ResultType::ErInternal;
    std::string message;
    std::string user;
    std::int64_t syncTime = 0; // Unix seconds of the stored copy
    std::string downloadKey;

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("message", message);
        v("user", user);
        v("syncTime", syncTime);
        v("downloadKey", downloadKey);
    }
};

} // namespace tg
