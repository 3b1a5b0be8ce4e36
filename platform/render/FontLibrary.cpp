#include "platform/render/FontLibrary.h"

#include "platform/core/HelperThread.h"
#include "platform/core/Log.h"

#include <SDL2/SDL_ttf.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <latch>
#include <limits>
#include <set>
#include <thread>

namespace tg {
namespace {

constexpr std::size_t kMaxOpenFonts = 64;

// Fontconfig always answers with its nearest font; the family is there only
// when one of the answer's family names is the one asked for.
bool HasFamily(FcPattern* match, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) return true;
    }
    return false;
}

std::optional<FontFace> FaceOf(FcPattern* match, bool bold) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    FontFace face;
    face.path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match, FC_INDEX, 0, &face.index);
    FcBool outline = FcTrue, color = FcFalse;
    FcPatternGetBool(match, FC_OUTLINE, 0, &outline);
    FcPatternGetBool(match, FC_COLOR, 0, &color);
    face.color = color;
    double pixelSize = 0;
    if (!outline && FcPatternGetDouble(match, FC_PIXEL_SIZE, 0, &pixelSize) == FcResultMatch) {
        face.strikeSize = float(pixelSize);
    }
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    face.syntheticBold = bold && face.strikeSize == 0 && weight < FC_WEIGHT_DEMIBOLD;
    return face;
}

// family empty: fontconfig's default font.
std::optional<FontFace> Match(const std::string& family, bool bold) {
    FcPattern* pattern = FcPatternCreate();
    if (!family.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<FontFace> face;
    if (family.empty() || HasFamily(match, family)) face = FaceOf(match, bold);
    FcPatternDestroy(match);
    return face;
}

// A font file mapped into memory, so that FreeType reads its tables by
// copying mapped pages rather than by a seek and a read each; null when it
// cannot be mapped.
std::shared_ptr<const void> Mapped(const std::string& path, int& size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st{};
    const bool fits = ::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= std::numeric_limits<int>::max();
    void* data = fits ? ::mmap(nullptr, st.st_size, PROT_READ, MAP_PRIVATE, fd, 0) : MAP_FAILED;
    ::close(fd);
    if (data == MAP_FAILED) return nullptr;
    size = int(st.st_size);
    return std::shared_ptr<const void>(data, [bytes = std::size_t(st.st_size)](const void* d) { ::munmap(const_cast<void*>(d), bytes); });
}

// Faces are known by their file, their index in it and synthetic bold.
void MakeKey(const FontFace& face, std::string& key) {
    key = face.path;
    key += '#' + std::to_string(face.index) + (face.syntheticBold ? "b" : "");
}

// The face at a pixel size (a bitmap font has no sizes, only strikes: size 0
// picks its first); null, with SDL_ttf's error, when it cannot be opened. The
// font keeps its file mapped while it is open; a file that cannot be mapped
// is read as a file.
std::shared_ptr<TTF_Font> OpenFace(const FontFace& face, int size) {
    int bytes = 0;
    const std::shared_ptr<const void> file = Mapped(face.path, bytes);
    SDL_RWops* mapped = file ? SDL_RWFromConstMem(file.get(), bytes) : nullptr;
    std::shared_ptr<TTF_Font> font(mapped ? TTF_OpenFontIndexRW(mapped, 1, size, face.index)
                                          : TTF_OpenFontIndex(face.path.c_str(), size, face.index),
                                   [file](TTF_Font* f) {
                                       if (f) TTF_CloseFont(f);
                                   });
    if (font && face.syntheticBold) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    return font;
}

int SizeFor(const FontFace& face, int pixelSize) { return face.strikeSize > 0 ? 0 : pixelSize; }

struct Found {
    std::string family;
    bool bold = false;
    std::optional<FontFace> face;
};

// The finder thread alone writes the answers until a library joins it. It
// opens the faces it finds with an SDL_ttf of its own (FreeType is not to be
// used from two threads at once), which the library that takes them over
// keeps up from then on.
struct Finder {
    std::vector<Found> found;
    struct Opened {
        std::string key;
        std::shared_ptr<TTF_Font> font;
        int size = 0;
    };
    std::vector<Opened> opened;
    bool ttf = false; // holds SDL_ttf initialised for opened
    std::jthread thread;

    void Release() {
        opened.clear();
        if (ttf) TTF_Quit();
        ttf = false;
    }
};

// Any size serves: Open sets the face to the one asked for.
constexpr int kFirstSize = 16;

Finder& Background() {
    static Finder finder;
    return finder;
}

} // namespace

FontLibrary::Search FontLibrary::FindInBackground(std::vector<std::string> families) {
    Finder& finder = Background();
    if (finder.thread.joinable()) return {};
    for (const std::string& family : families)
        for (const bool bold : {false, true}) finder.found.push_back({family, bold, std::nullopt});
    finder.thread = std::jthread(HelperThread::Body([&finder] {
        // Each match takes ~0.4 ms: a helper finds the second half of the
        // faces while the first half is opened. It is started before anything
        // else here, as a thread started while a library loads waits for it.
        const auto match = [&finder](std::size_t from, std::size_t to) {
            for (std::size_t i = from; i < to; ++i) {
                Found& found = finder.found[i];
                found.face = Match(found.family, found.bold);
            }
        };
        const std::size_t half = finder.found.size() / 2;
        std::latch started(1);
        std::jthread rest(HelperThread::Body([&] {
            started.wait();
            match(half, finder.found.size());
        }));
        FcInit();
        started.count_down();
        match(0, half);
        // Opening a large face (CJK: its tables are read and parsed) costs
        // milliseconds that the main thread is spared. One that fails is
        // opened, and its failure logged, when it is asked for.
        const bool ttf = TTF_Init() == 0;
        finder.ttf = ttf;
        std::string key;
        const auto open = [&](std::size_t from, std::size_t to) {
            for (std::size_t i = from; ttf && i < to; ++i) {
                const Found& found = finder.found[i];
                if (!found.face) continue;
                MakeKey(*found.face, key);
                const auto same = [&](const auto& o) { return o.key == key; };
                if (std::any_of(finder.opened.begin(), finder.opened.end(), same)) continue;
                const int size = SizeFor(*found.face, kFirstSize);
                if (auto font = OpenFace(*found.face, size)) finder.opened.push_back({key, std::move(font), size});
            }
        };
        open(0, half);
        rest.join();
        open(half, finder.found.size());
    }));
    return {};
}

FontLibrary::Search::~Search() {
    Finder& finder = Background();
    if (finder.thread.joinable()) finder.thread.join();
    finder.Release(); // no library took the fonts
}

FontLibrary::FontLibrary() : open_(kMaxOpenFonts) {}

FontLibrary::~FontLibrary() {
    if (!ready_) return;
    open_.Clear();
    TTF_Quit();
}

// Only when a font is first needed, so that the search has the longest time
// to finish first.
void FontLibrary::Ready() {
    if (ready_) return;
    ready_ = true;
    Finder& finder = Background();
    if (finder.thread.joinable()) finder.thread.join();
    if (TTF_Init() != 0) Log::Error(std::string("FontLibrary:Ready() SDL_ttf: ") + TTF_GetError());
    FcInit();
    for (auto& early : finder.opened) open_.Put(early.key, {std::move(early.font), early.size});
    finder.Release();
}

std::optional<FontFace> FontLibrary::Load(const std::string& family, bool bold) {
    Ready();
    std::optional<FontFace> face;
    std::vector<Found>& found = Background().found;
    const auto early = Background().thread.joinable()
                           ? found.end()
                           : std::find_if(found.begin(), found.end(),
                                          [&](const Found& f) { return f.family == family && f.bold == bold; });
    if (early != found.end()) {
        face = std::move(early->face);
        found.erase(early);
    } else {
        face = Match(family, bold);
    }
    if (!face) {
        static std::set<std::string> warned;
        if (warned.insert(family).second) Log::Warning("FontLibrary:Load() font '" + family + "' not found, falling back");
    }
    return face;
}

std::optional<FontFace> FontLibrary::LoadAny() {
    Ready();
    auto face = Match("", false);
    if (!face) Log::Error("FontLibrary:LoadAny() fontconfig has no font at all");
    return face;
}

std::shared_ptr<TTF_Font> FontLibrary::Open(const FontFace& face, int pixelSize) {
    Ready();
    const int size = SizeFor(face, pixelSize);
    MakeKey(face, key_);
    if (auto* opened = open_.Find(key_)) {
        if (opened->size != size && TTF_SetFontSize(opened->font.get(), size) != 0) {
            Log::Error("FontLibrary:Open() cannot size '" + face.path + "': " + TTF_GetError());
            return nullptr;
        }
        opened->size = size;
        return opened->font;
    }
    const std::shared_ptr<TTF_Font> font = OpenFace(face, size);
    if (!font) {
        Log::Error("FontLibrary:Open() cannot open '" + face.path + "': " + TTF_GetError());
        return nullptr;
    }
    return open_.Put(key_, {font, size}).font;
}

} // namespace tg
