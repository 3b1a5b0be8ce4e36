#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tg {

// What a finished transfer hands on. A transfer that failed at the network
// level (refused, time-out, certificate, cap, refused address) has `failed`
// set, an empty body and the reason in `error`; an HTTP error status is not a
// failure: its body is delivered as any other.
struct HttpResponse {
    bool failed = false;
    long status = 0;
    std::string body;
    std::string error;
};

struct HttpSettings {
    // A PEM bundle to trust instead of the system's authorities; empty: the system store.
    std::string caFile;
    long connectTimeoutMs = 15'000;
    // A transfer that moves no byte either way for this long, once connected, fails.
    long idleTimeoutSeconds = 30;
    std::size_t maxBodyBytes = 32u << 20;
};

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// The one file part of a multipart form.
struct HttpFilePart {
    std::string field;
    std::string fileName;
    std::string contentType;
    std::vector<std::uint8_t> bytes;
};

// The program's one web client over libcurl's multi interface. Poll() runs
// once a frame on the main thread and never waits; completions run inside it,
// and only while their owner is alive. Peer and host verification are always
// on. Only https addresses are reached, plain http only on the loopback host;
// the same rule holds for every redirect, which is followed here by hand so
// that each hop is checked. No field or body reaches a log line.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    static HttpClient& Get();
    // Waits, when destroyed, for a load begun: the process must not exit
    // beside it.
    struct LibraryLoad {
        LibraryLoad() = default;
        LibraryLoad(const LibraryLoad&) = delete;
        LibraryLoad& operator=(const LibraryLoad&) = delete;
        ~LibraryLoad();
    };
    // Starts loading libcurl on a thread of its own; the first transfer waits
    // for it. Without this call the first transfer loads it.
    [[nodiscard]] static LibraryLoad LoadLibraryInBackground();
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void Configure(HttpSettings settings) { settings_ = std::move(settings); }
    const HttpSettings& Settings() const { return settings_; }

    // An URL-encoded form post, the fields in the given order.
    void PostForm(const std::string& url, const HttpFields& fields, Ref<Object> owner, Completion done);
    // A multipart form post: the text fields in the given order, then the file part.
    void PostMultipart(const std::string& url, const HttpFields& fields, HttpFilePart file, Ref<Object> owner,
                       Completion done);
    // A download of bytes (pictures too).
    void Fetch(const std::string& url, Ref<Object> owner, Completion done);

    // Moves the transfers on and delivers the finished ones.
    void Poll();
    bool Busy() const { return !transfers_.empty() || !refused_.empty(); }
    // Drops every transfer without calling its completion (teardown).
    void CancelAll();

    // https anywhere; http only to 127.0.0.1 or localhost; nothing else.
    static bool IsAllowedUrl(std::string_view url);
    // base and path joined by exactly one slash.
    static std::string Join(std::string_view base, std::string_view path);

    struct Transfer;

private:
    bool Defer(Transfer& transfer) const;
    void Start(std::unique_ptr<Transfer> transfer);
    void Launch(std::unique_ptr<Transfer> transfer);
    void LaunchDeferred();
    void Finish(Transfer& transfer, int curlCode);

    HttpSettings settings_;
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<std::unique_ptr<Transfer>> refused_;
    int deferred_ = 0; // transfers waiting in transfers_ for their handle
};

} // namespace tg
