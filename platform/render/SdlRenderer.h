#pragma once

#include "platform/render/Renderer.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tg {

class SoftwareQuads;

// The renderer over SDL2. Frames are drawn into an offscreen target texture
// and copied to the window at EndFrame, so the last presented frame stays
// readable (screenshots, tests) and the headless output can be resized without
// losing the textures made for it.
class SdlRenderer : public Renderer {
public:
    // A resizable window with an accelerated renderer, or the software one when
    // none is available. Null, with the reason in error, when no display is
    // available.
    static std::unique_ptr<SdlRenderer> CreateWindowed(const std::string& title, int width, int height,
                                                       std::string& error, bool vsync = true);
    // Draws offscreen with the software renderer; needs no display and no
    // window. Null (and a logged error) only for a bad size or no memory.
    static std::unique_ptr<SdlRenderer> CreateHeadless(int width, int height);
    // Makes the pixels of a headless renderer of this size (8 MB zeroed for a
    // 1080×1920 frame) on a thread of its own while the caller goes on; the
    // next CreateHeadless of that size takes them.
    static void PrepareHeadless(int width, int height);
    ~SdlRenderer() override;

    // The window, for events and window calls; null when headless.
    SDL_Window* Window() const;
    // Sets the window size, or the headless output size. A window's output
    // size also follows the user's resizing; OutputSize() tells the current one.
    void Resize(int width, int height);

    Vector2 OutputSize() const override;
    void BeginFrame(Color clear) override;
    bool BeginFrameWithin(Color clear, Rect area) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    // Knows it when its quads are drawn upright on whole pixels (software).
    bool FindPixelQuad(const Texture* texture, std::span<const Vertex, 4> vertices, PixelQuad& quad) const override;
    void DrawPixelQuad(const Texture* texture, const PixelQuad& quad) override;
    void PushClip(Rect rect) override;
    void PopClip() override;
    void EndFrame() override;
    bool ShowLastFrame() override;

    std::shared_ptr<Texture> CreateTexture(int width, int height, const void* rgba) override;
    std::shared_ptr<Texture> CreateTextureArgb(int width, int height, const void* argb, int pitch) override;
    std::shared_ptr<Texture> LoadTexture(const std::string& path) override;
    bool SaveScreenshot(const std::string& path) override;

    // The last presented frame as 0xAARRGGBB pixels, top row first; false (and a
    // logged error) before the first frame or while a frame is being drawn.
    bool ReadPixels(std::vector<std::uint32_t>& pixels, int& width, int& height);

private:
    struct Device;
    explicit SdlRenderer(std::shared_ptr<Device> device);
    bool MakeFrameTarget(int width, int height);
    // From rows of pixels in an SDL pixel format.
    std::shared_ptr<Texture> MakeTexture(int width, int height, const void* from, int fromPitch, std::uint32_t format);
    bool CanReadPixels() const; // logs why not
    void StartFrame(Color clear);
    void ApplyClip();
    void Drawn(bool drawn); // logs the first failure

    std::shared_ptr<Device> device_;
    std::unique_ptr<SoftwareQuads> softwareQuads_; // software renderers only
    SDL_Texture* frame_ = nullptr;
    int frameWidth_ = 0, frameHeight_ = 0;
    bool inFrame_ = false, hasFrame_ = false, droppedFrame_ = false, loggedDrawError_ = false;
    std::vector<SDL_Rect> clips_;
    SDL_Rect area_{};          // what this frame may change
    bool wholeFrame_ = true;   // area_ is the whole frame
    bool clipEmpty_ = false;   // draws are dropped
    std::vector<SDL_Vertex> scratch_;
};

} // namespace tg
