#pragma once

#include "shell/frame/SingletonPopup.h"

namespace tg {

// The pause screen of the pause layer; its hiding ends the pause.
class GamePausedPopup : public SingletonPopup<GamePausedPopup> {};

} // namespace tg
