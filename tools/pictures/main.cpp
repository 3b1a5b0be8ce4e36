// Renders the pictures of one lesson's words and packs them into its card
// bundle, and for the lessons that have one, the new, carded style's bundle.
#include "shell/assets/ContentNames.h"
#include "tools/common/BundleWriter.h"
#include "tools/common/CourseDictionary.h"
#include "tools/common/OutputFile.h"
#include "tools/common/ToolArguments.h"
#include "tools/pictures/EmojiPainter.h"
#include "tools/pictures/PictureRecipe.h"
#include "platform/assets/PngEncoder.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <algorithm>
#include <iostream>
#include <span>
#include <stdexcept>

namespace {

constexpr int kPictureSize = 256;
// Lesson icons are drawn at twice their size on the map, so they stay sharp.
constexpr int kIconSize = 192;
constexpr int kIconPixelsPerUnit = 2;
constexpr const char* kFallbackIcon = "\U0001F4D8";

nlohmann::json LoadPictures(const std::string& path) {
    const auto bytes = tg::OutputFile::Read(path);
    auto pictures = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!pictures.is_object()) throw std::runtime_error("'" + path + "' is not an object of frames and emoji");
    return pictures;
}

// The names of a sheet and their emoji: with a level, the icons of that
// level's lessons, each named by its lesson's id; else every entry of the file.
std::vector<std::pair<std::string, std::string>> SheetEntries(const tg::ToolArguments& args) {
    const auto icons = LoadPictures(args.Required("icons"));
    std::vector<std::pair<std::string, std::string>> entries;
    if (!args.Has("level")) {
        for (const auto& [name, emoji] : icons.items()) entries.emplace_back(name, emoji.get<std::string>());
        return entries;
    }
    const int level = std::stoi(args.Required("level"));
    for (const auto& lesson : tg::CourseDictionary::Load(args.Required("dictionary"))) {
        if (lesson.level != level) continue;
        const std::string name = std::to_string(lesson.id);
        const auto found = icons.find(name);
        // A lesson new to the dictionary gets a plain book until it has its own.
        const bool own = found != icons.end() && found->is_string();
        if (!own) std::cerr << "tg_pictures: no icon for lesson " << name << "; it gets " << kFallbackIcon << "\n";
        entries.emplace_back(name, own ? found->get<std::string>() : kFallbackIcon);
    }
    if (entries.empty()) throw std::runtime_error("no lessons of level " + std::to_string(level));
    return entries;
}

// Icons as a sheet: a row of squares beside its layout.
void RunIconSheet(const tg::ToolArguments& args) {
    tg::EmojiPainter painter(kIconSize);
    std::vector<std::vector<std::uint8_t>> painted;
    nlohmann::ordered_json layout{{"pixelsPerUnit", kIconPixelsPerUnit}, {"sprites", nlohmann::json::array()}};
    for (const auto& [name, emoji] : SheetEntries(args)) {
        painted.push_back(painter.Paint({tg::PicturePart{.emoji = emoji}}, tg::PictureStyle::Plain));
        layout["sprites"].push_back({{"name", name}, {"x", kIconSize * (static_cast<int>(painted.size()) - 1)},
                                     {"y", 0}, {"w", kIconSize}, {"h", kIconSize}});
    }
    const int width = kIconSize * static_cast<int>(painted.size());
    std::vector<std::uint8_t> sheet(static_cast<std::size_t>(width) * kIconSize * 4);
    const std::size_t row = static_cast<std::size_t>(kIconSize) * 4;
    for (std::size_t i = 0; i < painted.size(); ++i)
        for (int y = 0; y < kIconSize; ++y)
            std::copy_n(painted[i].begin() + y * row, row, sheet.begin() + (y * width + i * kIconSize) * 4);
    const std::string out = args.Required("out");
    tg::OutputFile::Write(out + ".png", tg::PngEncoder::Encode(sheet, width, kIconSize));
    const std::string text = layout.dump(2) + "\n";
    tg::OutputFile::Write(out + ".json", std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void Run(const tg::ToolArguments& args) {
    if (args.Has("icons")) return RunIconSheet(args);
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
