#include "platform/core/Guid.h"

#include <random>

namespace tg {

Guid Guid::NewGuid() {
    static std::mt19937_64 engine{[] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }()};
    return {engine(), engine()};
}

} // namespace tg
