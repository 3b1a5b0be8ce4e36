#pragma once

#include "platform/services/ServiceStatus.h"

#include <functional>
#include <string>

namespace tg {

class ServiceHost;

// The installation id of the local service: 32 random hexadecimal digits, made
// on the first request and kept in "installation_id.txt" of the data folder.
class InstallationService {
public:
    static constexpr const char* FileName = "installation_id.txt";

    explicit InstallationService(const ServiceHost& host) : host_(host) {}

    // Delivers the id on the next frame; faults before the service has started
    // and when a new id cannot be stored.
    void GetId(std::function<void(RequestStatus, const std::string&)> done);

private:
    std::string LoadOrCreate() const;

    const ServiceHost& host_;
};

} // namespace tg
