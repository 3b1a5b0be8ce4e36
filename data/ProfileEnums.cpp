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

std::string ProfileEnums::SpeakerName(SpeakerType speaker) {
    switch (speaker) {
    case SpeakerType::Hakuren: return "Hakuren";
    case SpeakerType::Neyumi: return "Neyumi";
    case SpeakerType::Random: return "Random";
    }
    return Format::Text(static_cast<int>(speaker));
}

} // namespace tg
