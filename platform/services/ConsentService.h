#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tg {

class ConsentForm;

// The user-consent service of this machine. A desktop build asks for no
// consent: after an update the status is "not required", no form is ever
// available, and no consent string (IABTCF_PurposeConsents or any other) is kept.
class ConsentService {
public:
    enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
    using Error = std::optional<std::string>;

    struct RequestParameters {
        bool tagForUnderAgeOfConsent = false;
        // Debug settings: the EEA geography forced on the listed test devices.
        bool debugGeographyEea = false;
        std::vector<std::string> testDeviceHashedIds;
    };

    static ConsentService& Get();
    // A fresh service (tests).
    static void Reset();

    // Completes on a later frame, through the main-thread queue.
    void RequestConsentInfoUpdate(const RequestParameters& parameters, std::function<void(Error)> done);
    ConsentStatus consentStatus() const { return status_; }
    bool IsConsentFormAvailable() const { return false; }
    // Always fails here: there is no form to load.
    void LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, Error)> done);

private:
    ConsentStatus status_ = ConsentStatus::Unknown;
};

// A loaded consent form; this machine never makes one.
class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    virtual void Show(std::function<void(ConsentService::Error)> dismissed) = 0;
};

} // namespace tg
