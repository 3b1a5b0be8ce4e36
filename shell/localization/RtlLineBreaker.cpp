#include "shell/localization/RtlLineBreaker.h"

#include "shell/localization/ArabicShaper.h"

#include <vector>

namespace tg {
namespace {

std::string_view Trim(std::string_view s) {
    const auto begin = s.find_first_not_of(" \t\r\n\v\f");
    if (begin == std::string_view::npos) return {};
    return s.substr(begin, s.find_last_not_of(" \t\r\n\v\f") + 1 - begin);
}


} // namespace

std::string RtlLineBreaker::Break(std::string_view text, bool persian, const LineCounter& countLines) {
    std::string result;
    bool firstBlock = true;
    std::vector<std::string> lines;
    std::string line, candidate;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string shaped = ArabicShaper::Shape(text.substr(start, end - start), persian);
        start = end + 1;

        lines.clear();
        line.clear();
        // Every single space separates two words, so two spaces make an empty word.
        for (std::size_t wordStart = 0; wordStart <= shaped.size();) {
            std::size_t wordEnd = shaped.find(' ', wordStart);
            if (wordEnd == std::string::npos) wordEnd = shaped.size();
            const std::string_view word = std::string_view(shaped).substr(wordStart, wordEnd - wordStart);
            wordStart = wordEnd + 1;
            candidate.assign(line).append(" ").append(word);
            if (countLines(candidate) > 1) {
                lines.push_back(line);
                line.assign(word);
            } else {
                line.swap(candidate);
            }
        }
        if (const std::string_view last = Trim(line); !last.empty()) lines.emplace_back(last);
        if (lines.empty()) continue;

        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!firstBlock || i > 0) result += '\n';
            ArabicShaper::MarkRightToLeft(lines[i]);
            result += lines[i];
        }
        firstBlock = false;
    }
    return result;
}

} // namespace tg
