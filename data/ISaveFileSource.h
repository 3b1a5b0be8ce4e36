#pragma once

#include "platform/core/Json.h"

#include <string>

namespace tg {

// The owner of saved data: turns its live state into a save record T and back.
template <class T>
class ISaveFileSource {
public:
    virtual ~ISaveFileSource() = default;

    // A record holding the owner's current data.
    virtual T SaveDataTo() = 0;
    // The record's text as Json::Write gives it. An owner with large lists may
    // write them where they are, without copying them into a record first.
    virtual std::string SaveJson(bool indented) { return Json::Write(SaveDataTo(), indented); }
    // Replaces the owner's data by the record's.
    virtual void LoadDataFrom(const T& data) = 0;
    // Sets the owner's data to its start values.
    virtual void ResetData() = 0;
};

} // namespace tg
