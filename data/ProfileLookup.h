#pragma once

#include "data/ProfileEnums.h"

#include <algorithm>

namespace tg {

// The learner model's lookups: linear scans in list order, the first match
// wins. Null when nothing matches; const lists give const pointers.
template <class List, class Match>
auto* FindFirst(List& list, Match match) {
    const auto it = std::find_if(list.begin(), list.end(), match);
    return it == list.end() ? nullptr : &*it;
}

// A skill's entry in one of the per-skill lists; null for None, or for a list
// that was emptied by hand.
template <class List>
auto* FindSkillEntry(List& list, ProfileEnums::SkillType skill) {
    return FindFirst(list, [skill](const auto& entry) { return entry.skill == skill; });
}

// The first record with that id (words, lessons).
template <class List, class Id>
auto* FindById(List& list, const Id& id) {
    return FindFirst(list, [&id](const auto& record) { return record.id == id; });
}

} // namespace tg
