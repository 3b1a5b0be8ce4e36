#include "shell/menus/DayNightMode.h"

#include "data/Profile.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/menus/SideMenu.h"

namespace tg {

void DayNightMode::OnEnable() {
    if (SideMenu::instance) {
        Ref<DayNightMode> self(this);
        listener_ = SideMenu::instance->OnNightModeChange.Add([self] {
            if (self) self->UpdateMode();
        });
    }
    UpdateMode();
}

void DayNightMode::OnDisable() {
    if (SideMenu::instance) SideMenu::instance->OnNightModeChange.Remove(listener_);
}

void DayNightMode::UpdateMode() {
    const bool night = Profile::instance().isNightMode;
    if (camera) camera->color = night ? cameraNightModeColor : cameraDayModeColor;
    const Sprite& sprite = night ? nightModeSprite : dayModeSprite;
    for (const Ref<Image>& image : imageList) {
        if (!image) continue;
        if (sprite) image->sprite = sprite;
        image->color = night ? nightModeSpriteColor : dayModeSpriteColor;
    }
    const Color label = night ? nightModeColor : dayModeColor;
    for (const auto* list : {&labelList, &tmpLabelList})
        for (const Ref<Text>& text : *list)
            if (text) text->color = label;
}

} // namespace tg
