#include "platform/services/LocalizationTable.h"

#include "platform/core/Log.h"

#include <map>
#include <set>

namespace tg {
namespace {

struct State {
    std::string language = "en";
    std::deque<LocalizationKey> keys;
    std::map<std::string, const LocalizationKey*, std::less<>> byName, byId;
};

State& Current() {
    static State state;
    return state;
}

const LocalizationKey* Find(const std::map<std::string, const LocalizationKey*, std::less<>>& index,
                            std::string_view value) {
    const auto it = index.find(value);
    return it == index.end() ? nullptr : it->second;
}

} // namespace

const std::string& LocalizationTable::CurrentLanguage() { return Current().language; }

void LocalizationTable::SetCurrentLanguage(const std::string& code) {
    if (code == Current().language) return;
    Current().language = code;
    // A copy: a listener may change the language again.
    const std::string changed = code;
    languageChanged.Invoke(changed);
}

const LocalizationKey* LocalizationTable::FindKey(std::string_view name) { return Find(Current().byName, name); }

const LocalizationKey* LocalizationTable::FindKeyById(std::string_view id) { return Find(Current().byId, id); }

const std::string* LocalizationTable::Translate(const LocalizationKey& key) {
    return key.Translation(Current().language);
}

const std::deque<LocalizationKey>& LocalizationTable::Keys() { return Current().keys; }

std::vector<std::string> LocalizationTable::Languages() {
    std::set<std::string, std::less<>> codes;
    for (const LocalizationKey& key : Current().keys)
        for (const auto& [code, text] : key.translations) codes.insert(code);
    return {codes.begin(), codes.end()};
}

bool LocalizationTable::AddKey(LocalizationKey key) {
    State& state = Current();
    if (key.name.empty() || key.id.empty()) {
        Log::Error("LocalizationTable:AddKey() a key needs a name and an id ('" + key.name + "', '" + key.id + "')");
        return false;
    }
    if (state.byName.contains(key.name) || state.byId.contains(key.id)) {
        Log::Error("LocalizationTable:AddKey() key '" + key.name + "' or id '" + key.id + "' is already taken");
        return false;
    }
    const LocalizationKey& added = state.keys.emplace_back(std::move(key));
    state.byName.emplace(added.name, &added);
    state.byId.emplace(added.id, &added);
    return true;
}

void LocalizationTable::Clear() {
    State& state = Current();
    state.byName.clear();
    state.byId.clear();
    state.keys.clear();
}

} // namespace tg
