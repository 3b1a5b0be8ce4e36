#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

namespace tg {

class Localize;

// The summary above the list: how many achievements are completed, of how
// many, as a text and a bar (empty when there are none).
class AchievementProgress : public Component {
public:
    Ref<Image> progressImage;
    Ref<Localize> progressLabel; // its translation holds {completed} and {total}

    void Start() override;
};

} // namespace tg
