#pragma once

#include "platform/engine/Template.h"

namespace tg {

// The custom review lessons' look, by day and by night: the picker with its
// skill choice and five set rows in the skill's colours, their counters and
// waiting dots; the start card; the result card.
class CustomArt {
public:
    static Template CustomLessonPopup();
    static Template StartCustomPopup();
    static Template CustomCompletePopup();
};

} // namespace tg
