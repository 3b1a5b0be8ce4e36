#pragma once

#include "platform/render/LruCache.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace tg {

// A font file fontconfig found for a family.
struct FontFace {
    std::string path;
    int index = 0;          // face in a collection (.ttc)
    float strikeSize = 0;   // pixels per em of a bitmap-only font (colour emoji); 0 when scalable
    bool color = false;
    bool syntheticBold = false; // no bold face: SDL_ttf emboldens the regular one
};

// Finds fonts through fontconfig and keeps them open, a bounded number at a
// time: each face once, set to whichever pixel size it is asked for, so that
// a face (above all the large CJK one) is read and parsed once, not once per
// size, and its shaping plans serve every size. Holds SDL_ttf initialised
// from its first use on.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Waits for the search at the end of its scope, so that a run stopping
    // before any library is used does not exit beside the thread, and closes
    // the faces no library took.
    struct Search {
        Search() = default;
        Search(const Search&) = delete;
        Search& operator=(const Search&) = delete;
        ~Search();
    };
    // Starts fontconfig, finds the regular and bold faces of these families
    // and opens them on a thread of its own, while the caller goes on; the
    // next library to be used waits for it and takes each answer once, as
    // Load would have found it, and the opened faces, as Open would open them.
    [[nodiscard]] static Search FindInBackground(std::vector<std::string> families);

    // The regular or bold face of a family. A missing family is logged once
    // per process and gives nullopt; a family without a bold face gives its
    // regular face marked for synthetic bold.
    std::optional<FontFace> Load(const std::string& family, bool bold);
    // Whatever fontconfig offers first, for when no family of a chain exists.
    std::optional<FontFace> LoadAny();
    // The face set to a pixel size (a bitmap font at its only strike).
    // Callers keep the pointer only for the call that uses it: the next Open
    // of the face may set it to another size.
    std::shared_ptr<TTF_Font> Open(const FontFace& face, int pixelSize);

private:
    void Ready();

    struct Opened {
        std::shared_ptr<TTF_Font> font;
        int size = 0; // the one it is set to now
    };
    LruCache<Opened> open_;
    std::string key_; // reused to look fonts up without allocating
    bool ready_ = false;
};

} // namespace tg
