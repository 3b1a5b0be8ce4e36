#pragma once

#include "platform/core/JsonRecord.h"

#include <cstdint>
#include <string>

namespace tg {

// The reply to a login by recover e-mail address: the account and its stored copy.
struct LoginResult {
    static constexpr const char* TypeName = "LoginResult";
    enum class ResultType { ErWrongPass = -2, ErUnknownEmail = -1, ErInternal = 0, OkLogin = 1 };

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
struct JsonEnum<LoginResult::ResultType> {
    static constexpr int min = -2, max = 1;
};

} // namespace tg
