#include "platform/audio/MediaVolume.h"

#include "platform/audio/IAudioBackend.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tg {
namespace {

struct MediaVolumeFile {
    int step = -1;

    template <class V>
    void Fields(V& v) {
        v("step", step);
    }
};

} // namespace

std::optional<int> MediaVolume::Step() {
    const std::filesystem::path file = DataFolder::File(FileName);
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return MaxStep;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    MediaVolumeFile stored;
    if (in && Json::Read(text.str(), stored) && stored.step >= 0 && stored.step <= MaxStep) return stored.step;
    Log::Warning("MediaVolume:Step() '" + file.string() + "' holds no volume step");
    return std::nullopt;
}

bool MediaVolume::SetStep(int step) {
    const std::filesystem::path file = DataFolder::File(FileName);
    const std::filesystem::path temporary = std::filesystem::path(file).concat(".tmp");
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << Json::Write(MediaVolumeFile{std::clamp(step, 0, MaxStep)}, false) << '\n';
        if (!out.flush()) error = std::make_error_code(std::errc::io_error);
    }
    if (!error) std::filesystem::rename(temporary, file, error);
    if (!error) return true;
    Log::Warning("MediaVolume:SetStep() cannot write '" + file.string() + "': " + error.message());
    return false;
}

void MediaVolume::Apply(IAudioBackend& backend) {
    if (const std::optional<int> step = Step()) backend.SetMasterVolume(static_cast<float>(*step) / MaxStep);
}

} // namespace tg
