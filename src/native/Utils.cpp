/*
 * Passes the game's requests on to the overlay, the network, the desktop and the file store, and
 * brings answers back through callbacks. Each callback goes through `whileAlive` first, which ties
 * it to its asker. A result known at once, such as that of an album copy or a refused download, is
 * posted to the overlay and not delivered inside the call. A download is an ordinary request whose
 * answer passes through `writeDown` on its way to the caller.
 */
#include "native/Utils.hpp"

#include <array>

#include "engine/Stage.hpp"
#include "native/AlertView.hpp"
#include "platform/Desktop.hpp"
#include "platform/Files.hpp"
#include "platform/Log.hpp"

namespace zorvanta {
namespace {

// Matched as a prefix in `httpGet`, because `withQuery` has by then made it
// "bundled:more-games?app=zorvanta".
constexpr const char* bundledService = "bundled:more-games";
constexpr const char* bundledCatalogue = "moregames/catalogue.json";

// An address that already holds a '?' is kept as it is, so a second query is not begun.
std::string withQuery(const std::string& url) {
    return url.find('?') == std::string::npos ? url + "?app=zorvanta" : url;
}

bool isWebOrStoreAddress(const std::string& url) {
    constexpr std::array schemes{"http://", "https://", "market://", "itms-apps://"};
    return std::ranges::any_of(schemes, [&](const char* scheme) { return url.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char character) { return character < ' '; });
}

// The asker is held weakly and tested when the answer arrives, not when the callback is wrapped.
// An empty callback is allowed, and the overloads that expect no answer rely on it.
template <class... Answer>
std::function<void(Answer...)> whileAlive(const Lifetime& asker, std::function<void(Answer...)> callback) {
    return [asker = Weak<const Lifetime>(asker), callback = std::move(callback)](Answer... answer) {
        if (asker && callback) callback(answer...);
    };
}

/// Turns an answer into one that names the file it was written to.
HttpResponse writeDown(const HttpResponse& response, const Download& file) {
    const std::string path = files().writablePath() + file.name;
    // The test comes before the write, so a body that fails it leaves an earlier file of that name
    // untouched.
    const auto write = [&] {
        return (!file.isSound || file.isSound(response.body)) && files().write(path, response.body);
    };
    // Only a 200 answer gets as far as `write`. A 404 stays 404, while a 200 that could not be
    // written becomes 0. The body is the path in all three cases, so a caller must look at the
    // code before using the file.
    const bool failed = response.code == HttpResponse::ok && !write();
    return {.code = failed ? 0 : response.code, .header = response.header, .body = path};
}

}  // namespace

// The overlay is kept by reference and must outlive this object.
Utils::Utils(Overlay& overlay, const std::string& moreGamesUrl)
    : overlay_(overlay), moreGamesUrl_(withQuery(moreGamesUrl.empty() ? bundledService : moreGamesUrl)) {}

bool Utils::isFileExist(const std::string& path) { return files().exists(path); }
std::string Utils::getFileData(const std::string& path) { return files().read(path).value_or(""); }

void Utils::pauseGame() { scheduler().setPaused(true); }
void Utils::resumeGame() { scheduler().setPaused(false); }

void Utils::startAlertView(const std::string& title, const std::string& message, const std::string& yes,
                           const std::string& no, const Lifetime& asker, std::function<void(AlertAnswer)> callback) {
    overlay_.show(make<AlertView>(Alert{title, message, {yes, no}},
                                  [deliver = whileAlive(asker, std::move(callback))](std::size_t button) {
                                      // Buttons are numbered in the order given above, yes first.
                                      deliver(button == 0 ? AlertAnswer::yes : AlertAnswer::no);
                                  }));
}

void Utils::messageBox(const std::string& title, const std::string& message, const std::string& button) {
    messageBox(title, message, button, Lifetime(), nullptr);
}

void Utils::messageBox(const std::string& title, const std::string& message, const std::string& button,
                       const Lifetime& asker, std::function<void()> callback) {
    overlay_.show(make<AlertView>(Alert{title, message, {button}},
                                  [deliver = whileAlive(asker, std::move(callback))](std::size_t) { deliver(); }));
}

void Utils::openURL(const std::string& url) {
    if (isWebOrStoreAddress(url)) {
        desktop().openUrl(url);
    } else {
        cclog("refused to open %s: not a web or store address", url);
    }
}

void Utils::rateUsGP() { openURL("market://details?id=org.zorvanta.game"); }

void Utils::saveToPhotosAlbum(const std::string& path, const Lifetime& asker, std::function<void(bool)> callback) {
    // The copy is made before this call returns; only its result waits for the overlay.
    const bool saved = desktop().copyToAlbum(path).has_value();
    overlay_.post([saved, deliver = whileAlive(asker, std::move(callback))] { deliver(saved); });
}

void Utils::httpGet(const std::string& url) { httpGet(url, Lifetime(), nullptr); }

void Utils::httpGet(const std::string& url, const Lifetime& asker, Http::Callback callback) {
    auto deliver = whileAlive(asker, std::move(callback));
    if (!url.starts_with(bundledService)) return http().get(url, std::move(deliver));
    // The catalogue is read when the posted call runs, not when the request is made.
    overlay_.post([deliver] {
        deliver({.code = HttpResponse::ok,
                 .header = "Content-Type: application/json\r\n",
                 .body = getFileData(bundledCatalogue)});
    });
}

void Utils::httpGet(const std::string& url, const Download& file, const Lifetime& asker, Http::Callback callback) {
    auto deliver = whileAlive(asker, std::move(callback));
    if (isPlainFileName(file.name)) {
        // `httpGet` wraps this function with the same asker again, so if the asker has gone when
        // the answer comes, nothing is written either. `file` is copied, since the caller's may
        // not last until then.
        httpGet(url, asker, [file, deliver](const HttpResponse& response) { deliver(writeDown(response, file)); });
    } else {
        cclog("refused to download to %s: not a plain file name", file.name);
        overlay_.post([deliver] { deliver({}); });
    }
}

}  // namespace zorvanta
