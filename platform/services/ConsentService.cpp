#include "platform/services/ConsentService.h"

#include "platform/services/MainThreadQueue.h"

namespace tg {
namespace {
ConsentService& Slot(bool reset) {
    static ConsentService service;
    if (reset) service = ConsentService();
    return service;
}
} // namespace

ConsentService& ConsentService::Get() { return Slot(false); }
void ConsentService::Reset() { Slot(true); }

void ConsentService::RequestConsentInfoUpdate(const RequestParameters&, std::function<void(Error)> done) {
    MainThreadQueue::Get().Post([this, done = std::move(done)] {
        status_ = ConsentStatus::NotRequired;
        if (done) done(std::nullopt);
    });
}

void ConsentService::LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, Error)> done) {
    MainThreadQueue::Get().Post([done = std::move(done)] {
        if (done) done(nullptr, Error("no consent form is available on this platform"));
    });
}

} // namespace tg
