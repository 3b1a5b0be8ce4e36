#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct SDL_Texture;

namespace tg {

// A GPU (or software) texture owned by the renderer that made it. The owner
// handle keeps that renderer's native device alive while the texture lives, so
// textures held past the renderer (caches, sprites) are destroyed safely.
class Texture {
public:
    Texture(SDL_Texture* native, int width, int height, std::shared_ptr<void> owner = {})
        : native_(native), width_(width), height_(height), id_(NextId()), owner_(std::move(owner)) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Texture* Native() const { return native_; }
    // Unique in the process and never reused, unlike the native pointer.
    std::uint64_t Id() const { return id_; }
    // The device's copy cannot be read back; a texture that must be read
    // (for hit tests by transparency) keeps its RGBA pixels, rows from the top.
    void KeepPixels(std::vector<std::uint8_t> rgba) { pixels_ = std::move(rgba); }
    // Null when the texture is not readable.
    const std::vector<std::uint8_t>* Pixels() const {
        return pixels_.size() == static_cast<std::size_t>(width_) * height_ * 4 && width_ > 0 ? &pixels_ : nullptr;
    }

private:
    static std::uint64_t NextId();

    SDL_Texture* native_;
    int width_, height_;
    std::uint64_t id_;
    std::shared_ptr<void> owner_; // released after the texture is destroyed
    std::vector<std::uint8_t> pixels_;
};

} // namespace tg
