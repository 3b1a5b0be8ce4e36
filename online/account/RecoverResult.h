#pragma once

#include "online/account/FoundCopyResult.h"

namespace tg {

enum class RecoverStatus { ErKeyExpired = -3, ErWrongKey = -2, ErNotFound = -1, ErInternal = 0, OkFound = 1 };

template <>
struct JsonEnum<RecoverStatus> {
    static constexpr int min = -3, max = 1;
};

// The reply to a recovery by device: the account last saved from it.
struct RecoverResult : FoundCopyResult<RecoverStatus> {
    static constexpr const char* TypeName = "RecoverResult";
};

} // namespace tg
