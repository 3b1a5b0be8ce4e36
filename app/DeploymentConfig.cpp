#include "app/DeploymentConfig.h"

#include "app/ExitError.h"
#include "app/InstallPath.h"
#include "app/TextFile.h"
#include "data/SaveManager.h"
#include "platform/net/HttpClient.h"

#include <nlohmann/json.hpp>

#include <algorithm>


namespace tg {
namespace {

using JsonValue = nlohmann::ordered_json;

struct Invalid {
    std::string reason;
};

const JsonValue& Member(const JsonValue& object, const char* key, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) throw Invalid{"missing '" + where + key + "'"};
    return *it;
}

std::string String(const JsonValue& object, const char* key, const std::string& where = "") {
    const JsonValue& value = Member(object, key, where);
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        throw Invalid{"'" + where + key + "' must be a non-empty string"};
    return value.get<std::string>();
}

// Optional whole seconds above 0.
long Seconds(const JsonValue& object, const char* key, long fallback) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number_integer() || it->get<long long>() <= 0 || it->get<long long>() > 3600)
        throw Invalid{"'service." + std::string(key) + "' must be a whole number of seconds from 1 to 3600"};
    return static_cast<long>(it->get<long long>());
}

const JsonValue& Object(const JsonValue& object, const char* key) {
    const JsonValue& value = Member(object, key, "");
    if (!value.is_object()) throw Invalid{"'" + std::string(key) + "' must be an object"};
    return value;
}

DeploymentConfig FromJson(const JsonValue& root) {
    if (!root.is_object()) throw Invalid{"the top level must be an object"};
    DeploymentConfig config;
    const JsonValue& service = Object(root, "service");
    config.serviceBaseUrl = String(service, "baseUrl", "service.");
    if (!HttpClient::IsAllowedUrl(config.serviceBaseUrl))
        throw Invalid{"'service.baseUrl' must be an https address (plain http only to 127.0.0.1 or localhost)"};
    if (service.contains("caFile")) config.serviceCaFile = String(service, "caFile", "service.");
    config.connectTimeoutSeconds = Seconds(service, "connectTimeoutSeconds", config.connectTimeoutSeconds);
    config.idleTimeoutSeconds = Seconds(service, "idleTimeoutSeconds", config.idleTimeoutSeconds);

    const JsonValue& keys = Object(root, "keys");
    config.saveKey = String(keys, "save", "keys.");
    // The save manager's own rule, so that a key it would refuse stops the start.
    if (!SaveManager::IsSaveKey(config.saveKey))
        throw Invalid{"'keys.save' must be 32 printable ASCII characters"};
    config.recoveryKey = String(keys, "recovery", "keys.");
    if (config.recoveryKey.size() != DeploymentConfig::RecoveryKeyLength ||
        !std::all_of(config.recoveryKey.begin(), config.recoveryKey.end(), [](char c) { return c > 0x20 && c < 0x7f; }))
        throw Invalid{"'keys.recovery' must be " + std::to_string(DeploymentConfig::RecoveryKeyLength) +
                      " printable ASCII characters without spaces"};
    config.contentKey = String(keys, "content", "keys.");

    for (const auto& [name, unit] : Object(root, "adUnits").items()) {
        if (!unit.is_string()) throw Invalid{"'adUnits." + name + "' must be a string"};
        config.adUnits[name] = unit.get<std::string>();
    }

    const JsonValue& store = Object(root, "store");
    config.appPackage = String(store, "app", "store.");
    config.umbrellaPackage = String(store, "umbrella", "store.");
    const JsonValue& courses = Member(store, "courses", "store.");
    if (!courses.is_object()) throw Invalid{"'store.courses' must be an object of course name to package id"};
    for (const std::string_view course : DeploymentConfig::CourseNames)
        config.coursePackages[std::string(course)] = String(courses, std::string(course).c_str(), "store.courses.");
    if (courses.size() != DeploymentConfig::CourseNames.size())
        throw Invalid{"'store.courses' names a course that has no application"};
    return config;
}

} // namespace

DeploymentConfig DeploymentConfig::Load(const std::filesystem::path& file) {
    return Parse(TextFile::Read(file, "config", exit_code::Failure), file);
}

DeploymentConfig DeploymentConfig::Parse(const std::string& text, const std::filesystem::path& file) {
    const auto fail = [&](const std::string& reason) {
        return ExitError(exit_code::Failure, "cannot read config file '" + file.string() + "': " + reason);
    };
    try {
        return FromJson(JsonValue::parse(text));
    } catch (const JsonValue::parse_error& e) {
        // The position only: the parser's message quotes the file, which holds keys.
        throw fail("malformed JSON at byte " + std::to_string(e.byte));
    } catch (const JsonValue::out_of_range&) {
        throw fail("malformed JSON: a number is out of range");
    } catch (const Invalid& e) {
        throw fail(e.reason);
    }
}

std::filesystem::path DeploymentConfig::Resolve(const std::string& option, const char* environment,
                                                const std::filesystem::path& executableDir,
                                                const std::filesystem::path& sourceDir) {
    if (!option.empty()) return option;
    if (environment && *environment) return environment;
    return InstallPath::Find(std::filesystem::path("config") / "tangocho.json", executableDir, sourceDir);
}

} // namespace tg
