#include "data/RemoteValues.h"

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

void RemoteValues::Install(Reader reader) { Current() = std::move(reader); }

} // namespace tg
