#include "platform/render/SdlRenderer.h"

#include "platform/assets/PngDecoder.h"
#include "platform/assets/PngEncoder.h"
#include "platform/core/HelperThread.h"
#include "platform/core/HugePages.h"
#include "platform/core/Log.h"
#include "platform/render/Rounding.h"
#include "platform/render/SdlVideo.h"
#include "platform/render/Texture.h"
#include "platform/render/SoftwareQuads.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace tg {

namespace {

// Surfaces of NewSurface hold their pixels in huge pages.
void FreeSurface(SDL_Surface* surface) {
    if (!surface) return;
    void* pixels = (surface->flags & SDL_PREALLOC) ? surface->pixels : nullptr;
    const std::size_t bytes = std::size_t(surface->h) * surface->pitch;
    SDL_FreeSurface(surface);
    HugePages::Free(pixels, bytes);
}

} // namespace

// The native objects every texture of this renderer depends on. Textures hold
// it too, so it goes last, after the textures a cache or a sprite kept.
struct SdlRenderer::Device {
    std::shared_ptr<SdlVideo> video; // null when headless
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr; // the headless renderer's own pixels
    SDL_Renderer* renderer = nullptr;

    ~Device() {
        if (renderer) SDL_DestroyRenderer(renderer);
        FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
    }
};

namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

inline Uint8 ToByte(float channel) {
    return static_cast<Uint8>(NearestInt(std::clamp(channel, 0.f, 1.f) * 255.f));
}

inline SDL_Color ToSdl(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::CreateWindowed(const std::string& title, int width, int height,
                                                         std::string& error, bool vsync) {
    auto device = std::make_shared<Device>();
    std::string reason;
    device->video = SdlVideo::Acquire(reason);
    if (!device->video) {
        error = "no display available (" + reason + ")";
        return nullptr;
    }
    device->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                      SDL_WINDOW_RESIZABLE);
    if (!device->window) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    device->renderer = SDL_CreateRenderer(device->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | sync);
    if (!device->renderer) {
        device->renderer = SDL_CreateRenderer(device->window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!device->renderer) {
        error = std::string("cannot create a renderer (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device->renderer, &info);
    Log::Debug(std::string("SdlRenderer:CreateWindowed() renderer '") + info.name + "'" +
               ((info.flags & SDL_RENDERER_ACCELERATED) ? " accelerated" : " software") +
               ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ""));
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(device)));
}

namespace {

struct PreparedSurface {
    int width = 0, height = 0;
    std::future<SDL_Surface*> surface;

    ~PreparedSurface() {
        if (surface.valid()) FreeSurface(surface.get());
    }
};

PreparedSurface& Prepared() {
    static PreparedSurface prepared;
    return prepared;
}

// Zeroed, as SDL's own surfaces start.
SDL_Surface* NewSurface(int width, int height) {
    const std::size_t bytes = std::size_t(width) * height * 4;
    void* pixels = HugePages::Allocate(bytes);
    if (!pixels) return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, kFormat);
    if (!surface) HugePages::Free(pixels, bytes);
    return surface;
}

// The prepared surface when it has this size; else (or when it could not be
// made, so that the error is this thread's) a new one.
SDL_Surface* HeadlessSurface(int width, int height) {
    PreparedSurface& prepared = Prepared();
    if (prepared.surface.valid()) {
        SDL_Surface* surface = prepared.surface.get();
        if (surface && prepared.width == width && prepared.height == height) return surface;
        FreeSurface(surface);
    }
    return NewSurface(width, height);
}

} // namespace

void SdlRenderer::PrepareHeadless(int width, int height) {
    PreparedSurface& prepared = Prepared();
    if (width <= 0 || height <= 0 || prepared.surface.valid()) return;
    prepared.width = width;
    prepared.height = height;
    prepared.surface =
        std::async(std::launch::async, HelperThread::Body([width, height] { return NewSurface(width, height); }));
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateHeadless(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("SdlRenderer:CreateHeadless() bad size " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    auto device = std::make_shared<Device>();
    // Frames of this size are drawn straight into the surface, whose pixels
    // are then at hand (a larger surface, for an orientation swap, would cost
    // its own size again in memory touched at start-up).
    device->surface = HeadlessSurface(width, height);
    device->renderer = device->surface ? SDL_CreateSoftwareRenderer(device->surface) : nullptr;
    if (!device->renderer) {
        Log::Error(std::string("SdlRenderer:CreateHeadless() cannot create the software renderer: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> renderer(new SdlRenderer(std::move(device)));
    if (!renderer->MakeFrameTarget(width, height)) return nullptr;
    SDL_SetRenderTarget(renderer->device_->renderer, renderer->frame_);
    return renderer;
}

SdlRenderer::SdlRenderer(std::shared_ptr<Device> device) : device_(std::move(device)) {
    SDL_SetRenderDrawBlendMode(device_->renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device_->renderer, &info);
    if (info.flags & SDL_RENDERER_SOFTWARE) softwareQuads_ = std::make_unique<SoftwareQuads>(device_->renderer);
    clips_.reserve(16);
}

SdlRenderer::~SdlRenderer() {
    if (frame_) SDL_DestroyTexture(frame_);
}

SDL_Window* SdlRenderer::Window() const { return device_->window; }

// Headless frames that fit in the surface are drawn into its top-left part;
// other frames (a window's, a larger headless one) go to a target texture.
bool SdlRenderer::MakeFrameTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("SdlRenderer:MakeFrameTarget() bad size " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    SDL_Surface* surface = device_->surface;
    if (surface && width <= surface->w && height <= surface->h) {
        if (frame_) SDL_DestroyTexture(frame_);
        frame_ = nullptr;
        frameWidth_ = width;
        frameHeight_ = height;
        hasFrame_ = false;
        softwareQuads_->SetCanvas(surface, width, height);
        return true;
    }
    SDL_Texture* target = SDL_CreateTexture(device_->renderer, kFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        Log::Error(std::string("SdlRenderer:MakeFrameTarget() cannot create the frame target: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = target;
    frameWidth_ = width;
    frameHeight_ = height;
    hasFrame_ = false;
    if (softwareQuads_) softwareQuads_->SetCanvas(nullptr, 0, 0);
    return true;
}

void SdlRenderer::Resize(int width, int height) {
    if (device_->window) {
        SDL_SetWindowSize(device_->window, width, height);
    } else if (inFrame_) {
        Log::Error("SdlRenderer:Resize() called while a frame is being drawn");
    } else if (MakeFrameTarget(width, height)) {
        SDL_SetRenderTarget(device_->renderer, frame_);
    }
}

Vector2 SdlRenderer::OutputSize() const {
    if (!device_->window || inFrame_) return {float(frameWidth_), float(frameHeight_)};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(device_->renderer, &w, &h);
    return {float(w), float(h)};
}

void SdlRenderer::BeginFrame(Color clear) {
    if (device_->window) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(device_->renderer, &w, &h);
        droppedFrame_ = true;
        if (w <= 0 || h <= 0) return; // minimised: no frame, draws are dropped
        if ((w != frameWidth_ || h != frameHeight_ || !frame_) && !MakeFrameTarget(w, h)) return;
        SDL_SetRenderTarget(device_->renderer, frame_);
    }
    area_ = {0, 0, frameWidth_, frameHeight_};
    wholeFrame_ = true;
    StartFrame(clear);
}

// The frame target keeps the last picture between frames, the window's
// target texture as the headless surface.
bool SdlRenderer::BeginFrameWithin(Color clear, Rect area) {
    if (inFrame_ || !hasFrame_ || droppedFrame_) return false;
    if (device_->window) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(device_->renderer, &w, &h);
        if (w != frameWidth_ || h != frameHeight_ || !frame_) return false;
        SDL_SetRenderTarget(device_->renderer, frame_);
    }
    const SDL_Rect frame{0, 0, frameWidth_, frameHeight_};
    const int left = int(std::floor(area.x)), top = int(std::floor(area.y));
    const SDL_Rect part{left, top, int(std::ceil(area.Right())) - left, int(std::ceil(area.Top())) - top};
    if (!SDL_IntersectRect(&frame, &part, &area_)) area_ = {0, 0, 0, 0};
    wholeFrame_ = SDL_RectEquals(&area_, &frame);
    StartFrame(clear);
    return true;
}

void SdlRenderer::StartFrame(Color clear) {
    droppedFrame_ = false;
    inFrame_ = true;
    if (!frame_) {
        const SDL_Rect frame{0, 0, frameWidth_, frameHeight_};
        SDL_RenderSetViewport(device_->renderer, &frame);
    }
    clips_.clear();
    ApplyClip();
    const SDL_Color c = ToSdl(clear);
    if (softwareQuads_) {
        softwareQuads_->Clear(c, wholeFrame_ ? nullptr : &area_);
    } else if (wholeFrame_) {
        SDL_SetRenderDrawColor(device_->renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(device_->renderer);
    } else if (!clipEmpty_) {
        SDL_SetRenderDrawColor(device_->renderer, c.r, c.g, c.b, c.a);
        SDL_SetRenderDrawBlendMode(device_->renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(device_->renderer, &area_);
    }
    SDL_SetRenderDrawBlendMode(device_->renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (!inFrame_ || vertices.empty()) return;
    if (clipEmpty_) return;
    scratch_.resize(vertices.size());
    // A shape's corners mostly share one colour: it is converted once.
    SDL_Color color{};
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        if (i == 0 || !(v.color == vertices[i - 1].color)) color = ToSdl(v.color);
        scratch_[i] = {{v.position.x, v.position.y}, color, {v.uv.x, v.uv.y}};
    }
    const bool drawn = softwareQuads_
                           ? softwareQuads_->Draw(texture, scratch_, indices)
                           : SDL_RenderGeometry(device_->renderer, texture ? texture->Native() : nullptr, scratch_.data(),
                                                int(scratch_.size()), indices.empty() ? nullptr : indices.data(),
                                                int(indices.size())) == 0;
    Drawn(drawn);
}

void SdlRenderer::Drawn(bool drawn) {
    if (!drawn && !loggedDrawError_) {
        loggedDrawError_ = true;
        Log::Error(std::string("SdlRenderer:DrawTriangles() ") + SDL_GetError());
    }
}

void SdlRenderer::DrawPixelQuad(const Texture* texture, const PixelQuad& quad) {
    if (inFrame_ && !clipEmpty_ && softwareQuads_) Drawn(softwareQuads_->DrawPixelQuad(texture, quad));
}

bool SdlRenderer::FindPixelQuad(const Texture* texture, std::span<const Vertex, 4> vertices, PixelQuad& quad) const {
    if (!softwareQuads_) return false;
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Vertex& p = vertices[i];
        v[i] = {{p.position.x, p.position.y}, i > 0 && p.color == vertices[i - 1].color ? v[i - 1].color : ToSdl(p.color), {p.uv.x, p.uv.y}};
    }
    return softwareQuads_->FindPixelQuad(texture, v, quad);
}

void SdlRenderer::PushClip(Rect rect) {
    const int left = int(std::nearbyint(rect.x)), top = int(std::nearbyint(rect.y));
    const int right = int(std::nearbyint(rect.Right())), bottom = int(std::nearbyint(rect.Top()));
    SDL_Rect clip{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    if (!clips_.empty()) {
        SDL_Rect both{};
        if (!SDL_IntersectRect(&clips_.back(), &clip, &both)) both = {0, 0, 0, 0};
        clip = both;
    }
    clips_.push_back(clip);
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (clips_.empty()) {
        Log::Error("SdlRenderer:PopClip() no clip to pop");
        return;
    }
    clips_.pop_back();
    ApplyClip();
}

// An empty clip is not handed to SDL (which reads it as "no clip"):
// DrawTriangles skips drawing while it is in force. A frame that changes only
// part of the picture clips everything to that part.
void SdlRenderer::ApplyClip() {
    SDL_Rect clip = clips_.empty() ? area_ : clips_.back();
    if (!wholeFrame_ && !clips_.empty() && !SDL_IntersectRect(&clips_.back(), &area_, &clip)) clip = {0, 0, 0, 0};
    clipEmpty_ = SDL_RectEmpty(&clip);
    const SDL_Rect* set = clipEmpty_ || (clips_.empty() && wholeFrame_) ? nullptr : &clip;
    if (softwareQuads_) softwareQuads_->SetClip(set);
    else SDL_RenderSetClipRect(device_->renderer, set);
}

void SdlRenderer::EndFrame() {
    if (!inFrame_) return;
    inFrame_ = false;
    hasFrame_ = true;
    if (softwareQuads_) softwareQuads_->Finish();
    if (device_->window) {
        SDL_SetRenderTarget(device_->renderer, nullptr);
        SDL_RenderCopy(device_->renderer, frame_, nullptr, nullptr);
        SDL_RenderPresent(device_->renderer);
    } else {
        SDL_RenderFlush(device_->renderer);
    }
}

bool SdlRenderer::ShowLastFrame() {
    if (inFrame_ || !hasFrame_ || droppedFrame_) return false;
    if (device_->window) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(device_->renderer, &w, &h);
        if (w != frameWidth_ || h != frameHeight_) return false;
        SDL_SetRenderTarget(device_->renderer, nullptr);
        SDL_RenderCopy(device_->renderer, frame_, nullptr, nullptr);
        SDL_RenderPresent(device_->renderer);
    }
    return true;
}

std::shared_ptr<Texture> SdlRenderer::CreateTexture(int width, int height, const void* rgba) {
    return MakeTexture(width, height, rgba, width * 4, SDL_PIXELFORMAT_RGBA32);
}

std::shared_ptr<Texture> SdlRenderer::CreateTextureArgb(int width, int height, const void* argb, int pitch) {
    return MakeTexture(width, height, argb, pitch, kFormat);
}

std::shared_ptr<Texture> SdlRenderer::MakeTexture(int width, int height, const void* from, int fromPitch,
                                                  std::uint32_t format) {
    if (width <= 0 || height <= 0 || !from) {
        Log::Error("SdlRenderer:CreateTexture() bad size " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    // The software renderer's streaming textures can be read where they are,
    // and are written there, without a surface in between.
    const bool streaming = softwareQuads_ != nullptr;
    SDL_Texture* native = SDL_CreateTexture(device_->renderer, kFormat,
                                            streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height);
    bool written = false;
    void* pixels = nullptr;
    int pitch = 0;
    if (native && streaming && SDL_LockTexture(native, nullptr, &pixels, &pitch) == 0) {
        written = SDL_ConvertPixels(width, height, format, from, fromPitch, kFormat, pixels, pitch) == 0;
        SDL_UnlockTexture(native);
    } else if (native && !streaming) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
        written = surface &&
                  SDL_ConvertPixels(width, height, format, from, fromPitch, kFormat, surface->pixels, surface->pitch) == 0 &&
                  SDL_UpdateTexture(native, nullptr, surface->pixels, surface->pitch) == 0;
        SDL_FreeSurface(surface);
    }
    if (!written) {
        Log::Error(std::string("SdlRenderer:CreateTexture() ") + SDL_GetError());
        if (native) SDL_DestroyTexture(native);
        return nullptr;
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    return std::make_shared<Texture>(native, width, height, device_);
}

std::shared_ptr<Texture> SdlRenderer::LoadTexture(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error = in.bad() || bytes.empty() ? "cannot read the file" : "";
    std::optional<RgbaImage> image;
    if (error.empty()) image = PngDecoder::Decode(std::as_bytes(std::span(bytes)), error);
    if (!image) {
        Log::Error("SdlRenderer:LoadTexture() cannot read '" + path + "': " + error);
        return nullptr;
    }
    return CreateTexture(image->width, image->height, image->pixels.data());
}

bool SdlRenderer::CanReadPixels() const {
    if (!inFrame_ && hasFrame_) return true;
    Log::Error(std::string("SdlRenderer:ReadPixels() ") + (inFrame_ ? "a frame is being drawn" : "no frame yet"));
    return false;
}

bool SdlRenderer::ReadPixels(std::vector<std::uint32_t>& pixels, int& width, int& height) {
    if (!CanReadPixels()) return false;
    pixels.resize(std::size_t(frameWidth_) * frameHeight_);
    if (!frame_) {
        const SDL_Surface* surface = device_->surface;
        for (int y = 0; y < frameHeight_; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch;
            std::copy_n(reinterpret_cast<const std::uint32_t*>(row), frameWidth_, &pixels[std::size_t(y) * frameWidth_]);
        }
        width = frameWidth_;
        height = frameHeight_;
        return true;
    }
    SDL_SetRenderTarget(device_->renderer, frame_);
    const int result = SDL_RenderReadPixels(device_->renderer, nullptr, kFormat, pixels.data(), frameWidth_ * 4);
    if (device_->window) SDL_SetRenderTarget(device_->renderer, nullptr);
    if (result != 0) {
        Log::Error(std::string("SdlRenderer:ReadPixels() ") + SDL_GetError());
        return false;
    }
    width = frameWidth_;
    height = frameHeight_;
    return true;
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
    if (!CanReadPixels()) return false;
    // The file is opened first: whoever waits for it learns that the frame is
    // ready as soon as it is, before the picture is read back and encoded.
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    std::string error = file ? "" : "cannot open the file";
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    if (file && !ReadPixels(pixels, w, h)) error = "cannot read the frame back";
    if (error.empty()) {
        std::vector<std::uint8_t> rgba(pixels.size() * 4);
        SDL_ConvertPixels(w, h, kFormat, pixels.data(), w * 4, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4);
        try {
            const std::vector<std::uint8_t> png = PngEncoder::Encode(rgba, w, h);
            if (std::fwrite(png.data(), 1, png.size(), file.get()) != png.size() || std::fflush(file.get()) != 0)
                error = "cannot write the file";
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
    }
    if (error.empty()) return true;
    Log::Error("SdlRenderer:SaveScreenshot() cannot write '" + path + "': " + error);
    if (file) {
        file.reset();
        std::remove(path.c_str());
    }
    return false;
}

} // namespace tg
