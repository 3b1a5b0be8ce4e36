// Writes the bundle manifest: every bundle named relative to the bundle
// folder, with the MD5 of its bytes.
#include "platform/crypto/Md5.h"
#include "tools/common/OutputFile.h"
#include "tools/common/ToolArguments.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>
#include <stdexcept>

int main(int argc, char** argv) {
    try {
        const tg::ToolArguments args(argc, argv);
        const std::filesystem::path root = args.Required("root");
        if (args.Plain().empty()) throw std::runtime_error("no bundles named");
        nlohmann::ordered_json bundles = nlohmann::ordered_json::array();
        for (const auto& name : args.Plain())
            bundles.push_back({{"name", name}, {"hash", tg::Md5::Hex(tg::OutputFile::Read(root / name))}});
        const std::string text = nlohmann::ordered_json{{"bundles", bundles}}.dump(2) + "\n";
        tg::OutputFile::Write(args.Required("out"), {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "tg_manifest: " << e.what() << "\n";
        return 1;
    }
}
