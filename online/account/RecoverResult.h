#pragma once

#include "platform/core/JsonRecord.h"

#include <cstdint>
#include <string>

namespace tg {

// The reply to a recovery by device: the account last saved from it and its stored copy.
struct RecoverResult {
    static constexpr const char* TypeName = "RecoverResult";
    enum class ResultType { ErKeyExpired = -3, ErWrongKey = -2, ErNotFound = -1, ErInternal = 0, OkFound = 1 };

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

template <>
struct JsonEnum<RecoverResult::ResultType> {
    static constexpr int min = -3, max = 1;
};

} // namespace tg
