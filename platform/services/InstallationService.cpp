#include "platform/services/InstallationService.h"

#include "platform/core/DataFolder.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/ServiceHost.h"
#include "platform/services/StoredId.h"

namespace tg {

std::string InstallationService::LoadOrCreate() const {
    return StoredId::LoadOrCreate(DataFolder::File(FileName), "InstallationService:GetId()");
}

void InstallationService::GetId(std::function<void(RequestStatus, const std::string&)> done) {
    MainThreadQueue::Get().Post([this, done = std::move(done)] {
        const std::string id = host_.Started() ? LoadOrCreate() : std::string();
        if (done) done(id.empty() ? RequestStatus::Faulted : RequestStatus::Completed, id);
    });
}

} // namespace tg
