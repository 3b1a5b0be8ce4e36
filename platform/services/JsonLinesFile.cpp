#include "platform/services/JsonLinesFile.h"

#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"

#include <filesystem>
#include <fstream>

namespace tg {

Json::Value JsonLinesFile::Entry(std::string_view kind) {
    Json::Value record = Json::Value::object();
    record["time"] = Clock::UnixSeconds();
    record["kind"] = kind;
    return record;
}

void JsonLinesFile::Append(const Json::Value& record) const {
    const auto file = DataFolder::File(name_);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << Json::Dump(record, false) << '\n';
    out.flush();
    if (!out) Log::Warning("JsonLinesFile:Append() cannot write '" + file.string() + "'");
}

} // namespace tg
