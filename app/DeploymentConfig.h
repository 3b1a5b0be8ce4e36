#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tg {

// What a deployment brings: the maker's service, the keys and the store and
// advertisement identifiers. No key or address is a constant of the code.
struct DeploymentConfig {
    // The single-course applications of the store, by course language.
    static constexpr std::array<std::string_view, 9> CourseNames = {
        "English", "Spanish", "French", "German", "Italian", "Russian", "Portuguese", "Japanese", "Korean"};
    // The account service's shared key, for signing recover requests.
    static constexpr std::size_t RecoveryKeyLength = 64;

    std::string serviceBaseUrl;
    std::string serviceCaFile; // optional: trust this PEM bundle instead of the system's authorities
    long connectTimeoutSeconds = 15; // optional
    long idleTimeoutSeconds = 30;    // optional: a transfer that receives nothing this long fails
    std::string saveKey;
    std::string recoveryKey;
    std::string contentKey;
    std::map<std::string, std::string> adUnits; // placement name -> unit id
    std::string appPackage; // this application's own package identifier
    std::string umbrellaPackage;
    std::map<std::string, std::string> coursePackages; // course name -> package id

    // Throws ExitError(exit_code::Failure) "cannot read config file 'X': ..." when
    // the file is missing, unreadable, malformed or incomplete.
    static DeploymentConfig Load(const std::filesystem::path& file);
    // The same for the text of that file.
    static DeploymentConfig Parse(const std::string& text, const std::filesystem::path& file);

    // The file to read: the --config value, else $TANGOCHO_CONFIG, else the first
    // existing of <exe dir>/config/tangocho.json, <exe dir>/../config/tangocho.json
    // and <source dir>/config/tangocho.json; the first of these when none exists.
    static std::filesystem::path Resolve(const std::string& option, const char* environment,
                                         const std::filesystem::path& executableDir,
                                         const std::filesystem::path& sourceDir);
};

} // namespace tg
