#pragma once

#include "platform/core/JsonRecord.h"

#include <cstdint>
#include <string>

namespace tg {

// The account service's reply to a registration: a new account's name and password.
struct RegisterResult {
    static constexpr const char* TypeName = "RegisterResult";
    enum class ResultType { ErInternal = 0, OkRegistered = 1 };

    ResultType status = ResultType::ErInternal;
    std::string message;
    std::string user;
    std::string pass;

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("message", message);
        v("user", user);
        v("pass", pass);
    }
};

template <>
struct JsonEnum<RegisterResult::ResultType> {
    static constexpr int min = 0, max = 1;
};

} // namespace tg
