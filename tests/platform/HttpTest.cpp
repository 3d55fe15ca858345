/*
 * Runs the HTTP client against servers on loopback, where each route misbehaves, or behaves, in
 * one way. The fixture registers the routes, starts listening and keeps the port in the site
 * address; http() then reaches the client it holds. A request is only queued by get, and its
 * callback runs later from poll or await. The log is part of the result, as the reason for a
 * failure appears there and not in the response.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "platform/Http.hpp"
#include "platform/Log.hpp"
#include "platform/Owned.hpp"

namespace zorvanta {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

/// Its certificate is for the right address, but is signed by nobody except itself.
std::unique_ptr<httplib::Server> selfSignedServer() {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    const unsigned char address[] = "127.0.0.1";
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, address, -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago until an hour from now, so the signature is all that a client can
    // object to.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

/// Serves on loopback for as long as it lives.
class Serving {
public:
    // Binding comes first, so the port is known before the thread starts. The constructor then
    // waits until the server runs, because a stop sent earlier could be missed and leave the
    // thread listening.
    explicit Serving(httplib::Server& server) : port(server.bind_to_any_port("127.0.0.1")), server_(server) {
        while (!server.is_running()) std::this_thread::yield();
    }
    // Makes the listening call return; the thread is joined right after, when the members are
    // destroyed.
    ~Serving() { server_.stop(); }

    const int port;

private:
    httplib::Server& server_;
    // Declared last, as the thread starts at once and uses the server reference and the bound
    // port.
    std::jthread listener_{[this] { server_.listen_after_bind(); }};
};

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        server.Get("/hello", [](const Request&, Response& answer) { answer.set_content("hello", "text/plain"); });
        server.Get("/go", [](const Request& ask, Response& answer) { answer.set_redirect(ask.get_param_value("to")); });
        server.Get("/circle", [](const Request&, Response& answer) { answer.set_redirect("/circle"); });
        server.Get("/huge", [](const Request&, Response& answer) { answer.body.assign(200'000, 'x'); });
        // The handler blocks until the fixture ends. The future is shared because handlers are
        // stored as copyable functions.
        server.Get("/silent", [ended = end.get_future().share()](const Request&, Response&) { ended.wait(); });
        // Promises 100 bytes, sends four and breaks off.
        server.Get("/cut", [](const Request&, Response& answer) {
            answer.set_content_provider(100, "text/plain", [](auto, auto, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        site = formatted("http://127.0.0.1:%d", serving.emplace(server).port);
    }
    // The order matters. The client goes first and drops its requests, then the promise frees any
    // silent handler; a handler still waiting would keep the server from stopping when the members
    // are destroyed.
    ~HttpTest() override {
        client.reset();
        end.set_value();
    }

    // Must not return before await does, as the callback writes to a local variable. If no answer
    // came, value() throws and the test fails.
    static HttpResponse fetch(const std::string& url) {
        std::optional<HttpResponse> response;
        http().get(url, [&](const HttpResponse& answer) { response = answer; });
        EXPECT_FALSE(response) << "answered before a poll";
        http().await();
        return response.value();
    }

    Log log{false};
    // Half of what the huge route sends, so that answer has to be broken off.
    std::optional<Http> client{HttpLimits{.bytes = 100'000}};
    std::promise<void> end;
    httplib::Server server;
    std::optional<Serving> serving;
    std::string site;
};

// Only the last answer's header is kept, not that of the redirect before it. A 404 is a normal
// answer with its own code, unlike a failed request, which has code 0.
TEST_F(HttpTest, FollowsARedirectAndPassesOnTheLastAnswer) {
    const HttpResponse response = fetch(site + "/go?to=/hello");
    EXPECT_EQ(response.code, 200);
    EXPECT_EQ(response.body, "hello");
    EXPECT_THAT(response.header, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(fetch(site + "/absent").code, 404);
}

TEST_F(HttpTest, WhatIsRefusedOrIncompleteHasNoCodeAndNoBody) {
    const auto impostor = selfSignedServer();
    const Serving secure(*impostor);
    const std::string untrusted = formatted("https://127.0.0.1:%d/", secure.port);
    // Each address is paired with a part of the reason expected in the newest log line. Going over
    // the size limit appears there as a failed write, and the redirect to ftp shows that the
    // protocol is checked again after a redirect.
    const std::vector<std::pair<std::string, std::string>> cases{{"file:///etc/passwd", "Unsupported protocol"},
                                                                 {site + "/go?to=ftp://127.0.0.1/", "Unsupported"},
                                                                 {site + "/circle", "redirects"},
                                                                 {site + "/huge", "Failed writing"},
                                                                 {site + "/cut", "partial"},
                                                                 {untrusted, "certificate"},
                                                                 {"", "URL"}};
    for (const auto& [url, reason] : cases) {
        const HttpResponse response = fetch(url);
        EXPECT_EQ(response.code, 0) << url;
        EXPECT_EQ(response.body, "") << url;
        EXPECT_THAT(log.lines().back(), HasSubstr(reason));
    }
}

TEST_F(HttpTest, ASilentServerHoldsUpNothingAndIsGivenUpOn) {
    http().get(site + "/silent", [](const HttpResponse&) { ADD_FAILURE() << "a dropped request was answered"; });
    http().poll();
    EXPECT_TRUE(http().isBusy());
    // Replaces the client while its request is still open, which must drop the callback without
    // running it. The new one gives up after a tenth of a second.
    client.emplace(HttpLimits{.time = 0.1});
    EXPECT_EQ(fetch(site + "/silent").code, 0);
}

TEST_F(HttpTest, ACallbackMayAskForMoreOrFail) {
    std::string body;
    // The inner request is made before the throw and must survive it: await goes on until that is
    // answered too, and the error ends up in the log instead of leaving the loop.
    http().get(site + "/hello", [&](const HttpResponse&) {
        http().get(site + "/hello", [&](const HttpResponse& response) { body = response.body; });
        throw std::runtime_error("oops");
    });
    http().await();
    EXPECT_EQ(body, "hello");
    EXPECT_THAT(log.errors(), testing::ElementsAre("oops"));
}

}  // namespace
}  // namespace zorvanta
