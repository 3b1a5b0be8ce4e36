// Renders one piece of music or one sound of the recipes into a WAV file.
#include "tools/common/OutputFile.h"
#include "tools/common/ToolArguments.h"
#include "tools/music/PieceRenderer.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <stdexcept>

int main(int argc, char** argv) {
    try {
        const tg::ToolArguments args(argc, argv);
        const auto bytes = tg::OutputFile::Read(args.Required("recipes"));
        const auto recipes = nlohmann::json::parse(bytes.begin(), bytes.end());
        const std::string& piece = args.Required("piece");
        if (!recipes.contains(piece)) throw std::runtime_error("no recipe '" + piece + "'");
        try {
            tg::OutputFile::Write(args.Required("out"), tg::PieceRenderer::Render(recipes.at(piece)).Encode());
        } catch (const std::exception& e) {
            throw std::runtime_error("recipe '" + piece + "': " + e.what());
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "tg_music: " << e.what() << "\n";
        return 1;
    }
}
