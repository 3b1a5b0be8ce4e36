// The floor of start-up: the simplest program that shows the texts of the home
// screen's first frame, started beside tangocho by bench_startup. It finds the
// same fonts through fontconfig, draws the same runs at the same sizes on a
// 1080×1920 software frame, and opens the file named by its argument once the
// frame is drawn, as tangocho opens its screenshot.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <map>
#include <string>
#include <tuple>

namespace {

struct Run {
    const char* family;
    bool bold;
    int size; // pixels
    const char* text;
};

// The runs the text engine renders for the home's first frame of the bench's
// returning learner (English interface, level 0, no lesson started), in the
// order it renders them; taken once from a build that logged each run.
constexpr Run kHomeRuns[] = {
    {"Noto Sans CJK JP", true, 64, "←"},
    {"Noto Sans", true, 50, "Learn Japanese"},
    {"Noto Color Emoji", false, 58, "⏳"},
    {"Noto Sans CJK JP", true, 36, "∞"},
    {"Noto Color Emoji", false, 58, "⚡"},
    {"Noto Sans", true, 22, "FULL"},
    {"Noto Color Emoji", false, 58, "🪙"},
    {"Noto Color Emoji", false, 250, "👶"},
    {"Noto Sans", false, 44, "Your level"},
    {"Noto Sans", true, 64, "Infant"},
    {"Noto Sans", false, 42, "3 more words to reach level 1"},
    {"Noto Sans CJK JP", true, 52, "▶"},
    {"Noto Sans", true, 44, "Learn"},
    {"Noto Sans", true, 120, "1"},
    {"Noto Sans", true, 52, "Learn"},
    {"Noto Sans", true, 44, "Listen"},
    {"Noto Sans", true, 52, "Listen"},
    {"Noto Sans", true, 44, "Write"},
    {"Noto Sans", true, 52, "Write"},
    {"Noto Sans CJK JP", true, 52, "あ"},
    {"Noto Color Emoji", true, 52, "✅❌"},
    {"Noto Color Emoji", true, 52, "🏆"},
    {"Noto Color Emoji", true, 52, "⚙️"},
    {"Noto Color Emoji", true, 52, "🚪"},
    {"Noto Sans", false, 26, "v0.1"},
};

struct Face {
    std::string path;
    int index = 0;
    double strike = 0; // pixels per em of a bitmap-only font
    bool syntheticBold = false;
};

Face Find(const char* family, bool bold) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    Face face;
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        face.path = reinterpret_cast<char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &face.index);
        FcBool outline = FcTrue;
        FcPatternGetBool(match, FC_OUTLINE, 0, &outline);
        if (!outline) FcPatternGetDouble(match, FC_PIXEL_SIZE, 0, &face.strike);
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        face.syntheticBold = bold && face.strike == 0 && weight < FC_WEIGHT_DEMIBOLD;
    }
    if (match) FcPatternDestroy(match);
    return face;
}

} // namespace

int main(int argc, char** argv) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    TTF_Init();
    FcInit();
    SDL_SetRenderDrawColor(renderer, 250, 246, 238, 255);
    SDL_RenderClear(renderer);
    std::map<std::pair<std::string, bool>, Face> faces;
    std::map<std::tuple<std::string, bool, int>, TTF_Font*> fonts;
    int x = 40, y = 0;
    for (const Run& run : kHomeRuns) {
        auto found = faces.find({run.family, run.bold});
        if (found == faces.end()) found = faces.emplace(std::pair{run.family, run.bold}, Find(run.family, run.bold)).first;
        const Face& face = found->second;
        const int size = face.strike > 0 ? 0 : run.size; // a bitmap font is opened at its strike and scaled
        TTF_Font*& font = fonts[{run.family, run.bold, size}];
        if (!font) {
            font = TTF_OpenFontIndex(face.path.c_str(), size, face.index);
            if (!font) continue;
            if (face.syntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        }
        SDL_Surface* text = TTF_RenderUTF8_Blended(font, run.text, SDL_Color{40, 40, 60, 255});
        if (!text) continue;
        const double scale = face.strike > 0 ? run.size / face.strike : 1;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, text);
        SDL_Rect at{x, y, int(text->w * scale), int(text->h * scale)};
        if (at.y + at.h > 1920) at.x = x += 540, at.y = y = 0;
        SDL_RenderCopy(renderer, texture, nullptr, &at);
        y += at.h;
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(text);
    }
    SDL_RenderFlush(renderer);
    if (argc > 1)
        if (FILE* ready = std::fopen(argv[1], "wb")) std::fclose(ready);
    return 0;
}
