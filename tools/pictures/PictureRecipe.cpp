#include "tools/pictures/PictureRecipe.h"

#include <stdexcept>

namespace tg {
namespace {

std::string EmojiOf(const nlohmann::json& value, const std::string& frame) {
    if (!value.is_string() || value.get<std::string>().empty())
        throw std::runtime_error("picture '" + frame + "': an emoji must be a text");
    return value.get<std::string>();
}

std::vector<PicturePart> Grid(const nlohmann::json& cells, const std::string& frame) {
    if (!cells.is_array() || cells.empty()) throw std::runtime_error("picture '" + frame + "': an empty grid");
    const int count = int(cells.size());
    const int rows = count <= 3 ? 1 : 2;
    const int columns = (count + rows - 1) / rows;
    const float cell = 1.f / float(std::max(columns, rows));
    std::vector<PicturePart> parts;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = row + 1 < rows ? columns : count - columns * row;
        const int column = i % columns;
        // Each row is centred, so a short last row sits in the middle.
        parts.push_back({EmojiOf(cells[i], frame), 0.5f + (column - (inRow - 1) / 2.f) * cell,
                         0.5f + (row - (rows - 1) / 2.f) * cell, cell * 0.86f});
    }
    return parts;
}

std::vector<PicturePart> Placed(const nlohmann::json& list, const std::string& frame) {
    if (!list.is_array() || list.empty()) throw std::runtime_error("picture '" + frame + "': no parts");
    std::vector<PicturePart> parts;
    for (const auto& part : list) {
        const auto at = part.is_object() ? part.value("at", nlohmann::json()) : nlohmann::json();
        const auto size = part.is_object() ? part.value("size", nlohmann::json()) : nlohmann::json();
        if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number() || !size.is_number() ||
            size.get<float>() <= 0 || size.get<float>() > 1)
            throw std::runtime_error("picture '" + frame + "': a part needs an emoji, \"at\": [x, y] and a size up to 1");
        parts.push_back({EmojiOf(part.value("emoji", nlohmann::json()), frame), at[0].get<float>(), at[1].get<float>(),
                         size.get<float>()});
    }
    return parts;
}

} // namespace

std::vector<PicturePart> PictureRecipe::Parse(const std::string& frame, const nlohmann::json& entry) {
    if (entry.is_string()) return {{EmojiOf(entry, frame)}};
    if (entry.is_object() && entry.size() == 1 && entry.contains("grid")) return Grid(entry["grid"], frame);
    if (entry.is_object() && entry.size() == 1 && entry.contains("parts")) return Placed(entry["parts"], frame);
    throw std::runtime_error("picture '" + frame + "': not an emoji, a grid or a list of parts");
}

} // namespace tg
