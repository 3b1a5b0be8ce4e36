#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tg {

class Localize;

// The header row of a level in the lesson list.
class CategoryName : public Component {
public:
    // The title's localized text, declaring the parameter "level".
    Ref<Localize> titleLabel;

    void SetLevelTitle(int level);
};

} // namespace tg
