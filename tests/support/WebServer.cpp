/*
 * Runs an HTTP server on a thread of its own and answers from a map of pages that the test fills.
 * The test's thread and the server share that map and the request log, so both are reached under
 * one mutex.
 */
#include "support/WebServer.hpp"

#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>

namespace zorvanta {

struct WebServer::Site {
    void answer(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        requests.push_back(request.target);
        // The lookup ignores the query that the log keeps: /a?x=1 finds the page /a.
        const Page page = pages.contains(request.path) ? pages[request.path] : Page{.status = 404};
        response.status = page.status;
        response.set_content(page.body, page.contentType);
    }

    httplib::Server server;
    // Bound before the thread starts, so that url knows the port; a failure gives a negative
    // number.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread listener;
    std::mutex mutex;
    std::map<std::string, Page> pages;
    std::vector<std::string> requests;
};

WebServer::WebServer() : site_(std::make_unique<Site>()) {
    if (site_->port < 0) throw std::runtime_error("cannot listen on loopback");
    site_->server.set_keep_alive_max_count(1);  // an idle connection would hold up `stop`
    site_->server.Get(".*", [this](const auto& request, auto& response) { site_->answer(request, response); });
    site_->listener = std::thread([this] { site_->server.listen_after_bind(); });
    while (!site_->server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    site_->server.stop();
    site_->listener.join();
}

std::string WebServer::serve(const std::string& path, Page page) {
    const std::scoped_lock lock(site_->mutex);
    site_->pages[path] = std::move(page);
    return url(path);
}

std::string WebServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(site_->port) + path;
}

std::vector<std::string> WebServer::requests() const {
    const std::scoped_lock lock(site_->mutex);
    return site_->requests;
}

}  // namespace zorvanta
