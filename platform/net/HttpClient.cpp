#include "platform/net/HttpClient.h"

#include "platform/core/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <optional>

namespace tg {

struct HttpClient::Transfer {
    CURL* easy = nullptr;
    std::string url;
    std::string postBody; // empty with `post` false: a GET
    bool post = false;
    // A multipart body, built anew for every hop: a sent one is not read again.
    HttpFields fields;
    std::optional<HttpFilePart> file;
    curl_mime* mime = nullptr;
    int hops = 0;
    std::string body;
    bool overCap = false;
    std::size_t cap = 0;
    // Bytes moved either way in this hop, -1 before its exchange begins, and when that count last changed.
    curl_off_t moved = -1;
    std::chrono::steady_clock::time_point lastMoved;
    std::chrono::seconds idleLimit{0};
    bool idle = false;
    Ref<Object> owner;
    Completion done;

    ~Transfer() {
        curl_mime_free(mime);
        if (easy) curl_easy_cleanup(easy);
    }
};

namespace {

constexpr int MaxRedirects = 5;

// libcurl is set up once for the process, before any handle exists.
struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<HttpClient::Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.cap) {
        transfer.overCap = true;
        return 0; // aborts the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// libcurl's own low-speed check averages over its last seconds, so right after
// an upload it would fire late; this one counts from the last byte itself.
int OnProgress(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
    auto& transfer = *static_cast<HttpClient::Transfer*>(user);
    const auto now = std::chrono::steady_clock::now();
    // The way there has the connect time-out; the quiet time starts with the exchange.
    curl_off_t begun = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_PRETRANSFER_TIME_T, &begun);
    const curl_off_t moved = begun > 0 ? received + sent : -1;
    if (moved != transfer.moved) {
        transfer.moved = moved;
        transfer.lastMoved = now;
        return 0;
    }
    if (moved < 0 || now - transfer.lastMoved < transfer.idleLimit) return 0;
    transfer.idle = true;
    return 1; // aborts the transfer
}

std::string Encode(CURL* easy, const HttpFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        char* n = curl_easy_escape(easy, name.data(), static_cast<int>(name.size()));
        char* v = curl_easy_escape(easy, value.data(), static_cast<int>(value.size()));
        out += n ? n : "";
        out += '=';
        out += v ? v : "";
        curl_free(n);
        curl_free(v);
    }
    return out;
}

curl_mime* MakeMime(CURL* easy, const HttpFields& fields, const HttpFilePart& file) {
    curl_mime* mime = curl_mime_init(easy);
    for (const auto& [name, value] : fields) {
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_name(part, name.c_str());
        curl_mime_data(part, value.data(), value.size());
    }
    curl_mimepart* part = curl_mime_addpart(mime);
    curl_mime_name(part, file.field.c_str());
    curl_mime_filename(part, file.fileName.c_str());
    curl_mime_type(part, file.contentType.c_str());
    // A null pointer would drop the part's content setting; an empty file is still a part.
    curl_mime_data(part, file.bytes.empty() ? "" : reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
    return mime;
}

} // namespace

HttpClient& HttpClient::Get() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    static CurlGlobal global;
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    CancelAll();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

bool HttpClient::IsAllowedUrl(std::string_view url) {
    CURLU* parsed = curl_url();
    const std::string text(url);
    bool allowed = false;
    if (curl_url_set(parsed, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
            const std::string_view s(scheme), h(host);
            allowed = s == "https" || (s == "http" && (h == "127.0.0.1" || h == "localhost"));
        }
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(parsed);
    return allowed;
}

std::string HttpClient::Join(std::string_view base, std::string_view path) {
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    return std::string(base) + "/" + std::string(path);
}

void HttpClient::PostForm(const std::string& url, const HttpFields& fields, Ref<Object> owner, Completion done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->url = url;
    transfer->post = true;
    transfer->owner = owner;
    transfer->done = std::move(done);
    transfer->easy = curl_easy_init();
    transfer->postBody = Encode(transfer->easy, fields);
    Start(std::move(transfer));
}

void HttpClient::PostMultipart(const std::string& url, const HttpFields& fields, HttpFilePart file,
                               Ref<Object> owner, Completion done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->url = url;
    transfer->post = true;
    transfer->owner = owner;
    transfer->done = std::move(done);
    transfer->easy = curl_easy_init();
    transfer->fields = fields;
    transfer->file = std::move(file);
    Start(std::move(transfer));
}

void HttpClient::Fetch(const std::string& url, Ref<Object> owner, Completion done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->url = url;
    transfer->owner = owner;
    transfer->done = std::move(done);
    transfer->easy = curl_easy_init();
    Start(std::move(transfer));
}

void HttpClient::Start(std::unique_ptr<Transfer> transfer) {
    if (!IsAllowedUrl(transfer->url)) {
        Log::Warning("HttpClient:Start() refused address '" + transfer->url + "'");
        refused_.push_back(std::move(transfer));
        return;
    }
    CURL* easy = transfer->easy;
    transfer->cap = settings_.maxBodyBytes;
    transfer->body.clear();
    transfer->overCap = false;
    transfer->moved = -1;
    transfer->idle = false;
    transfer->idleLimit = std::chrono::seconds(settings_.idleTimeoutSeconds);
    curl_easy_reset(easy);
    curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings_.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, settings_.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, settings_.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings_.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (transfer->post && transfer->file) {
        curl_mime_free(transfer->mime);
        transfer->mime = MakeMime(easy, transfer->fields, *transfer->file);
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer->mime);
    } else if (transfer->post) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->postBody.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postBody.c_str());
    }
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    transfers_.push_back(std::move(transfer));
}

void HttpClient::Poll() {
    // Delivered here, as every other outcome is, and never inside the call that asked.
    std::vector<std::unique_ptr<Transfer>> refused;
    refused.swap(refused_);
    for (auto& transfer : refused)
        if (transfer->owner && transfer->done) transfer->done(HttpResponse{true, 0, {}, "refused address"});
    if (transfers_.empty()) return;
    CURLM* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        const int code = message->data.result;
        curl_multi_remove_handle(multi, message->easy_handle);
        if (transfer) Finish(*transfer, code);
    }
}

void HttpClient::Finish(Transfer& transfer, int curlCode) {
    const auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                 [&](const auto& t) { return t.get() == &transfer; });
    if (it == transfers_.end()) return;
    std::unique_ptr<Transfer> owned = std::move(*it);
    transfers_.erase(it);

    HttpResponse response;
    if (curlCode == CURLE_OK) {
        curl_easy_getinfo(owned->easy, CURLINFO_RESPONSE_CODE, &response.status);
        char* location = nullptr;
        curl_easy_getinfo(owned->easy, CURLINFO_REDIRECT_URL, &location);
        if (response.status >= 300 && response.status < 400 && location) {
            const std::string next(location);
            if (owned->hops >= MaxRedirects) {
                response = {true, 0, {}, "too many redirects"};
            } else if (!IsAllowedUrl(next)) {
                response = {true, 0, {}, "redirect to a refused address"};
            } else {
                owned->url = next;
                ++owned->hops;
                // 307 and 308 keep the method and its body; the others turn into a GET.
                if (response.status != 307 && response.status != 308) {
                    owned->post = false;
                    owned->postBody.clear();
                    owned->file.reset();
                }
                Start(std::move(owned));
                return;
            }
        } else {
            response.body = std::move(owned->body);
        }
    } else {
        response.failed = true;
        response.error = owned->overCap ? "reply body over the size limit"
                         : owned->idle  ? curl_easy_strerror(CURLE_OPERATION_TIMEDOUT)
                                        : curl_easy_strerror(static_cast<CURLcode>(curlCode));
    }
    if (response.failed)
        Log::Warning("HttpClient:Finish() " + std::string(owned->post ? "POST" : "GET") + " '" + owned->url +
                     "' failed: " + response.error);
    if (owned->owner && owned->done) owned->done(response);
}

void HttpClient::CancelAll() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    for (auto& transfer : transfers_) curl_multi_remove_handle(multi, transfer->easy);
    transfers_.clear();
    refused_.clear();
}

} // namespace tg
