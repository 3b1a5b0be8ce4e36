#pragma once

#include "data/ISaveFileSource.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tg {

// A save-record type's side of a save: where its file lies and how an owner's
// record becomes JSON text and back.
template <class T>
class ISaveFileHandler {
public:
    virtual ~ISaveFileHandler() = default;

    // The persistent data folder joined with the record's file name.
    virtual std::filesystem::path filePath() const = 0;
    // Nothing while the record type is locked by a load or reset of its owner.
    virtual std::optional<std::string> ToJson(ISaveFileSource<T>& source) const = 0;
    // True when the text was taken.
    virtual bool FromJson(const std::string& json, ISaveFileSource<T>* source, bool dryRun) const = 0;
    virtual void Reset(ISaveFileSource<T>* source) const = 0;
};

} // namespace tg
