#include "tests/peer/TestPeer.h"

#include "tests/peer/TestCertificates.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace tg::test {

const char* const TestPeer::ContentPath = "/content/cache.php";

namespace {

std::unique_ptr<httplib::Server> MakeServer(TestPeer::Tls tls) {
    const TestCertificates* c = tls == TestPeer::Tls::None ? nullptr : &TestCertificates::Get();
    switch (tls) {
    case TestPeer::Tls::None: return std::make_unique<httplib::Server>();
    case TestPeer::Tls::Trusted:
        return std::make_unique<httplib::SSLServer>(c->serverCert.c_str(), c->serverKey.c_str());
    case TestPeer::Tls::SelfSigned:
        return std::make_unique<httplib::SSLServer>(c->selfSignedCert.c_str(), c->selfSignedKey.c_str());
    case TestPeer::Tls::OtherHost:
        return std::make_unique<httplib::SSLServer>(c->otherHostCert.c_str(), c->otherHostKey.c_str());
    }
    return nullptr;
}

std::vector<std::pair<std::string, std::string>> FormFields(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t start = 0;
    while (start < body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        const std::string pair = body.substr(start, end - start);
        const std::size_t eq = pair.find('=');
        const std::string name = pair.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : pair.substr(eq + 1);
        fields.emplace_back(httplib::detail::decode_url(name, true), httplib::detail::decode_url(value, true));
        start = end + 1;
    }
    return fields;
}

} // namespace

TestPeer::TestPeer(Tls tls) : server_(MakeServer(tls)), tls_(tls != Tls::None) {
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Serve({request.path, FormFields(request.body), {}, request.get_header_value("Content-Type")}, &response);
    });
    // Read through the content reader, so that multipart parts keep their order.
    server_->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& reader) {
        Request parsed{request.path, {}, {}, request.get_header_value("Content-Type")};
        if (request.is_multipart_form_data()) {
            std::vector<httplib::MultipartFormData> parts;
            reader(
                [&](const httplib::MultipartFormData& part) {
                    parts.push_back(part);
                    return true;
                },
                [&](const char* data, std::size_t length) {
                    parts.back().content.append(data, length);
                    return true;
                });
            for (auto& part : parts) {
                if (part.filename.empty())
                    parsed.fields.emplace_back(part.name, part.content);
                else
                    parsed.files.push_back({part.name, part.filename, part.content_type, part.content});
            }
        } else {
            std::string body;
            reader([&](const char* data, std::size_t length) {
                body.append(data, length);
                return true;
            });
            parsed.fields = FormFields(body);
        }
        Serve(std::move(parsed), &response);
    });
    server_->set_keep_alive_max_count(1);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("TestPeer: cannot bind a loopback port");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the accept loop runs would be lost and leave the loop running.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestPeer::~TestPeer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string TestPeer::BaseUrl() const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

std::string TestPeer::Authority() { return TestCertificates::Get().authority.string(); }

void TestPeer::Script(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    script_[path].push_back(std::move(reply));
}

std::vector<TestPeer::Request> TestPeer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::string TestPeer::Request::Field(const std::string& name) const {
    for (const auto& [key, value] : fields)
        if (key == name) return value;
    return {};
}

void TestPeer::Handle(const std::string& path, std::function<Reply(const Request&)> handler) {
    std::lock_guard lock(mutex_);
    handlers_[path] = std::move(handler);
}

void TestPeer::Serve(Request request, void* out) {
    auto& response = *static_cast<httplib::Response*>(out);
    Reply reply;
    std::function<Reply(const Request&)> handler;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        if (requests_.size() > static_cast<std::size_t>(MaxRequests)) {
            response.status = 503;
            response.set_content("too many requests", "text/plain");
            return;
        }
        auto it = script_.find(request.path);
        if (it != script_.end() && !it->second.empty()) {
            reply = it->second.front();
            if (it->second.size() > 1) it->second.pop_front();
        } else if (auto h = handlers_.find(request.path); h != handlers_.end()) {
            handler = h->second;
        } else {
            response.status = 404;
            response.set_content("not found", "text/plain");
            return;
        }
    }
    if (handler) reply = handler(request);
    {
        std::unique_lock lock(mutex_);
        if (reply.shape == Shape::Stall || reply.delaySeconds > 0) {
            // A stall holds the reply until the peer stops.
            const auto wait = reply.shape == Shape::Stall ? std::chrono::duration<double>(3600)
                                                          : std::chrono::duration<double>(reply.delaySeconds);
            stopped_.wait_for(lock, wait, [this] { return stopping_; });
            if (reply.shape == Shape::Stall) return;
        }
    }
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (reply.shape == Shape::CloseMidBody) {
        const std::string text = reply.body;
        response.set_content_provider(text.size() * 2, reply.contentType,
                                      [text](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (offset > 0) return false; // the connection drops mid-body
                                          sink.write(text.data(), text.size());
                                          return true;
                                      });
        return;
    }
    response.set_content(reply.body, reply.contentType);
}

} // namespace tg::test
