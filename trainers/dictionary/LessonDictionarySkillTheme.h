#pragma once

#include "data/ProfileEnums.h"
#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <vector>

namespace tg {

class Image;
class LessonDictionary;
class Text;

// Recolours parts of the dictionary browser in the colours of its skill, when
// it starts and whenever the skill changes through the browser's drop-down.
class LessonDictionarySkillTheme : public Component {
public:
    struct SkillTypeColor {
        ProfileEnums::SkillType type = ProfileEnums::SkillType::Learn;
        std::uint8_t defaultColor[4] = {0x3B, 0xAF, 0xE3, 0xFF};
        std::uint8_t darkerColor[4] = {0x1E, 0x9C, 0xD6, 0xFF};
    };

    Ref<LessonDictionary> browser;
    std::vector<SkillTypeColor> skillTypeColorList;
    std::vector<Ref<Image>> defaultImageList;
    std::vector<Ref<Text>> defaultTextList;
    std::vector<Ref<Text>> defaultRichTextList;
    std::vector<Ref<Image>> darkerImageList;
    std::vector<Ref<Text>> darkerTextList;
    std::vector<Ref<Text>> darkerRichTextList;

    // Each 8-bit channel divided by 255.
    static Color ToColor(const std::uint8_t (&rgba)[4]);
    // The first entry of the skill; an error is logged and nothing changes
    // when the list has none.
    void SkillChanged(ProfileEnums::SkillType skill);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Event<ProfileEnums::SkillType>::Handle handle_ = 0;
};

} // namespace tg
