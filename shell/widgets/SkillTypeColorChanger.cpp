#include "shell/widgets/SkillTypeColorChanger.h"

#include "platform/core/Log.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <string>

namespace tg {

void SkillTypeColorChanger::UpdateColor(ProfileEnums::SkillType skill) {
    const auto entry = std::find_if(skillTypeColorList.begin(), skillTypeColorList.end(),
                                    [skill](const SkillTypeColor& c) { return c.skill == skill; });
    if (entry == skillTypeColorList.end()) {
        Log::Error(logWhere + " Missing toggle for skill type '" +
                   ProfileEnums::SkillName(skill) + "'");
        return;
    }
    for (const Ref<Image>& image : defaultColorImageList)
        if (image) image->color = entry->defaultColor;
    for (const Ref<Image>& image : darkerColorImageList)
        if (image) image->color = entry->darkerColor;
}

} // namespace tg
