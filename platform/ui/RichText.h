#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/TextLayout.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// The rich-text subset of labels: <color=#RRGGBB>, <color=#RRGGBBAA> or
// <color=name>, <size=N>, <b>, each closed by its </tag> and nested freely,
// and inline sprites <sprite name="x"> registered with UiSystem, white, or in
// the text's colour with <sprite name="x" tint=1>. A tag that is
// unknown, malformed or closes nothing is shown as text.
class RichText {
public:
    struct Options {
        bool tags = true;       // off: the whole text is shown as written
        bool upperCase = false; // text (not tags) in upper case
    };

    // Replaces out with the spans of text, each starting from base's style.
    static void Parse(std::string_view text, const TextSpan& base, Options options, std::vector<TextSpan>& out);
    // "#RRGGBB", "#RRGGBBAA" or a colour name.
    static std::optional<Color> ParseColor(std::string_view value);
    // Full Unicode upper case ("ß" becomes "SS").
    static std::string ToUpper(std::string_view utf8);
};

} // namespace tg
