#pragma once

#include <functional>
#include <string>

#include "platform/Service.hpp"

namespace zorvanta {

struct HttpResponse {
    int code = 0;  ///< 0 when no complete answer came
    std::string header;
    std::string body;
};

/// GET requests over http and https, with a time limit and a size limit, that never hold up a frame.
class Http : public Service<Http> {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    Http();
    /// Drops the requests under way without calling back.
    ~Http();

    /// `callback` runs in a later `poll`, also when the address is refused.
    void get(const std::string& url, Callback callback);
    /// Moves the requests on without waiting, and delivers the finished ones under the top-level handler.
    void poll();
    /// Polls until no request is left.
    void await();
    bool isBusy() const;
};

inline Http& http() { return Http::current(); }

}  // namespace zorvanta
