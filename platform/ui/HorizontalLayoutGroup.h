#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace tg {

// Children in a row, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

} // namespace tg
