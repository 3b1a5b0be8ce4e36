#pragma once

#include <string>

namespace tg {

// A loading tip's localization key and whether it was shown.
struct HintUsageType {
    std::string key;
    bool isUsed = true;

    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("isUsed", isUsed);
    }
};

} // namespace tg
