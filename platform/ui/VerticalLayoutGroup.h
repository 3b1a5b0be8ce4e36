#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace tg {

// Children in a column, top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace tg
