#include "platform/render/LineBreaker.h"

namespace tg {
namespace {

int TrimSpaces(const std::vector<TextChar>& chars, int begin, int end) {
    while (end > begin && chars[end - 1].space) --end;
    return end;
}

// The end of the longest run of whole clusters from begin that fits, at least
// one cluster.
int LongestFit(const std::vector<TextChar>& chars, int begin, int end, float maxWidth, const LineBreaker::Width& width) {
    std::vector<int> ends;
    for (int i = begin + 1; i < end; ++i) {
        if (chars[i].clusterStart) ends.push_back(i);
    }
    ends.push_back(end);
    std::size_t low = 0, high = ends.size() - 1; // ends[low] is taken even when it does not fit
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        if (width(begin, ends[mid]) <= maxWidth) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return ends[low];
}

} // namespace

BrokenLines LineBreaker::Break(const std::vector<TextChar>& chars, float maxWidth, const Width& width) {
    BrokenLines out;
    const int n = int(chars.size());
    int lineStart = 0;
    float x = 0, trailingSpaces = 0;
    for (int i = 0; i < n;) {
        int wordEnd = i + 1;
        while (wordEnd < n && !chars[wordEnd].breakBefore) ++wordEnd;
        const int inkEnd = TrimSpaces(chars, i, wordEnd);
        const float ink = inkEnd > i ? width(i, inkEnd) : 0;
        if (i > lineStart && x + ink > maxWidth) {
            out.lines.push_back({lineStart, TrimSpaces(chars, lineStart, i)});
            lineStart = i;
            x = 0;
        }
        if (i == lineStart && ink > maxWidth) {
            const int fit = LongestFit(chars, i, inkEnd, maxWidth, width);
            if (fit < inkEnd) {
                out.naturalWidth += width(i, fit);
                out.lines.push_back({lineStart, fit});
                lineStart = i = fit;
                continue;
            }
        }
        trailingSpaces = wordEnd > inkEnd ? width(inkEnd, wordEnd) : 0;
        x += ink + trailingSpaces;
        out.naturalWidth += ink + trailingSpaces;
        i = wordEnd;
    }
    out.naturalWidth -= trailingSpaces;
    out.lines.push_back({lineStart, TrimSpaces(chars, lineStart, n)});
    return out;
}

} // namespace tg
