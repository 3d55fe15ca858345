#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "platform/Http.hpp"
#include "platform/Log.hpp"

namespace zorvanta {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        server.Get("/hello", [](const Request&, Response& answer) { answer.set_content("hello", "text/plain"); });
        server.Get("/go", [](const Request& ask, Response& answer) { answer.set_redirect(ask.get_param_value("to")); });
        server.Get("/circle", [](const Request&, Response& answer) { answer.set_redirect("/circle"); });
        server.Get("/huge", [](const Request&, Response& answer) { answer.body.assign(200'000, 'x'); });
        server.Get("/silent", [ended = end.get_future().share()](const Request&, Response&) { ended.wait(); });
        server.Get("/cut", [](const Request&, Response& answer) {
            answer.set_content_provider(100, "text/plain", [](auto, auto, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        site = formatted("http://127.0.0.1:%d", server.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~HttpTest() override {
        client.reset();
        end.set_value();
        server.stop();
        serving.join();
    }

    static HttpResponse fetch(const std::string& url) {
        std::optional<HttpResponse> response;
        http().get(url, [&](const HttpResponse& answer) { response = answer; });
        EXPECT_FALSE(response) << "answered before a poll";
        http().await();
        return response.value();
    }

    Log log{false};
    std::optional<Http> client{HttpLimits{.bytes = 100'000}};
    std::promise<void> end;
    httplib::Server server;
    std::thread serving;
    std::string site;
};

TEST_F(HttpTest, FollowsARedirectAndPassesOnTheLastAnswer) {
    const HttpResponse response = fetch(site + "/go?to=/hello");
    EXPECT_EQ(response.code, 200);
    EXPECT_EQ(response.body, "hello");
    EXPECT_THAT(response.header, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(fetch(site + "/absent").code, 404);
}

TEST_F(HttpTest, WhatIsRefusedOrIncompleteHasNoCodeAndNoBody) {
    const std::vector<std::pair<std::string, std::string>> cases{{"file:///etc/passwd", "Unsupported protocol"},
                                                                 {site + "/go?to=ftp://127.0.0.1/", "Unsupported"},
                                                                 {site + "/circle", "redirects"},
                                                                 {site + "/huge", "Failed writing"},
                                                                 {site + "/cut", "partial"},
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
    client.emplace(HttpLimits{.time = 0.1});
    EXPECT_EQ(fetch(site + "/silent").code, 0);
}

TEST_F(HttpTest, ACallbackMayAskForMoreOrFail) {
    std::string body;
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
