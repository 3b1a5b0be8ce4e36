/*
 * Runs web requests over one libcurl multi handle, driven by Poll. Each request becomes a Transfer
 * that goes through Defer and Start to Launch, which sets its handle up and adds it to the multi
 * handle. Poll moves the transfers on and gives each done one to Finish, which delivers it or, for
 * a redirect, sends it through Start again. Requests made while the library loads wait in
 * transfers_ for the next Poll to launch them; those that cannot start wait in refused_ for Poll
 * to report them.
 */
#include "platform/net/HttpClient.h"

#include "platform/core/Log.h"
#include "platform/net/CurlLibrary.h"
#include "platform/net/WebAddress.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>
#include <utility>

namespace tg {

// One request across all its hops. libcurl holds pointers to it (callback data, CURLOPT_PRIVATE)
// and into its postBody, so it is handed on by unique_ptr and keeps its address.
struct HttpClient::Transfer {
    CURL* easy = nullptr;
    std::string url;
    std::string postBody; // empty with `post` false: a GET
    bool post = false;
    // A multipart body, built anew for every hop: a sent one is not read again.
    HttpFields fields;
    // With `post` set, its presence makes Launch send a multipart body instead of postBody.
    std::optional<HttpFilePart> file;
    curl_mime* mime = nullptr;
    int hops = 0;
    std::string body;
    bool overCap = false;
    // Copied from the settings at each Launch, so Configure does not change the limit of a hop
    // under way.
    std::size_t cap = 0;
    // Bytes moved either way in this hop, -1 before its exchange begins, and when that count last changed.
    curl_off_t moved = -1;
    std::chrono::steady_clock::time_point lastMoved;
    std::chrono::seconds idleLimit{0};
    bool idle = false;
    Ref<Object> owner;
    Completion done;
    std::string failure = "refused address"; // handed on when it cannot start
    bool deferred = false;                    // its handle is made at the next Poll
    bool encodeFields = false;                // then `fields` become the form's body

    // A handle exists only once the library is loaded.
    ~Transfer() {
        // Without a handle Get may give null, and there is no mime body to free either: Launch
        // makes one only after it has checked the handle.
        if (!easy) return;
        CurlLibrary::Get()->mime_free(mime);
        CurlLibrary::Get()->easy_cleanup(easy);
    }
};

namespace {

// Five redirects are followed; the sixth fails in Finish, where hops has then reached 5.
constexpr int MaxRedirects = 5;

// Made with the first client, so that it outlives every client.
struct CurlGlobal {
    ~CurlGlobal() { CurlLibrary::CleanUp(); }
};

// The library's functions where a handle exists.
const CurlLibrary& Curl() { return *CurlLibrary::Get(); }

// A handle, or null when libcurl cannot be loaded.
CURL* NewHandle() {
    const CurlLibrary* curl = CurlLibrary::Get();
    return curl ? curl->easy_init() : nullptr;
}

// Returning another count than the one offered makes libcurl fail the transfer. The size is
// checked before the append, so the body never outgrows the cap: with a cap of 100 and 90 bytes
// held, 10 more are taken and 11 abort.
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
    Curl().easy_getinfo(transfer.easy, CURLINFO_PRETRANSFER_TIME_T, &begun);
    // Stays -1 through name lookup, connect and TLS handshake, so these do not count as silence.
    // The first real count, even 0, differs from -1 and stamps lastMoved. With a limit of 30
    // seconds, a total that stops changing at second 10 ends the transfer at the first callback
    // from second 40 on.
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

// Builds the form body in field order: {a, 1} and {b, "x y"} give "a=1&b=x%20y". An empty name or
// value passes length 0, for which libcurl measures the string itself and still gets an empty
// result. The escaped strings are libcurl's and must go back through its own free.
std::string Encode(CURL* easy, const HttpFields& fields) {
    std::string out;
    if (!easy) return out;
    const CurlLibrary& curl = Curl();
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        char* n = curl.easy_escape(easy, name.data(), static_cast<int>(name.size()));
        char* v = curl.easy_escape(easy, value.data(), static_cast<int>(value.size()));
        out += n ? n : "";
        out += '=';
        out += v ? v : "";
        curl.free(n);
        curl.free(v);
    }
    return out;
}

// libcurl copies the names and data into the parts, so the result does not point into fields or
// file. Values go in with their size, so a zero byte does not cut them short. The caller owns the
// result.
curl_mime* MakeMime(CURL* easy, const HttpFields& fields, const HttpFilePart& file) {
    const CurlLibrary& curl = Curl();
    curl_mime* mime = curl.mime_init(easy);
    for (const auto& [name, value] : fields) {
        curl_mimepart* part = curl.mime_addpart(mime);
        curl.mime_name(part, name.c_str());
        curl.mime_data(part, value.data(), value.size());
    }
    curl_mimepart* part = curl.mime_addpart(mime);
    curl.mime_name(part, file.field.c_str());
    curl.mime_filename(part, file.fileName.c_str());
    curl.mime_type(part, file.contentType.c_str());
    // A null pointer would drop the part's content setting; an empty file is still a part.
    curl.mime_data(part, file.bytes.empty() ? "" : reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
    return mime;
}

} // namespace

HttpClient& HttpClient::Get() {
    static HttpClient client;
    return client;
}

HttpClient::LibraryLoad HttpClient::LoadLibraryInBackground() {
    CurlLibrary::LoadInBackground();
    return {};
}

// Joins the load, so the caller has to keep the returned object: a temporary would wait on the
// spot and undo the gain of a background load.
HttpClient::LibraryLoad::~LibraryLoad() { CurlLibrary::AwaitBackground(); }

// No libcurl call here: the client is made before the library is needed.
HttpClient::HttpClient() { static CurlGlobal global; }

// The order matters: CancelAll takes the handles out of the multi handle and frees them before
// that one is closed. A set multi_ also means that the library is loaded, so Curl() can be used.
HttpClient::~HttpClient() {
    CancelAll();
    if (multi_) Curl().multi_cleanup(static_cast<CURLM*>(multi_));
}

bool HttpClient::IsAllowedUrl(std::string_view url) {
    const auto address = WebAddress::Parse(url);
    if (!address) return false;
    const std::string& h = address->host;
    return address->scheme == "https" || (address->scheme == "http" && (h == "127.0.0.1" || h == "localhost"));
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
    // Escaping needs a handle, so a deferred form keeps its fields for LaunchDeferred to encode.
    // When no handle can be made, Encode returns an empty body and Launch reports the failure.
    if (Defer(*transfer)) {
        transfer->fields = fields;
        transfer->encodeFields = true;
    } else {
        transfer->easy = NewHandle();
        transfer->postBody = Encode(transfer->easy, fields);
    }
    Start(std::move(transfer));
}

void HttpClient::PostMultipart(const std::string& url, const HttpFields& fields, HttpFilePart file,
                               Ref<Object> owner, Completion done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->url = url;
    transfer->post = true;
    transfer->owner = owner;
    transfer->done = std::move(done);
    if (!Defer(*transfer)) transfer->easy = NewHandle();
    transfer->fields = fields;
    transfer->file = std::move(file);
    Start(std::move(transfer));
}

void HttpClient::Fetch(const std::string& url, Ref<Object> owner, Completion done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->url = url;
    transfer->owner = owner;
    transfer->done = std::move(done);
    if (!Defer(*transfer)) transfer->easy = NewHandle();
    Start(std::move(transfer));
}

// While libcurl loads, a transfer gets its handle at the next Poll, where it
// would begin to move in any case, and those asked for after it wait too, so
// that they start in the order asked for.
bool HttpClient::Defer(Transfer& transfer) const {
    transfer.deferred = deferred_ > 0 || CurlLibrary::Loading();
    return transfer.deferred;
}

void HttpClient::Start(std::unique_ptr<Transfer> transfer) {
    if (!IsAllowedUrl(transfer->url)) {
        Log::Warning("HttpClient:Start() refused address '" + transfer->url + "'");
        refused_.push_back(std::move(transfer));
        return;
    }
    // Counted only past the address check, so that deferred_ matches the waiting entries of
    // transfers_. A redirected transfer arrives with the flag already cleared and is launched at
    // once.
    if (transfer->deferred) {
        ++deferred_;
        transfers_.push_back(std::move(transfer));
        return;
    }
    Launch(std::move(transfer));
}

void HttpClient::LaunchDeferred() {
    // The list is taken out first because Launch appends to transfers_, which would invalidate a
    // loop over it. Transfers already running are put back untouched.
    std::vector<std::unique_ptr<Transfer>> waiting = std::exchange(transfers_, {});
    deferred_ = 0;
    for (auto& transfer : waiting) {
        if (!transfer->deferred) {
            transfers_.push_back(std::move(transfer));
            continue;
        }
        transfer->deferred = false;
        // If the library is still loading, the first handle made here waits for it.
        transfer->easy = NewHandle();
        if (std::exchange(transfer->encodeFields, false)) {
            transfer->postBody = Encode(transfer->easy, transfer->fields);
            transfer->fields.clear();
        }
        Launch(std::move(transfer));
    }
}

void HttpClient::Launch(std::unique_ptr<Transfer> transfer) {
    CURL* easy = transfer->easy;
    // Queued rather than reported here; when LaunchDeferred was the caller, the same Poll delivers
    // it.
    if (!easy) {
        transfer->failure = "libcurl is missing";
        refused_.push_back(std::move(transfer));
        return;
    }
    const CurlLibrary& curl = Curl();
    if (!multi_) multi_ = curl.multi_init();
    transfer->cap = settings_.maxBodyBytes;
    // A redirect's own reply may have filled these; without clearing, its body would stand in
    // front of the next hop's.
    transfer->body.clear();
    transfer->overCap = false;
    transfer->moved = -1;
    transfer->idle = false;
    transfer->idleLimit = std::chrono::seconds(settings_.idleTimeoutSeconds);
    // Drops the options of the hop before, so that a POST turned into a GET is not sent as a POST
    // again, and lets go of the old mime body before it is freed below.
    curl.easy_reset(easy);
    curl.easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Off, so that a redirect ends the transfer and Finish can check its target first.
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings_.caFile.empty()) curl.easy_setopt(easy, CURLOPT_CAINFO, settings_.caFile.c_str());
    curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, settings_.connectTimeoutMs);
    // libcurl calls the progress function only with this set to 0; without it there would be no
    // idle limit.
    curl.easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl.easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl.easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    // Stops a reply whose announced length is over the cap before its body is read; OnBody catches
    // those that announce none.
    curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings_.maxBodyBytes));
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl.easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (transfer->post && transfer->file) {
        curl.mime_free(transfer->mime);
        transfer->mime = MakeMime(easy, transfer->fields, *transfer->file);
        curl.easy_setopt(easy, CURLOPT_MIMEPOST, transfer->mime);
    } else if (transfer->post) {
        // libcurl keeps only the pointer to the body, not a copy, so postBody must stay unchanged
        // while the handle is added. The explicit size spares it from measuring the text.
        curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->postBody.size()));
        curl.easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postBody.c_str());
    }
    curl.multi_add_handle(static_cast<CURLM*>(multi_), easy);
    transfers_.push_back(std::move(transfer));
}

void HttpClient::Poll() {
    if (deferred_ > 0) LaunchDeferred();
    // Delivered here, as every other outcome is, and never inside the call that asked.
    std::vector<std::unique_ptr<Transfer>> refused;
    // Swapped out so that a completion may ask again: a request refused during this loop lands in
    // refused_ and is reported at the next Poll.
    refused.swap(refused_);
    for (auto& transfer : refused)
        if (transfer->owner && transfer->done) transfer->done(HttpResponse{true, 0, {}, transfer->failure});
    if (transfers_.empty()) return;
    const CurlLibrary& curl = Curl();
    CURLM* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl.multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl.multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Read before the handle is removed, as the message does not outlive that. The removal in
        // turn must come before Finish, which may add the same handle again or free it.
        const int code = message->data.result;
        curl.multi_remove_handle(multi, message->easy_handle);
        if (transfer) Finish(*transfer, code);
    }
}

void HttpClient::Finish(Transfer& transfer, int curlCode) {
    const auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                 [&](const auto& t) { return t.get() == &transfer; });
    if (it == transfers_.end()) return;
    // Taken out of the list before anything else, so that Start can put it back for a redirect and
    // a completion can start or cancel transfers while this one stays alive to the end.
    std::unique_ptr<Transfer> owned = std::move(*it);
    transfers_.erase(it);

    HttpResponse response;
    if (curlCode == CURLE_OK) {
        Curl().easy_getinfo(owned->easy, CURLINFO_RESPONSE_CODE, &response.status);
        char* location = nullptr;
        Curl().easy_getinfo(owned->easy, CURLINFO_REDIRECT_URL, &location);
        // A 3xx reply without a target, such as 304, is delivered as an ordinary reply.
        if (response.status >= 300 && response.status < 400 && location) {
            // Copied because the text belongs to the handle, which Launch resets.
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
        // The flags come first: when a callback aborts, libcurl's own code tells only that it did,
        // not why.
        response.error = owned->overCap ? "reply body over the size limit"
                         : owned->idle  ? Curl().easy_strerror(CURLE_OPERATION_TIMEDOUT)
                                        : Curl().easy_strerror(static_cast<CURLcode>(curlCode));
    }
    if (response.failed)
        Log::Warning("HttpClient:Finish() " + std::string(owned->post ? "POST" : "GET") + " '" + owned->url +
                     "' failed: " + response.error);
    if (owned->owner && owned->done) owned->done(response);
}

void HttpClient::CancelAll() {
    // Deferred transfers have no handle yet and are just dropped. The others leave the multi
    // handle before their destructor frees them.
    CURLM* multi = static_cast<CURLM*>(multi_);
    for (auto& transfer : transfers_)
        if (transfer->easy) Curl().multi_remove_handle(multi, transfer->easy);
    transfers_.clear();
    refused_.clear();
    deferred_ = 0;
}

} // namespace tg
