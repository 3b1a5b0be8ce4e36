/*
 * Decrypts and encrypts the saved profile with the openssl command, using the key from the
 * repository's configuration. Read and Write differ in the arguments they pass to Openssl, which
 * adds the cipher, the Base64 form and the key. Tests should ask ToolExists first and skip without
 * the tool.
 */
#pragma once

#include "platform/core/Build.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>

namespace tg::e2e {

// The saved profile "profile.crypt" of a data folder, read and written by
// openssl under the deployment's save key, so that the file format is judged
// by an outside tool.
class ProfileFile {
public:
    // The same absolute path that Openssl runs.
    static bool ToolExists() { return std::filesystem::exists("/usr/bin/openssl"); }

    static nlohmann::json Read(const std::filesystem::path& dataDir) {
        // Without -out the plain text comes back through the pipe; if there is none, parse throws.
        return nlohmann::json::parse(Openssl("-d -in '" + (dataDir / "profile.crypt").string() + "'"));
    }
    static void Write(const std::filesystem::path& dataDir, const nlohmann::json& profile) {
        const std::filesystem::path plain = dataDir / "profile.plain";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // openssl reads it.
        std::ofstream(plain) << profile.dump();
        // No -d means encrypt.
        Openssl("-in '" + plain.string() + "' -out '" + (dataDir / "profile.crypt").string() + "'");
        std::filesystem::remove(plain);
    }

private:
    static std::string Openssl(const std::string& arguments) {
        const nlohmann::json config =
            nlohmann::json::parse(std::ifstream(tg::Build::SourceDir() / "config/tangocho.json"));
        std::ostringstream hex;
        for (unsigned char c : config["keys"]["save"].get<std::string>())
            hex << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(c);
        const std::string command = "/usr/bin/openssl enc -aes-256-ecb -base64 -A -K " + hex.str() + " " + arguments;
        std::string out;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            std::array<char, 4096> buffer;
            for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), n);
            pclose(pipe);
        }
        return out;
    }
};

} // namespace tg::e2e
