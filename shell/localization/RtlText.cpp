#include "shell/localization/RtlText.h"

#include "platform/engine/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "shell/localization/RtlLineBreaker.h"

namespace tg {

const std::string& RtlText::DisplayedText() {
    Refresh();
    return text;
}

void RtlText::Draw(DrawList& list, float alpha, const Placement& at) {
    Refresh();
    Text::Draw(list, alpha, at);
}

LayoutSizes RtlText::LayoutSizesAlong(int axis) {
    Refresh();
    return Text::LayoutSizesAlong(axis);
}

void RtlText::Refresh() {
    // text holds what is shown; anything else in it was written since.
    const bool written = text != shown_ && text != written_;
    if (written) written_ = text;
    const Settings now{formattingLanguage, Transform().Size(), fontSize, bold, wrap, upperCase, richText,
                       UiSystem::Get().GetTextEngine()};
    if (written || now != laidOut_) {
        laidOut_ = now;
        if (formattingLanguage == FormattingLanguage::Latin) {
            shown_ = written_;
        } else {
            shown_ = RtlLineBreaker::Break(written_, formattingLanguage == FormattingLanguage::Farsi,
                                           [this](std::string_view candidate) { return CountLines(candidate); });
        }
    }
    text = shown_;
}

} // namespace tg
