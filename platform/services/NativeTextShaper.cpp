#include "platform/services/NativeTextShaper.h"

#include <utility>

namespace tg {
namespace {
NativeTextShaper::RightToLeftShaper& CurrentRightToLeftShaper() {
    static NativeTextShaper::RightToLeftShaper shaper;
    return shaper;
}
NativeTextShaper::HindiCorrector& CurrentHindiCorrector() {
    static NativeTextShaper::HindiCorrector corrector;
    return corrector;
}
} // namespace

std::string NativeTextShaper::ShapeRightToLeft(std::string_view text, bool persian) {
    const auto& shaper = CurrentRightToLeftShaper();
    return shaper ? shaper(text, persian) : std::string(text);
}

std::string NativeTextShaper::CorrectHindi(std::string_view text) {
    const auto& corrector = CurrentHindiCorrector();
    return corrector ? corrector(text) : std::string(text);
}

void NativeTextShaper::SetRightToLeftShaper(RightToLeftShaper shaper) {
    CurrentRightToLeftShaper() = std::move(shaper);
}

void NativeTextShaper::SetHindiCorrector(HindiCorrector corrector) { CurrentHindiCorrector() = std::move(corrector); }

} // namespace tg
