#pragma once

#include "platform/core/Event.h"

namespace tg::settings {

class PopupSettingsElement;

// Raised by a choice row with itself after every change of its state.
struct PopupSettingsElementChangeEvent : Event<PopupSettingsElement&> {};

} // namespace tg::settings
