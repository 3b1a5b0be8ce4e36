#include "platform/render/SdlVideo.h"

#include <SDL2/SDL.h>

namespace tg {

std::shared_ptr<SdlVideo> SdlVideo::Acquire(std::string& error) {
    static std::weak_ptr<SdlVideo> current;
    if (auto video = current.lock()) return video;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::shared_ptr<SdlVideo> video(new SdlVideo());
    current = video;
    return video;
}

SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

} // namespace tg
