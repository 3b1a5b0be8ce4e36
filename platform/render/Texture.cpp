#include "platform/render/Texture.h"

#include <SDL2/SDL.h>

namespace tg {

std::uint64_t Texture::NextId() {
    static std::uint64_t next = 0;
    return ++next;
}

Texture::~Texture() {
    if (native_) SDL_DestroyTexture(native_);
}

} // namespace tg
