#pragma once

#include <memory>
#include <string>

namespace tg {

// Holds SDL's video subsystem open while anything needs it: the first holder
// initialises it, the last one shuts it down. A window needs it; the headless
// renderer does not.
class SdlVideo {
public:
    // Null, with SDL's reason in error, when there is no usable video device.
    static std::shared_ptr<SdlVideo> Acquire(std::string& error);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

private:
    SdlVideo() = default;
};

} // namespace tg
