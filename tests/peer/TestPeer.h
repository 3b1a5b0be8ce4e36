#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace tg::test {

// A loopback stand-in of the maker's web service for the tests: started on an
// ephemeral port of 127.0.0.1 by the fixture that owns it and stopped when it
// goes. It records every request and answers from a script; after 200
// requests it answers 503, so a runaway client shows up as a failure.
class TestPeer {
public:
    enum class Tls {
        None,          // plain http
        Trusted,       // a certificate from the test's own authority (see Authority())
        SelfSigned,    // must be refused
        OtherHost,     // signed by the authority for another host name; must be refused
    };

    struct FilePart {
        std::string name, fileName, contentType, content;
    };
    struct Request {
        std::string path;
        std::vector<std::pair<std::string, std::string>> fields; // form fields in their order
        std::vector<FilePart> files;                             // file parts of a multipart form
        std::string contentType;
        // The value of the first field of that name, or "".
        std::string Field(const std::string& name) const;
    };

    enum class Shape { Normal, Stall, CloseMidBody };
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        double delaySeconds = 0;
        Shape shape = Shape::Normal;
        std::string location; // sent as the Location header of a redirect
    };

    static constexpr int MaxRequests = 200;
    static const char* const ContentPath; // "/content/cache.php"

    explicit TestPeer(Tls tls = Tls::None);
    ~TestPeer();
    TestPeer(const TestPeer&) = delete;
    TestPeer& operator=(const TestPeer&) = delete;

    // "http://127.0.0.1:PORT" or "https://127.0.0.1:PORT", no trailing slash.
    std::string BaseUrl() const;
    // The authority's certificate file, for the client's trust setting.
    static std::string Authority();

    // Replies for a path are used in order; the last one repeats. A path
    // without a script answers 404.
    void Script(const std::string& path, Reply reply);
    std::vector<Request> Requests() const;
    // Answers a path that has no script; the handler runs on the peer's threads.
    void Handle(const std::string& path, std::function<Reply(const Request&)> handler);

private:
    void Serve(Request request, void* response);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    bool tls_ = false;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, std::deque<Reply>> script_;
    std::map<std::string, std::function<Reply(const Request&)>> handlers_;
    std::vector<Request> requests_;
};

} // namespace tg::test
