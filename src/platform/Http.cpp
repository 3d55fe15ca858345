/*
 * Runs GET requests side by side on one libcurl multi handle. `get` builds a transfer and adds it
 * there; the data moves when `poll` drives libcurl, which calls back into the transfers with
 * pieces of header and body. `poll` then shows the done messages to the transfers, takes the
 * finished ones off the list and runs their callbacks. The client is made by the first `get`, so
 * before that `poll` and `await` return at once. Nothing here locks, so calls on one object belong
 * on one thread.
 */
#include "platform/Http.hpp"

#include <curl/curl.h>

#include <list>

#include "platform/Log.hpp"
#include "platform/Owned.hpp"

namespace zorvanta {
namespace {

// Holds for redirects as well as for the first address, so a server cannot send a request on to,
// say, a file.
constexpr const char* schemes = "http,https";
constexpr long mostRedirects = 5;

/// One request, from its start until it is delivered or dropped.
class Transfer {
public:
    // `limits.time` covers the whole transfer, redirects included: 20 becomes 20000 ms. It needs
    // to be at least 0.001, because libcurl takes 0 for no limit.
    Transfer(CURLM* multi, const std::string& url, HttpLimits limits, Http::Callback callback)
        : multi_(multi), room_(limits.bytes), callback_(std::move(callback)) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, schemes);
        set(CURLOPT_REDIR_PROTOCOLS_STR, schemes);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, mostRedirects);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time * 1000));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // or giving up would wait for a name look-up that hangs
        set(CURLOPT_HEADERFUNCTION, &onHeader);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_WRITEFUNCTION, &onBody);
        set(CURLOPT_WRITEDATA, this);
        // A refused handle never gets a done message, so it counts as finished at once and the
        // next `poll` delivers it with code 0.
        isFinished_ = curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK;
    }
    // libcurl holds `this` for its callbacks, so a transfer has to stay at one address.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The handle leaves the multi handle here, before the member `easy_` is cleaned up.
    ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

    bool isFinished() const { return isFinished_; }

    void hear(const CURLMsg& message) {
        if (message.msg != CURLMSG_DONE || message.easy_handle != easy_.get()) return;
        isFinished_ = true;
        if (message.data.result == CURLE_OK) {
            long code = 0;
            curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &code);
            response_.code = static_cast<int>(code);
        } else {
            cclog("request failed: %s", curl_easy_strerror(message.data.result));
            // Drops what arrived before the failure, so a body cut off midway reaches the callback
            // as code 0 with no text.
            response_ = {};
        }
    }

    void deliver() const {
        if (callback_) protectedCall([this] { callback_(response_); });
    }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

    static std::size_t onHeader(char* data, std::size_t /*one*/, std::size_t size, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        const std::string_view line(data, size);
        // The room taken by the dropped header is not given back: all headers on the way count
        // towards the size limit.
        if (line.starts_with("HTTP/")) self.response_.header.clear();  // that of a redirect
        return self.append(self.response_.header, line);
    }

    static std::size_t onBody(char* data, std::size_t /*one*/, std::size_t size, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        return self.append(self.response_.body, {data, size});
    }

    /// Taking less than is offered ends the transfer.
    std::size_t append(std::string& text, std::string_view more) {
        // Header and body share one allowance. With 100 bytes left, a piece of 60 leaves 40, and a
        // following piece of 50 is refused whole.
        if (more.size() > room_) return 0;
        room_ -= more.size();
        text += more;
        return more.size();
    }

    CURLM* multi_;
    Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
    std::size_t room_;
    Http::Callback callback_;
    HttpResponse response_;
    bool isFinished_ = false;
};

struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
    ~CurlLibrary() { curl_global_cleanup(); }
};

}  // namespace

// The order of the members matters. They are destroyed from the last up: the transfers leave the
// multi handle, then it is cleaned up, and the library ends last.
struct Http::Client {
    CurlLibrary library;
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    std::list<Transfer> transfers;
};

Http::Http(HttpLimits limits) : limits_(limits) {}

Http::~Http() = default;

void Http::get(const std::string& url, Callback callback) {
    if (!client_) client_ = std::make_unique<Client>();
    client_->transfers.emplace_back(client_->multi.get(), url, limits_, std::move(callback));
}

void Http::poll() {
    if (!isBusy()) return;
    std::list<Transfer>& transfers = client_->transfers;
    int count = 0;
    curl_multi_perform(client_->multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(client_->multi.get(), &count)) {
        for (Transfer& transfer : transfers) transfer.hear(*message);
    }

    // A callback may ask for more, so the finished ones leave the list first.
    std::list<Transfer> finished;
    for (auto next = transfers.begin(); next != transfers.end();) {
        // `next` steps on before the splice, since the spliced node belongs to `finished` and
        // would lead the loop into that list. Splicing moves no transfer in memory.
        if (const auto transfer = next++; transfer->isFinished()) finished.splice(finished.end(), transfers, transfer);
    }
    // An error thrown by one callback is logged by `protectedCall`, and the others still get their
    // answers.
    for (const Transfer& transfer : finished) transfer.deliver();
}

void Http::await() {
    // Sleeps until there is traffic, but for 100 ms at most. Requests that the callbacks add are
    // waited for too.
    for (poll(); isBusy(); poll()) curl_multi_poll(client_->multi.get(), nullptr, 0, 100, nullptr);
}

bool Http::isBusy() const { return client_ && !client_->transfers.empty(); }

}  // namespace zorvanta
