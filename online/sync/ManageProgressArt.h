#pragma once

#include "platform/engine/Template.h"

namespace tg {

// The transfer dialog's template: a menu of three choices, the export panel
// with the PIN large, the import panel with its PIN field, the delete panel.
class ManageProgressArt {
public:
    static Template Popup();
};

} // namespace tg
