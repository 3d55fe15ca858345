#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Geometry.hpp"
#include "platform/Service.hpp"

namespace zorvanta {

struct HttpResponse {
    static constexpr int ok = 200;

    int code = 0;  ///< 0 when no complete answer came
    std::string header;
    std::string body;
};

struct HttpLimits {
    Seconds time = 20;
    std::size_t bytes = std::size_t{8} << 20;
};

/// GET requests over http and https, with a time limit and a size limit, that never hold up a frame.
class Http : public Service<Http> {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit Http(HttpLimits limits = {});
    /// Drops the requests under way without calling back.
    ~Http();

    /// `callback` runs in a later `poll`, also when the address is refused.
    void get(const std::string& url, Callback callback);
    /// Moves the requests on without waiting, and delivers the finished ones under the top-level handler.
    void poll();
    /// Polls until no request is left.
    void await();
    bool isBusy() const;

private:
    struct Client;

    HttpLimits limits_;
    std::unique_ptr<Client> client_;  ///< made for the first request
};

inline Http& http() { return Http::current(); }

}  // namespace zorvanta
