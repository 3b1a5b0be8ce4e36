// Renders the pictures of one lesson's words and packs them into its card
// bundle, and for the lessons that have one, the new, carded style's bundle.
#include "shell/assets/ContentNames.h"
#include "tools/common/BundleWriter.h"
#include "tools/common/CourseDictionary.h"
#include "tools/common/OutputFile.h"
#include "tools/common/ToolArguments.h"
#include "tools/pictures/EmojiPainter.h"
#include "tools/pictures/PictureRecipe.h"
#include "tools/pictures/PngEncoder.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace {

constexpr int kPictureSize = 256;

nlohmann::json LoadPictures(const std::string& path) {
    const auto bytes = tg::OutputFile::Read(path);
    auto pictures = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!pictures.is_object()) throw std::runtime_error("'" + path + "' is not an object of frames and emoji");
    return pictures;
}

void Run(const tg::ToolArguments& args) {
    const auto lessons = tg::CourseDictionary::Load(args.Required("dictionary"));
    const std::string& id = args.Required("lesson");
    const auto& lesson = tg::CourseDictionary::Lesson(lessons, std::stoi(id));
    const std::filesystem::path root = args.Required("root");
    const bool withNew = tg::ContentNames::HasNewCards(id);
    const auto pictures = LoadPictures(args.Required("pictures"));
    tg::EmojiPainter painter(kPictureSize);
    tg::BundleWriter plain, carded;
    for (const auto& word : lesson.words) {
        const auto found = pictures.find(word.frame);
        if (found == pictures.end())
            throw std::runtime_error("no picture for '" + word.frame + "' in " + args.Required("pictures"));
        const auto parts = tg::PictureRecipe::Parse(word.frame, *found);
        try {
            const auto png = [&](tg::PictureStyle style) {
                return tg::PngEncoder::Encode(painter.Paint(parts, style), kPictureSize, kPictureSize);
            };
            plain.Add(word.frame + ".png", png(tg::PictureStyle::Plain));
            if (withNew) carded.Add(word.frame + ".png", png(tg::PictureStyle::Card));
        } catch (const std::exception& e) {
            throw std::runtime_error("picture '" + word.frame + "': " + e.what());
        }
    }
    plain.Write(root / tg::ContentNames::Cards(id));
    if (withNew) carded.Write(root / tg::ContentNames::NewCards(id));
}

} // namespace

int main(int argc, char** argv) {
    try {
        Run(tg::ToolArguments(argc, argv));
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "tg_pictures: " << e.what() << "\n";
        return 1;
    }
}
