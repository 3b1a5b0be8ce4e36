#pragma once

#include "data/ProfileEnums.h"
#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>
#include <vector>

namespace tg {

class Image;

// Recolours two groups of images with the colour pair of a skill.
class SkillTypeColorChanger : public Component {
public:
    struct SkillTypeColor {
        ProfileEnums::SkillType skill = ProfileEnums::SkillType::Learn;
        Color defaultColor = Color::Rgba(59, 175, 227);
        Color darkerColor = Color::Rgba(30, 156, 214);
    };

    std::vector<SkillTypeColor> skillTypeColorList;
    std::vector<Ref<Image>> defaultColorImageList;
    std::vector<Ref<Image>> darkerColorImageList;
    // Who reports a skill without colours.
    std::string logWhere = "SkillTypeColorChanger:UpdateColor()";

    void UpdateColor(ProfileEnums::SkillType skill);
};

} // namespace tg
