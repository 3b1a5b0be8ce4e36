#include "platform/audio/MediaVolume.h"

#include "platform/audio/IAudioBackend.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/StoredFile.h"

#include <algorithm>
#include <filesystem>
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
    const std::optional<std::string> text = StoredFile::Read(file);
    MediaVolumeFile stored;
    if (text && Json::Read(*text, stored) && stored.step >= 0 && stored.step <= MaxStep) return stored.step;
    Log::Warning("MediaVolume:Step() '" + file.string() + "' holds no volume step");
    return std::nullopt;
}

bool MediaVolume::SetStep(int step) {
    const std::filesystem::path file = DataFolder::File(FileName);
    StoredFile::Outcome outcome = StoredFile::MakePrivateFolder(file.parent_path());
    if (outcome.Ok())
        outcome = StoredFile::Write(file, Json::Write(MediaVolumeFile{std::clamp(step, 0, MaxStep)}, false) + '\n');
    if (outcome.Ok()) return true;
    Log::Warning("MediaVolume:SetStep() cannot write '" + file.string() + "': " + outcome.Reason());
    return false;
}

void MediaVolume::Apply(IAudioBackend& backend) {
    if (const std::optional<int> step = Step()) backend.SetMasterVolume(static_cast<float>(*step) / MaxStep);
}

} // namespace tg
