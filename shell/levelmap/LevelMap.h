#pragma once

#include "data/ProfileEnums.h"
#include "platform/engine/Component.h"

#include <cstdint>

namespace tg {

// The level map of one skill: its levels as rows of lesson buttons.
class LevelMap : public Component {
public:
    // What other screens ask of the map on its next start. They write these
    // fields and then load "LevelMap"; the map reads them before its first
    // frame. They live for the whole run, outside any scene. `skill` is never
    // reset; the four requests are cleared by the visit that acts on them (of
    // the exam and the lesson at most one per visit, the exam first; of the
    // custom-lesson picker and the alphabet list likewise, the picker first).
    // A request that was not acted on waits for the next visit.
    static inline ProfileEnums::SkillType skill = ProfileEnums::SkillType::Learn;
    static inline std::int32_t autoStartExam = 0;   // exam level; 0: none
    static inline std::int32_t autoStartLesson = 0; // course lesson id; 0: none
    static inline bool autoOpenCustom = false;
    static inline bool autoOpenAlphabet = false;
};

} // namespace tg
