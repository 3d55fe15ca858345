#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zorvanta {

/// A real HTTP server on loopback. A path that it has not been given answers 404.
class WebServer {
public:
    struct Page {
        std::string body;
        std::string contentType = "application/json";
        int status = 200;
    };

    WebServer();
    ~WebServer();

    /// Adds or replaces a page, and answers its address.
    std::string serve(const std::string& path, Page page);
    std::string url(const std::string& path) const;
    /// What has been asked for so far, as path and query.
    std::vector<std::string> requests() const;

private:
    struct Site;
    std::unique_ptr<Site> site_;
};

}  // namespace zorvanta
