#pragma once

#include "data/GenericList.h"
#include "platform/core/Json.h"

#include <string>
#include <utility>
#include <vector>

namespace tg {

// The stored form of the trainer's stores: a compact {"list":[...]} of records.
// An empty or unreadable text is an empty list, without a report: a store that
// was never written or was damaged starts over.
template <typename T>
struct JsonListText {
    static std::vector<T> Read(const std::string& text) {
        GenericList<T> wrapper;
        const Json::Value json = Json::Value::parse(text.begin(), text.end(), nullptr, false);
        if (json.is_object()) Json::FromJson(json, wrapper);
        return std::move(wrapper.list);
    }
    static std::string Write(const std::vector<T>& list) { return Json::Write(GenericList<T>{list}, false); }
};

} // namespace tg
