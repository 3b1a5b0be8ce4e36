#include "platform/net/HttpClient.h"

#include "platform/core/Log.h"
#include "platform/net/CurlLibrary.h"
#include "tests/peer/TestPeer.h"

#include <curl/curl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <map>
#include <cstdlib>
#include <cstdio>
#include <optional>
#include <thread>

namespace tg {
namespace {

using test::TestPeer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Pair;

struct Owner : Object {};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousSink_ = Log::SetSink([this](LogLevel, std::string_view line) { log_ += std::string(line) + "\n"; });
    }
    void TearDown() override {
        client_.CancelAll();
        Log::SetSink(previousSink_);
    }

    // Polls as the frame loop would, until the reply or a real-time limit.
    std::optional<HttpResponse> Await(const std::function<void(HttpClient::Completion)>& start, double limit = 10) {
        std::optional<HttpResponse> result;
        start([&](const HttpResponse& r) { result = r; });
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
        while (!result && std::chrono::steady_clock::now() < until) {
            client_.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return result;
    }
    std::optional<HttpResponse> Post(const std::string& url, const HttpFields& fields) {
        return Await([&](auto done) { client_.PostForm(url, fields, Ref<Object>(owner_), done); });
    }
    std::optional<HttpResponse> Fetch(const std::string& url) {
        return Await([&](auto done) { client_.Fetch(url, Ref<Object>(owner_), done); });
    }

    HttpClient client_;
    Owner owner_;
    std::string log_;
    Log::Sink previousSink_;
};

TEST_F(HttpClientTest, PostsFieldsInOrderEncodedAndKeepsThemOutOfTheLog) {
    TestPeer peer;
    peer.Script("/p", {.status = 200, .body = "ok"});
    const auto reply = Post(HttpClient::Join(peer.BaseUrl(), "p"),
                            {{"op", "sync_cache"}, {"app", "a&b=c"}, {"lang", "ру"}, {"ver", ""}});
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->failed);
    EXPECT_EQ(reply->body, "ok");
    const auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_THAT(requests[0].fields,
                ElementsAre(Pair("op", "sync_cache"), Pair("app", "a&b=c"), Pair("lang", "ру"), Pair("ver", "")));
    EXPECT_THAT(log_, Not(HasSubstr("sync_cache")));
}

TEST_F(HttpClientTest, AnErrorStatusStillDeliversItsBody) {
    TestPeer peer;
    peer.Script("/p", {.status = 500, .body = "<html>oops</html>", .contentType = "text/html"});
    const auto reply = Fetch(peer.BaseUrl() + "/p");
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->failed);
    EXPECT_EQ(reply->status, 500);
    EXPECT_EQ(reply->body, "<html>oops</html>");
}

TEST_F(HttpClientTest, NetworkFailuresHandOnAnEmptyBody) {
    TestPeer peer;
    peer.Script("/stall", {.shape = TestPeer::Shape::Stall});
    peer.Script("/cut", {.body = std::string(1000, 'x'), .shape = TestPeer::Shape::CloseMidBody});
    peer.Script("/big", {.body = std::string(2000, 'x')});
    client_.Configure({.idleTimeoutSeconds = 1, .maxBodyBytes = 1000});
    for (const char* path : {"/stall", "/cut", "/big"}) {
        SCOPED_TRACE(path);
        const auto reply = Fetch(peer.BaseUrl() + path);
        ASSERT_TRUE(reply);
        EXPECT_TRUE(reply->failed);
        EXPECT_EQ(reply->body, "");
    }
    EXPECT_TRUE(Fetch("http://127.0.0.1:1/refused")->failed);
}

TEST_F(HttpClientTest, TheIdleLimitCountsFromTheLastByteAlsoRightAfterAnUpload) {
    TestPeer peer;
    peer.Script("/stall", {.shape = TestPeer::Shape::Stall});
    peer.Script("/late", {.body = "ok", .delaySeconds = 0.5});
    client_.Configure({.idleTimeoutSeconds = 1});
    const auto start = std::chrono::steady_clock::now();
    const auto stalled = Post(peer.BaseUrl() + "/stall", {{"save", std::string(1 << 20, 'x')}});
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(stalled);
    EXPECT_TRUE(stalled->failed);
    EXPECT_GE(took.count(), 1.0);
    EXPECT_LT(took.count(), 3.0) << "a rate averaged over the last seconds would keep the upload alive for longer";
    EXPECT_THAT(log_, HasSubstr("Timeout was reached"));

    const auto late = Post(peer.BaseUrl() + "/late", {{"save", "x"}});
    ASSERT_TRUE(late);
    EXPECT_FALSE(late->failed) << "a quiet spell shorter than the limit";
    EXPECT_EQ(late->body, "ok");
}

// libcurl's own reading of an address, the judge of the client's stricter one.
bool CurlAllows(const std::string& url) {
    CURLU* parsed = curl_url();
    bool allowed = false;
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        const std::string_view s(scheme), h(host);
        allowed = s == "https" || (s == "http" && (h == "127.0.0.1" || h == "localhost"));
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return allowed;
}

TEST_F(HttpClientTest, OnlyHttpsAndLoopbackHttpAreReached) {
    struct Case {
        const char* url;
        bool allowed;
    };
    for (const Case& c : {Case{"https://example.com/x", true}, {"http://127.0.0.1:8787/x", true},
                          {"http://localhost/x", true}, {"http://example.com/x", false},
                          {"http://127.0.0.1.example.com/x", false}, {"file:///etc/passwd", false},
                          {"ftp://127.0.0.1/x", false}, {"not a url", false}, {"", false},
                          {"HTTPS://Example.com/x", true}, {"http://localhost:8080?q=1#f", true},
                          {"https://[::1]:8443/x", true}, {"http://[::1]:8080/x", false},
                          {"http://localhost@example.com/x", false}, {"http://localhost:80@example.com/x", false},
                          {"http://127.0.0.1\\@example.com/x", false}, {"http://localhost:99999/x", false},
                          {"http://localhost:x/", false}, {"http://%6cocalhost/x", false}, {"http://local host/", false},
                          {"https:///x", false}, {"https://host/a b", false}, {"https://host/\n", false},
                          // Stricter than libcurl: a user part, one slash, a host outside ASCII.
                          {"https://user@example.com/x", false}, {"http:/localhost/x", false},
                          {"https://例え.jp/x", false}}) {
        EXPECT_EQ(HttpClient::IsAllowedUrl(c.url), c.allowed) << c.url;
        if (c.allowed) {
            EXPECT_TRUE(CurlAllows(c.url)) << c.url << ": libcurl would read it otherwise";
        }
    }
    const auto reply = Fetch("file:///etc/passwd");
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->failed);
    EXPECT_EQ(reply->body, "");
}

TEST_F(HttpClientTest, JoinsBaseAndPathByOneSlash) {
    for (const char* base : {"https://h", "https://h/", "https://h//"})
        for (const char* path : {"content/cache.php", "/content/cache.php"})
            EXPECT_EQ(HttpClient::Join(base, path), "https://h/content/cache.php") << base << " + " << path;
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyToAllowedAddresses) {
    TestPeer peer;
    peer.Script("/final", {.body = "here"});
    peer.Script("/hop", {.status = 302, .location = peer.BaseUrl() + "/final"});
    peer.Script("/away", {.status = 302, .location = "file:///etc/passwd"});
    peer.Script("/plain", {.status = 307, .location = "http://example.com/final"});
    const auto followed = Post(peer.BaseUrl() + "/hop", {{"op", "x"}});
    ASSERT_TRUE(followed);
    EXPECT_EQ(followed->body, "here");
    for (const char* path : {"/away", "/plain"}) {
        const auto refused = Fetch(peer.BaseUrl() + path);
        ASSERT_TRUE(refused) << path;
        EXPECT_TRUE(refused->failed) << path;
    }
}

TEST_F(HttpClientTest, MultipartFormsKeepTheFieldOrderAndCarryTheFileAlsoThroughA307) {
    TestPeer peer;
    peer.Script("/hop", {.status = 307, .location = peer.BaseUrl() + "/up"});
    peer.Script("/up", {.body = "ok"});
    const std::string binary("PK\x03\x04\0\xff", 6);
    for (const std::string& content : {binary, std::string()}) {
        const auto reply = Await([&](auto done) {
            client_.PostMultipart(peer.BaseUrl() + "/hop", {{"op", "save"}, {"user", "u&1"}, {"sync_time", "0"}},
                                  {"file[]", "u&1.zip", "application/octet-stream", {content.begin(), content.end()}},
                                  Ref<Object>(owner_), done);
        });
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->body, "ok");
        const TestPeer::Request request = peer.Requests().back();
        EXPECT_EQ(request.path, "/up");
        EXPECT_THAT(request.fields, ElementsAre(Pair("op", "save"), Pair("user", "u&1"), Pair("sync_time", "0")));
        ASSERT_EQ(request.files.size(), 1u);
        EXPECT_EQ(request.files[0].name, "file[]");
        EXPECT_EQ(request.files[0].fileName, "u&1.zip");
        EXPECT_EQ(request.files[0].contentType, "application/octet-stream");
        EXPECT_EQ(request.files[0].content, content);
    }
    EXPECT_THAT(log_, Not(HasSubstr("u&1")));
}

// In a fresh process, so that libcurl is still loading when they are asked for.
TEST(HttpClientLoadTest, TransfersAskedForWhileLibcurlLoadsGoOutAtTheNextPollAndAnswerAsAnyOther) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [] {
        int failures = 0;
        const auto check = [&failures](bool ok, const char* what) {
            if (!ok) std::fprintf(stderr, "failed: %s\n", what), ++failures;
        };
        std::string log;
        Log::SetSink([&log](LogLevel, std::string_view line) { log += std::string(line) + "\n"; });
        TestPeer peer;
        peer.Script("/a", {.body = "A"});
        peer.Script("/b", {.body = "B"});
        peer.Script("/c", {.body = "C"});
        Owner owner;
        std::map<std::string, HttpResponse> replies;
        const auto keep = [&replies](std::string name) {
            return [&replies, name](const HttpResponse& r) { replies[name] = r; };
        };
        HttpClient client;
        const HttpClient::LibraryLoad load = HttpClient::LoadLibraryInBackground();
        check(CurlLibrary::Loading(), "libcurl loads meanwhile");
        client.PostForm(peer.BaseUrl() + "/a", {{"k", "v&1"}}, Ref<Object>(owner), keep("a"));
        client.Fetch("ftp://127.0.0.1/x", Ref<Object>(owner), keep("refused"));
        check(log.find("refused address 'ftp://127.0.0.1/x'") != std::string::npos, "a refusal is logged at once");
        client.PostMultipart(peer.BaseUrl() + "/b", {{"op", "save"}}, {"file[]", "f.zip", "application/zip", {'P', 'K'}},
                             Ref<Object>(owner), keep("b"));
        client.Fetch(peer.BaseUrl() + "/c", Ref<Object>(owner), keep("c"));
        check(CurlLibrary::Loading(), "the calls did not wait for libcurl");
        check(replies.empty() && client.Busy(), "nothing is answered inside the calls");
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (replies.size() < 4 && std::chrono::steady_clock::now() < until) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        check(replies.size() == 4, "every transfer is answered");
        check(replies["refused"].failed && replies["refused"].error == "refused address", "the refused one fails");
        check(replies["a"].body == "A" && replies["b"].body == "B" && replies["c"].body == "C", "the bodies");
        for (const TestPeer::Request& request : peer.Requests()) {
            if (request.path == "/a") check(request.Field("k") == "v&1", "the form is encoded");
            if (request.path == "/b") check(request.files.size() == 1 && request.files[0].content == "PK", "the file");
        }
        check(!client.Busy(), "nothing is left");
        client.CancelAll();
        std::exit(failures);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

TEST_F(HttpClientTest, ARepliedOwnerThatIsGoneGetsNothing) {
    TestPeer peer;
    peer.Script("/p", {.body = "late", .delaySeconds = 0.2});
    bool called = false;
    {
        Owner shortLived;
        client_.Fetch(peer.BaseUrl() + "/p", Ref<Object>(shortLived), [&](const HttpResponse&) { called = true; });
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (client_.Busy() && std::chrono::steady_clock::now() < until) {
        client_.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(client_.Busy());
    EXPECT_FALSE(called);
}

struct TlsCase {
    TestPeer::Tls tls;
    bool trustAuthority;
    bool accepted;
};

class HttpClientTlsTest : public HttpClientTest, public ::testing::WithParamInterface<TlsCase> {};

TEST_P(HttpClientTlsTest, ServersAreTrustedOnlyThroughTheirAuthorityAndName) {
    const TlsCase c = GetParam();
    TestPeer peer(c.tls);
    peer.Script("/p", {.body = "secure"});
    if (c.trustAuthority) client_.Configure({.caFile = TestPeer::Authority()});
    const auto reply = Fetch(peer.BaseUrl() + "/p");
    ASSERT_TRUE(reply);
    EXPECT_EQ(!reply->failed, c.accepted) << reply->error;
    EXPECT_EQ(reply->body, c.accepted ? "secure" : "");
}

INSTANTIATE_TEST_SUITE_P(Certificates, HttpClientTlsTest,
                         ::testing::Values(TlsCase{TestPeer::Tls::Trusted, true, true},
                                           TlsCase{TestPeer::Tls::Trusted, false, false},
                                           TlsCase{TestPeer::Tls::SelfSigned, true, false},
                                           TlsCase{TestPeer::Tls::OtherHost, true, false}));

} // namespace
} // namespace tg
