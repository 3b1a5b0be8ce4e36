#pragma once

#include "online/account/FoundCopyResult.h"

namespace tg {

enum class LoginStatus { ErWrongPass = -2, ErUnknownEmail = -1, ErInternal = 0, OkLogin = 1 };

template <>
struct JsonEnum<LoginStatus> {
    static constexpr int min = -2, max = 1;
};

// The reply to a login by recover e-mail address.
struct LoginResult : FoundCopyResult<LoginStatus> {
    static constexpr const char* TypeName = "LoginResult";
};

} // namespace tg
