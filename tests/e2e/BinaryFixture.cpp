#include "BinaryFixture.h"
#include "platform/core/Build.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace tg::e2e {
namespace fs = std::filesystem;

namespace {

constexpr auto Timeout = std::chrono::seconds(60);

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Environment(const std::vector<std::string>& changes) {
    std::vector<std::string> env;
    const auto changed = [&](const std::string& entry) {
        const std::string name = entry.substr(0, entry.find('='));
        if (name == "TANGOCHO_CONFIG" || name == "TANGOCHO_TEST_SCENES" || name == "TANGOCHO_ADS" ||
            name == "TANGOCHO_OFFLINE" || name == "LANG" || name == "LC_ALL" || name == "LC_MESSAGES")
            return true;
        for (const std::string& c : changes)
            if (c.substr(0, c.find('=')) == name) return true;
        return false;
    };
    for (char** e = environ; *e; ++e)
        if (!changed(*e)) env.emplace_back(*e);
    bool language = false;
    for (const std::string& c : changes) {
        if (c.find('=') != std::string::npos) env.push_back(c);
        language = language || c.starts_with("LANG=");
    }
    // A first start takes the desktop's language: runs are in English unless they name one.
    if (!language) env.emplace_back("LANG=C.UTF-8");
    return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// openssl enc with AES-256-ECB, PKCS#7 and single-line Base64 under the key of config/tangocho.json.
std::string OpenSsl(const std::string& mode, const fs::path& in) {
    const nlohmann::json config = nlohmann::json::parse(std::ifstream(tg::Build::SourceDir() / "config/tangocho.json"));
    std::ostringstream hex;
    for (unsigned char c : config["keys"]["save"].get<std::string>())
        hex << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(c);
    const std::string command = "/usr/bin/openssl enc -aes-256-ecb " + mode + " -a -A -K " + hex.str() + " -in '" +
                                in.string() + "' 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

} // namespace

nlohmann::json BinaryFixture::ReadSave(const std::string& name) const {
    return nlohmann::json::parse(OpenSsl("-d", dataDir() / name), nullptr, false);
}

void BinaryFixture::WriteSave(const std::string& name, const nlohmann::json& json) const {
    const std::string cipher = OpenSsl("-e", Write(name + ".plain", json.dump()));
    std::ofstream(dataDir() / name, std::ios::binary) << cipher;
}

void BinaryFixture::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "tangocho-e2e-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
    dir = pattern;
}

void BinaryFixture::TearDown() {
    if (!HasFailure()) fs::remove_all(dir);
    else std::printf("files of the failed test kept in %s\n", dir.c_str());
}

RunResult BinaryFixture::Run(const std::vector<std::string>& args, const std::vector<std::string>& env) const {
    std::vector<std::string> argv{TANGOCHO_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> envp = Environment(env);
    const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, Pointers(argv).data(), Pointers(envp).data());
    posix_spawn_file_actions_destroy(&actions);
    RunResult result;
    if (error != 0) {
        ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(error);
        return result;
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + Timeout;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << "tangocho did not end within " << Timeout.count() << " s";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = ReadAll(out);
    result.err = ReadAll(err);
    return result;
}

RunResult BinaryFixture::RunHeadless(std::vector<std::string> args, const std::vector<std::string>& env) const {
    args.insert(args.begin(), {"--headless", "--data-dir", dataDir().string()});
    return Run(args, env);
}

fs::path BinaryFixture::Write(const std::string& name, const std::string& text) const {
    const fs::path file = dir / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

Image BinaryFixture::LoadPng(const fs::path& file) {
    Image image;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        ADD_FAILURE() << "cannot read " << file << ": " << IMG_GetError();
        return image;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        ADD_FAILURE() << "cannot convert " << file << ": " << SDL_GetError();
        return image;
    }
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(std::size_t(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.rgba[std::size_t(y) * rgba->w * 4], static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace tg::e2e
