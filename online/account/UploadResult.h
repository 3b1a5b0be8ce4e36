#pragma once

#include "platform/core/JsonRecord.h"

#include <cstdint>
#include <string>

namespace tg {

// The reply to an upload of the save files.
struct UploadResult {
    static constexpr const char* TypeName = "UploadResult";
    enum class ResultType { ErOldSave = -2, ErWrongPass = -1, ErInternal = 0, OkSaved = 1 };

    ResultType status = ResultType::ErInternal;
    std::string message;
    std::int64_t syncTime = 0; // echoed on success; the newer copy's stamp with ErOldSave
    std::string downloadKey;

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("message", message);
        v("syncTime", syncTime);
        v("downloadKey", downloadKey);
    }
};

template <>
struct JsonEnum<UploadResult::ResultType> {
    static constexpr int min = -2, max = 1;
};

} // namespace tg
