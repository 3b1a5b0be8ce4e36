#include "data/ProfileEnums.h"

#include "platform/core/Format.h"

namespace tg {

std::string ProfileEnums::SkillName(SkillType skill) {
    switch (skill) {
    case SkillType::Learn: return "Learn";
    case SkillType::Listen: return "Listen";
    case SkillType::Write: return "Write";
    case SkillType::None: return "None";
    }
    return Format::Text(static_cast<int>(skill));
}

} // namespace tg
