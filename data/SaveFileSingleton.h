#pragma once

#include "data/ISaveFileHandler.h"
#include "platform/core/Build.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

#include <string>
#include <utility>

namespace tg {

// Base of every save-record type T (CRTP). T supplies
//   static constexpr const char* TypeName  (its name in log lines) and
//   static constexpr const char* FileName  (its file in the data folder),
// plus the JSON record mapping `template <class V> void Fields(V& v)`.
// The current record doubles as the handler: its behaviour depends only on the
// static state of T, so a record that a later load replaced still serves.
template <class T>
class SaveFileSingleton : public ISaveFileHandler<T> {
public:
    // Set while the owner is being loaded from, or reset through, this type, so
    // that a save the owner requests meanwhile writes nothing. One lock per T.
    static inline bool isLocked = false;

    // The current record; a T with the type's defaults until a load replaces it.
    static const T& instance() { return Current(); }

    std::filesystem::path filePath() const override { return DataFolder::File(T::FileName); }

    std::optional<std::string> ToJson(ISaveFileSource<T>& source) const override {
        if (isLocked) return std::nullopt;
        return source.SaveJson(Build::IsDebug());
    }

    // A dry run only checks that the text parses.
    bool FromJson(const std::string& json, ISaveFileSource<T>* source, bool dryRun) const override {
        if (json.empty()) return false;
        // Read into the record the last load replaced: its storage serves again.
        T& parsed = Spare();
        if (!Json::ReadReplacing(json, parsed, json.capacity() - json.size())) {
            // The type's name in both places: the text may hold the account's password.
            Log::Warning(std::string("SaveFile<") + T::TypeName + ">:FromJson() - The json '" + T::TypeName +
                         "' was malformated.");
            return false;
        }
        if (dryRun) return true;
        std::swap(Current(), parsed);
        if (source) {
            Lock lock;
            source->LoadDataFrom(Current());
        }
        return true;
    }

    void Reset(ISaveFileSource<T>* source) const override {
        Current() = T{};
        if (source) {
            Lock lock;
            source->ResetData();
        }
    }

private:
    // Released on every exit, also when the owner throws.
    struct Lock {
        bool previous = std::exchange(isLocked, true);
        Lock() = default;
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock() { isLocked = previous; }
    };

    static T& Current() {
        static T current;
        return current;
    }
    static T& Spare() {
        static T spare;
        return spare;
    }
};

} // namespace tg
