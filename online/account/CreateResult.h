#pragma once

#include "platform/core/JsonRecord.h"

#include <cstdint>
#include <string>

namespace tg {

// The reply to attaching a recover e-mail address and password to an account.
struct CreateResult {
    static constexpr const char* TypeName = "CreateResult";
    enum class ResultType { ErWrongPass = -1, ErEmailInUse = -2, ErInternal = 0, OkCreated = 1 };

    ResultType status = ResultType::ErInternal;
    std::string message;

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("message", message);
    }
};

template <>
struct JsonEnum<CreateResult::ResultType> {
    static constexpr int min = -2, max = 1;
};

} // namespace tg
