#pragma once

#include "platform/engine/Ref.h"

#include <functional>

namespace tg {

class ButtonAnimated;

// The ways out of a result card that lead where its home button does.
class ResultExits {
public:
    // The top bar's back button leads there.
    static void TopBarBack(std::function<void()> exit);
    // The top bar's back button, the back key (which the run's hint popup held)
    // and, when given, the card's close cross lead there, and nowhere else.
    static void All(const std::function<void()>& exit, const Ref<ButtonAnimated>& closeButton = {});
};

} // namespace tg
