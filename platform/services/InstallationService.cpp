#include "platform/services/InstallationService.h"

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/StoredFile.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/ServiceHost.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

namespace tg {
namespace {
constexpr std::size_t IdLength = 32;

bool IsId(const std::string& text) {
    return text.size() == IdLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Not the shared generator: drawing from it would shift the learner's shuffles.
std::string NewId() {
    std::random_device device;
    std::string id;
    for (std::size_t i = 0; i < IdLength; ++i) id += "0123456789abcdef"[device() % 16];
    return id;
}

} // namespace

std::string InstallationService::LoadOrCreate() const {
    const auto file = DataFolder::File(FileName);
    std::string stored;
    std::ifstream(file) >> stored;
    if (IsId(stored)) return stored;
    if (std::filesystem::exists(file))
        Log::Warning("InstallationService:GetId() '" + file.string() + "' holds no valid id; a new one is made");
    std::string id = NewId();
    StoredFile::Outcome outcome = StoredFile::MakePrivateFolder(file.parent_path());
    if (outcome.Ok()) outcome = StoredFile::Write(file, id + '\n');
    if (outcome.Ok()) return id;
    Log::Warning("InstallationService:GetId() cannot write '" + file.string() + "': " + outcome.Reason());
    return {};
}

void InstallationService::GetId(std::function<void(RequestStatus, const std::string&)> done) {
    MainThreadQueue::Get().Post([this, done = std::move(done)] {
        const std::string id = host_.Started() ? LoadOrCreate() : std::string();
        if (done) done(id.empty() ? RequestStatus::Faulted : RequestStatus::Completed, id);
    });
}

} // namespace tg
