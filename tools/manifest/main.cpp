// Writes the bundle manifest: every bundle the content build makes for the
// dictionary's lessons and the speakers given, named relative to the bundle
// folder, with the MD5 of its bytes. A bundle that is missing fails the build;
// one the build no longer makes (a renamed folder, a dropped picture set) is
// removed, so the folder holds what the manifest lists.
#include "platform/crypto/Md5.h"
#include "shell/assets/ContentNames.h"
#include "tools/common/CourseDictionary.h"
#include "tools/common/OutputFile.h"
#include "tools/common/ToolArguments.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>
#include <set>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

void RemoveUnlisted(const fs::path& root, const std::set<std::string>& listed) {
    std::vector<fs::path> stale;
    for (const auto& file : fs::recursive_directory_iterator(root)) {
        if (file.path().extension() == ".bundle" && !listed.count(file.path().lexically_relative(root).generic_string()))
            stale.push_back(file.path());
    }
    for (const auto& path : stale) {
        fs::remove(path);
        std::error_code ignored; // a folder that still holds something stays
        for (fs::path folder = path.parent_path(); folder != root && fs::is_empty(folder, ignored); folder = folder.parent_path())
            fs::remove(folder, ignored);
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        const tg::ToolArguments args(argc, argv);
        const fs::path root = args.Required("root");
        if (args.Plain().empty()) throw std::runtime_error("no speakers named");
        std::vector<std::string> lessons;
        for (const auto& lesson : tg::CourseDictionary::Load(args.Required("dictionary"))) lessons.push_back(std::to_string(lesson.id));
        const auto names = tg::ContentNames::Bundles(lessons, args.Plain());
        nlohmann::ordered_json bundles = nlohmann::ordered_json::array();
        for (const auto& name : names)
            bundles.push_back({{"name", name}, {"hash", tg::Md5::Hex(tg::OutputFile::Read(root / name))}});
        RemoveUnlisted(root, {names.begin(), names.end()});
        const fs::path out = args.Required("out");
        const std::string folder = fs::absolute(root).lexically_relative(fs::absolute(out).parent_path()).generic_string();
        const std::string text = nlohmann::ordered_json{{"folder", folder}, {"bundles", bundles}}.dump(2) + "\n";
        tg::OutputFile::Write(out, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "tg_manifest: " << e.what() << "\n";
        return 1;
    }
}
