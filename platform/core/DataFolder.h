#pragma once

#include <filesystem>
#include <string>

namespace tg {

// The persistent data folder of the program (saves, service files). The
// application sets it once at start-up, before anything saves.
class DataFolder {
public:
    static const std::filesystem::path& Path();
    static void SetPath(std::filesystem::path path);
    // The folder joined with a file name.
    static std::filesystem::path File(const std::string& name) { return Path() / name; }
};

} // namespace tg
