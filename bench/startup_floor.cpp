// The floor of start-up: the simplest program that shows the title screen's
// texts, started beside tangocho by bench_startup. It finds the same fonts
// through fontconfig, draws the same two texts at the same sizes on a
// 1080×1920 software frame, and opens the file named by its argument once the
// frame is drawn, as tangocho opens its screenshot.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <string>

namespace {

std::string FontFile(const char* family, int weight) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    std::string path;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return path;
}

void Draw(SDL_Renderer* renderer, const char* family, int weight, int size, const char* text, int y) {
    TTF_Font* font = TTF_OpenFont(FontFile(family, weight).c_str(), size);
    if (!font) return;
    SDL_Surface* run = TTF_RenderUTF8_Blended(font, text, SDL_Color{40, 40, 60, 255});
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, run);
    const SDL_Rect at{(1080 - run->w) / 2, y, run->w, run->h};
    SDL_RenderCopy(renderer, texture, nullptr, &at);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(run);
    TTF_CloseFont(font);
}

} // namespace

int main(int argc, char** argv) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    TTF_Init();
    FcInit();
    SDL_SetRenderDrawColor(renderer, 250, 246, 238, 255);
    SDL_RenderClear(renderer);
    Draw(renderer, "Noto Sans", FC_WEIGHT_BOLD, 128, "Tangocho", 700);
    Draw(renderer, "Noto Sans CJK JP", FC_WEIGHT_REGULAR, 112, "単語帳", 1000);
    SDL_RenderFlush(renderer);
    if (argc > 1)
        if (FILE* ready = std::fopen(argv[1], "wb")) std::fclose(ready);
    return 0;
}
