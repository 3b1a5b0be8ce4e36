// The notifications file of the last run, read for the id of the opening one.
#include "fuzz/FuzzChecks.h"
#include "platform/services/NotificationService.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tg::fuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int id = tg::NotificationService::IdIn(text, "notification_week_reminder");
    tg::fuzz::Require(id >= 1, "an id below 1");
    return 0;
}
