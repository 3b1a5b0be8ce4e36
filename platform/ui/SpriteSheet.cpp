#include "platform/ui/SpriteSheet.h"

#include "platform/assets/Resources.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiSystem.h"

namespace tg {

Sprite SpriteSheet::FromImage(const RgbaImage& image, float pixelsPerUnit) {
    Sprite sprite;
    sprite.pixelsPerUnit = pixelsPerUnit;
    if (Renderer* renderer = UiSystem::Get().GetRenderer())
        sprite.texture = renderer->CreateTexture(image.width, image.height, image.pixels.data());
    return sprite;
}

std::vector<SpriteSheet::NamedSprite> SpriteSheet::Load(std::string_view path) {
    return Load(path, Resources::LoadImage(path));
}

std::vector<SpriteSheet::NamedSprite> SpriteSheet::Load(std::string_view path, const std::optional<RgbaImage>& image) {
    const std::string where = "SpriteSheet:Load() '" + std::string(path) + "'";
    const auto layoutText = Resources::LoadText(path);
    if (!layoutText || !image) {
        Log::Error(where + " has no picture or no layout");
        return {};
    }
    std::vector<NamedSprite> sprites;
    try {
        const Json::Value layout = Json::Value::parse(*layoutText);
        const Sprite sheet = FromImage(*image, layout.value("pixelsPerUnit", 1.f));
        for (const Json::Value& entry : layout.at("sprites")) {
            Sprite sprite = sheet;
            sprite.rect = {entry.at("x").get<float>(), entry.at("y").get<float>(), entry.at("w").get<float>(),
                           entry.at("h").get<float>()};
            sprites.emplace_back(entry.at("name").get<std::string>(), std::move(sprite));
        }
    } catch (const std::exception& e) {
        Log::Error(where + " malformed layout: " + e.what());
        return {};
    }
    return sprites;
}

} // namespace tg
