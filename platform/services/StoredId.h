#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tg {

// A random id of 32 hexadecimal digits kept in a file of its own: made on
// first use and read back from then on.
class StoredId {
public:
    // "" (with a warning naming `who`) when a new id cannot be stored; a file
    // that holds no valid id is replaced.
    static std::string LoadOrCreate(const std::filesystem::path& file, std::string_view who);
};

} // namespace tg
