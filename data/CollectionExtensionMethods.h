#pragma once

#include "platform/core/Random.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace tg {

// List helpers shared by the trainers and the dictionary. Shuffles draw from
// the one shared generator so that a seeded run replays the same orders.
class CollectionExtensionMethods {
public:
    // Fisher-Yates from the end: k is drawn from [0, n) before n drops by one, so
    // an element may stay in place and a list of n elements takes n - 1 draws.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = Random::Range(0, n);
            --n;
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

    template <typename T, typename Predicate>
    static std::vector<T> FindAll(const std::vector<T>& list, Predicate&& match) {
        std::vector<T> found;
        for (const T& item : list)
            if (match(item)) found.push_back(item);
        return found;
    }

    // -1 when nothing matches.
    template <typename T, typename Predicate>
    static int FindIndex(const std::vector<T>& list, Predicate&& match) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (match(list[i])) return static_cast<int>(i);
        return -1;
    }
};

} // namespace tg
