#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tg::e2e {

struct RunResult {
    int exitCode = -1; // -1 when the process did not exit normally
    std::string out, err;
};

// RGBA pixels of a PNG, top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    const std::uint8_t* At(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }
};

// Each test gets a fresh temporary folder; the binary runs with its own
// environment less the variables that would change its configuration.
class BinaryFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // env entries are "NAME=value" to set, or "NAME" to remove.
    RunResult Run(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) const;
    // Runs headless with the test's data folder.
    RunResult RunHeadless(std::vector<std::string> args, const std::vector<std::string>& env = {}) const;
    std::filesystem::path Write(const std::string& name, const std::string& text) const;
    static Image LoadPng(const std::filesystem::path& file);
    // A save file of the data folder as JSON, and one written in its place,
    // through openssl under the deployment's save key: an outside judge of the
    // format. A discarded value when it cannot be read.
    nlohmann::json ReadSave(const std::string& name) const;
    void WriteSave(const std::string& name, const nlohmann::json& json) const;

    std::filesystem::path dir;
    std::filesystem::path dataDir() const { return dir / "data"; }
};

} // namespace tg::e2e
