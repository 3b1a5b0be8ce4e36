#include "platform/net/CurlLibrary.h"

#include "platform/core/HelperThread.h"
#include "platform/core/Log.h"

#include <dlfcn.h>

#include <chrono>
#include <future>
#include <mutex>
#include <string>

namespace tg {
namespace {

struct Loaded {
    CurlLibrary functions{};
    std::string error; // empty when loaded
};

template <typename F>
bool Resolve(void* library, const char* name, F& function, std::string& error) {
    function = reinterpret_cast<F>(dlsym(library, name));
    if (!function && error.empty()) error = std::string("no function ") + name;
    return function != nullptr;
}

// Off the main thread: nothing here logs.
Loaded Load() {
    Loaded loaded;
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        loaded.error = dlerror();
        return loaded;
    }
    CurlLibrary& c = loaded.functions;
    std::string& e = loaded.error;
    decltype(&curl_global_init) globalInit = nullptr;
    const bool all =
        Resolve(library, "curl_global_init", globalInit, e) & Resolve(library, "curl_global_cleanup", c.global_cleanup, e) &
        Resolve(library, "curl_easy_init", c.easy_init, e) & Resolve(library, "curl_easy_cleanup", c.easy_cleanup, e) &
        Resolve(library, "curl_easy_reset", c.easy_reset, e) & Resolve(library, "curl_easy_setopt", c.easy_setopt, e) &
        Resolve(library, "curl_easy_getinfo", c.easy_getinfo, e) & Resolve(library, "curl_easy_escape", c.easy_escape, e) &
        Resolve(library, "curl_easy_strerror", c.easy_strerror, e) & Resolve(library, "curl_free", c.free, e) &
        Resolve(library, "curl_mime_init", c.mime_init, e) & Resolve(library, "curl_mime_free", c.mime_free, e) &
        Resolve(library, "curl_mime_addpart", c.mime_addpart, e) & Resolve(library, "curl_mime_name", c.mime_name, e) &
        Resolve(library, "curl_mime_data", c.mime_data, e) & Resolve(library, "curl_mime_filename", c.mime_filename, e) &
        Resolve(library, "curl_mime_type", c.mime_type, e) & Resolve(library, "curl_multi_init", c.multi_init, e) &
        Resolve(library, "curl_multi_cleanup", c.multi_cleanup, e) &
        Resolve(library, "curl_multi_add_handle", c.multi_add_handle, e) &
        Resolve(library, "curl_multi_remove_handle", c.multi_remove_handle, e) &
        Resolve(library, "curl_multi_perform", c.multi_perform, e) &
        Resolve(library, "curl_multi_info_read", c.multi_info_read, e);
    // Once for the process, before any handle exists.
    if (all && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) e = "curl_global_init failed";
    return loaded;
}

struct Loader {
    std::once_flag started;
    std::future<Loaded> pending;
    const CurlLibrary* taken = nullptr;
};

Loader& Background() {
    static Loader loader;
    return loader;
}

} // namespace

void CurlLibrary::LoadInBackground() {
    Loader& loader = Background();
    std::call_once(loader.started,
                   [&loader] { loader.pending = std::async(std::launch::async, HelperThread::Body(Load)); });
}

void CurlLibrary::AwaitBackground() {
    if (Background().pending.valid()) Background().pending.wait();
}

bool CurlLibrary::Loading() {
    const std::future<Loaded>& pending = Background().pending;
    return pending.valid() && pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

const CurlLibrary* CurlLibrary::Get() {
    static const Loaded loaded = [] {
        LoadInBackground();
        Loaded taken = Background().pending.get();
        if (!taken.error.empty()) Log::Error("CurlLibrary:Get() cannot load libcurl: " + taken.error);
        return taken;
    }();
    Background().taken = loaded.error.empty() ? &loaded.functions : nullptr;
    return Background().taken;
}

void CurlLibrary::CleanUp() {
    if (const CurlLibrary* library = Background().taken) library->global_cleanup();
    Background().taken = nullptr;
}

} // namespace tg
