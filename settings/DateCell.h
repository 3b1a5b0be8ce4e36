#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/widgets/ButtonAnimated.h"

namespace tg::settings {

// One cell of the calendar: a year, a month, a weekday heading or a day. Its
// background marks the picked cell.
struct DateCell : Component {
    Ref<ButtonAnimated> button;
    Ref<Image> background;
    Ref<Text> text;
};

} // namespace tg::settings
