// Lists the characters the fonts must draw, from the dictionaries and the
// localization table, and checks the font chain against them:
//   tg_fontchars CONTENT_DIR OUTPUT_FILE
// writes every required character to OUTPUT_FILE (UTF-8, one line) and names
// the characters no font of the chain draws; exits 1 when there are any.
#include "platform/assets/Resources.h"
#include "platform/core/Utf.h"
#include "platform/services/LocalizationContent.h"
#include "tools/common/OutputFile.h"
#include "tools/fontchars/FontManagerScriptableObject.h"

#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace tg;
    if (argc != 3) {
        std::fprintf(stderr, "usage: tg_fontchars CONTENT_DIR OUTPUT_FILE\n");
        return 2;
    }
    const std::filesystem::path content = argv[1];
    Resources::SetRoot(content);
    if (!LocalizationContent::Load()) {
        std::fprintf(stderr, "tg_fontchars: cannot load the localization table under %s\n", argv[1]);
        return 2;
    }
    FontManagerScriptableObject tool = FontManagerScriptableObject::OverContent(content);
    const bool complete = tool.CheckFontAsset();
    const std::vector<char32_t> list = tool.GenerateCharacterList();
    const std::string text = Utf::ToUtf8(std::u32string(list.begin(), list.end())) + "\n";
    try {
        OutputFile::Write(argv[2], std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tg_fontchars: %s\n", e.what());
        return 2;
    }
    for (const char32_t c : tool.GetMissingCharacterList())
        std::fprintf(stderr, "tg_fontchars: no font draws U+%04X\n", static_cast<unsigned>(c));
    return complete ? 0 : 1;
}
