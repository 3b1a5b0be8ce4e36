#pragma once

#include <cstddef>
#include <limits>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace tg {

// A map from string keys that forgets its least recently used entries beyond
// a number of entries or a total cost (for textures: their pixels).
template <typename V>
class LruCache {
public:
    explicit LruCache(std::size_t maxEntries, std::size_t maxCost = std::numeric_limits<std::size_t>::max())
        : maxEntries_(maxEntries), maxCost_(maxCost) {}

    // The entry, now the most recently used; null when absent.
    V* Find(std::string_view key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        return &found->second->value;
    }

    // Adds or replaces the entry, then forgets old ones over the bounds (never
    // the new one).
    V& Put(std::string_view key, V value, std::size_t cost = 1) {
        if (const auto found = index_.find(key); found != index_.end()) Erase(found->second);
        entries_.push_front({std::string(key), std::move(value), cost});
        index_.emplace(entries_.front().key, entries_.begin());
        cost_ += cost;
        while (entries_.size() > 1 && (entries_.size() > maxEntries_ || cost_ > maxCost_)) Erase(std::prev(entries_.end()));
        return entries_.front().value;
    }

    void Clear() {
        index_.clear();
        entries_.clear();
        cost_ = 0;
    }

private:
    struct Entry {
        std::string key;
        V value;
        std::size_t cost;
    };

    void Erase(typename std::list<Entry>::iterator entry) {
        cost_ -= entry->cost;
        index_.erase(std::string_view(entry->key));
        entries_.erase(entry);
    }

    std::list<Entry> entries_; // most recently used first
    std::unordered_map<std::string_view, typename std::list<Entry>::iterator> index_;
    std::size_t maxEntries_, maxCost_, cost_ = 0;
};

} // namespace tg
