#pragma once

#include "platform/engine/Template.h"

namespace tg {

// The stored art of the rating prompt and the message form.
class RatingTemplates {
public:
    static Template PleaseRatePopup();
    static Template SendMessagePopup();
};

} // namespace tg
