#pragma once

#include "data/DictionaryWord.h"

#include <string>
#include <vector>

namespace tg {

// One lesson of a dictionary. The same lesson has the same id in every
// language's dictionary; level is the map level it belongs to, from 1.
struct DictionaryLesson {
    int id = 0;
    std::string name;
    int level = 0;
    std::vector<DictionaryWord> word_list;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("level", level);
        v("word_list", word_list);
    }

    bool operator==(const DictionaryLesson&) const = default;
};

} // namespace tg
