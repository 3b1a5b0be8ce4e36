#include "platform/services/LocalizationTable.h"

#include "platform/core/Log.h"

#include <map>
#include <set>

namespace tg {
namespace {

struct State {
    std::string language = "en";
    std::deque<LocalizationKey> keys;
    std::map<std::string, LocalizationKey*, std::less<>> byName, byId;
    std::map<std::string, std::function<void()>, std::less<>> waiting; // languages not parsed yet
};

State& Current() {
    static State state;
    return state;
}

LocalizationKey* Find(const std::map<std::string, LocalizationKey*, std::less<>>& index, std::string_view value) {
    const auto it = index.find(value);
    return it == index.end() ? nullptr : it->second;
}

void Parse(std::string_view language) {
    auto& waiting = Current().waiting;
    const auto it = waiting.find(language);
    if (it == waiting.end()) return;
    // Out of the list first: the parse looks its own language up.
    const std::function<void()> parse = std::move(it->second);
    waiting.erase(it);
    parse();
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
    while (!Current().waiting.empty()) Parse(std::string(Current().waiting.begin()->first));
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
    LocalizationKey& added = state.keys.emplace_back(std::move(key));
    state.byName.emplace(added.name, &added);
    state.byId.emplace(added.id, &added);
    return true;
}

void LocalizationTable::Clear() {
    State& state = Current();
    state.byName.clear();
    state.byId.clear();
    state.keys.clear();
    state.waiting.clear();
}

void LocalizationTable::AddLanguage(std::string code, std::function<void()> parse) {
    Current().waiting.insert_or_assign(std::move(code), std::move(parse));
}

bool LocalizationTable::AddTranslation(std::string_view name, const std::string& code, std::string text) {
    LocalizationKey* key = Find(Current().byName, name);
    if (!key) return false;
    key->translations.emplace(code, std::move(text));
    return true;
}

// Here, as the table keeps the languages still to be parsed.
const std::string* LocalizationKey::Translation(std::string_view language) const {
    if (!Current().waiting.empty()) Parse(language);
    const auto it = translations.find(language);
    return it == translations.end() ? nullptr : &it->second;
}

} // namespace tg
