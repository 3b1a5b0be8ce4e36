#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tg {

// The learner data's view of the remote configuration. The shell installs the
// real reader once its service runs; until then the values are "not ready" and
// every reader uses its built-in value.
class RemoteValues {
public:
    struct Reader {
        std::function<bool()> isReady;
        std::function<std::optional<std::string>(std::string_view key)> text;
    };

    static bool IsReady();
    // The value's text while ready; nothing when not ready or unknown.
    static std::optional<std::string> Text(std::string_view key);
    // The configuration's Boolean reading, or the built-in value.
    static bool Boolean(std::string_view key, bool builtIn);
    // The configuration's integer reading, saturated to 32 bits, or the
    // built-in value.
    static std::int32_t Int32(std::string_view key, std::int32_t builtIn);
    // The configuration's number reading, or the built-in value.
    static double Double(std::string_view key, double builtIn);
    // Replaces the reader; an empty one restores "not ready".
    static void Install(Reader reader);
};

} // namespace tg
