#pragma once

struct SDL_Texture;

namespace tg {

// A GPU (or software) texture owned by the renderer that made it.
class Texture {
public:
    Texture(SDL_Texture* native, int width, int height) : native_(native), width_(width), height_(height) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Texture* Native() const { return native_; }

private:
    SDL_Texture* native_;
    int width_, height_;
};

} // namespace tg
