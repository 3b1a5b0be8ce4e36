#pragma once

#include "platform/core/Json.h"

#include <string>
#include <string_view>

namespace tg {

// A file of the data folder that grows by one JSON object per line, each
// stamped with the Unix time and its kind, so a person can follow it with tail.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string name) : name_(std::move(name)) {}

    // {"time": <Unix seconds>, "kind": kind}, for the caller to complete.
    static Json::Value Entry(std::string_view kind);
    // A failed write is logged as a warning; the record is then lost.
    void Append(const Json::Value& record) const;

private:
    std::string name_;
};

} // namespace tg
