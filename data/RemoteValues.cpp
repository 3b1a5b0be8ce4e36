#include "data/RemoteValues.h"

#include "platform/services/ConfigReading.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tg {
namespace {
RemoteValues::Reader& Current() {
    static RemoteValues::Reader reader;
    return reader;
}
} // namespace

bool RemoteValues::IsReady() { return Current().isReady && Current().isReady(); }

std::optional<std::string> RemoteValues::Text(std::string_view key) {
    if (!IsReady() || !Current().text) return std::nullopt;
    return Current().text(key);
}

bool RemoteValues::Boolean(std::string_view key, bool builtIn) {
    const auto text = Text(key);
    return text ? ConfigReading::Boolean(*text) : builtIn;
}

std::int32_t RemoteValues::Int32(std::string_view key, std::int32_t builtIn) {
    const auto text = Text(key);
    if (!text) return builtIn;
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(ConfigReading::Long(*text), Limits::min(), Limits::max()));
}

double RemoteValues::Double(std::string_view key, double builtIn) {
    const auto text = Text(key);
    return text ? ConfigReading::Double(*text) : builtIn;
}

void RemoteValues::Install(Reader reader) { Current() = std::move(reader); }

} // namespace tg
