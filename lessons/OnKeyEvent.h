#pragma once

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"

#include <string>

namespace tg {

// A typed key: its value and the key's world position, where a tile may start from.
using OnKeyEvent = Event<const std::string&, Vector2>;

} // namespace tg
