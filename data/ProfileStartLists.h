#pragma once

#include "data/HintUsageType.h"
#include "data/OldWordCounterType.h"
#include "data/ProfileEnums.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tg {

// The start lists that a new profile and the defaults of its save record share,
// and the repair of per-skill lists. A per-skill list holds one entry for each of
// Learn, Listen and Write, in that order; lookups find entries by skill and
// rely on each being there.
class ProfileStartLists {
public:
    using SkillType = ProfileEnums::SkillType;
    static constexpr std::array<SkillType, 3> Skills{SkillType::Learn, SkillType::Listen, SkillType::Write};

    // "LOADING_TIP_1" to "LOADING_TIP_18", each marked used.
    static std::vector<HintUsageType> Hints();

    // A skill's entry in a new profile: the record's defaults for that skill.
    template <class R>
    static R SkillEntry(SkillType skill) {
        R entry;
        entry.skill = skill;
        return entry;
    }

    template <class R>
    static std::vector<R> PerSkill() {
        std::vector<R> list;
        list.reserve(Skills.size());
        for (SkillType skill : Skills) list.push_back(SkillEntry<R>(skill));
        return list;
    }

    // Stored, downloaded and imported lists come from outside: keeps the first
    // entry of each skill in its place, drops later duplicates and entries of no
    // skill, and appends the start entry of each missing skill. A warning naming
    // the list tells that it was repaired.
    template <class R>
    static void Repair(std::vector<R>& list, const char* where, const char* key) {
        std::array<bool, Skills.size()> seen{};
        std::vector<R> kept;
        kept.reserve(Skills.size());
        bool changed = false;
        for (R& entry : list) {
            const auto index = static_cast<std::size_t>(entry.skill);
            if (index >= Skills.size() || seen[index]) {
                changed = true;
                continue;
            }
            seen[index] = true;
            kept.push_back(std::move(entry));
        }
        for (std::size_t i = 0; i < Skills.size(); ++i) {
            if (seen[i]) continue;
            kept.push_back(SkillEntry<R>(Skills[i]));
            changed = true;
        }
        list = std::move(kept);
        if (changed) Log::Warning(std::string(where) + " " + key + " did not hold one entry per skill: repaired");
    }
};

// The daily review counters start with their reset due now.
template <>
inline OldWordCounterType ProfileStartLists::SkillEntry<OldWordCounterType>(SkillType skill) {
    OldWordCounterType entry;
    entry.skill = skill;
    entry.resetTime = Clock::LocalTicks();
    return entry;
}

} // namespace tg
