/*
 * Runs one fetch as a chain of callbacks: `refresh` asks for the catalogue, `onCatalogue` checks
 * it, and `fetchIconsFrom` walks the entries, leaving the loop for each download and resuming from
 * its answer. `isRefreshing_` stays set from the request until `finish` or a failed catalogue,
 * which keeps a second fetch from replacing the entries in mid-walk. `hasError_` gathers failures
 * along the way without stopping the walk.
 */
#include "core/MoreGamesData.hpp"

#include <array>

#include "native/Utils.hpp"
#include "platform/Files.hpp"
#include "platform/Image.hpp"
#include "platform/Log.hpp"
#include "platform/UserDefaults.hpp"

namespace zorvanta {
namespace {

std::optional<Catalogue> catalogueIn(const HttpResponse& response) {
    if (response.code != HttpResponse::ok) {
        cclog("non-200 HTTP code error.");
        return std::nullopt;
    }
    // A search, not a comparison, since the header holds other fields and the type may be followed
    // by a character set.
    if (response.header.find("application/json") == std::string::npos) {
        cclog("not application/json Content-Type error.");
        return std::nullopt;
    }
    auto catalogue = Catalogue::parse(response.body);
    if (!catalogue) cclog("JSON data parse error.");
    return catalogue;
}

/// The icons share the writable folder with the progress, the photos, the rounds' pictures and files being written.
bool isOwnFile(std::string_view name) {
    // An icon is named by its URL, so a name that belongs to one of these files must be refused,
    // or the download would replace it. The families are matched by their beginnings, the others
    // as a whole.
    constexpr std::array families{UserDefaults::fileName, "QLM418-", "PZK417-"};
    return name == "album" || name == "screenshot.jpg" || name == "level5_drawCard.png" ||
           (name.starts_with('.') && name.ends_with(".part")) ||
           std::ranges::any_of(families, [=](const char* start) { return name.starts_with(start); });
}

bool isIconName(std::string_view name) {
    // Taken as unsigned, the bytes of a UTF-8 name above 127 are not mistaken for control
    // characters.
    const auto isControl = [](unsigned char character) { return character < ' ' || character == 127; };
    return isPlainFileName(name) && std::ranges::none_of(name, isControl) && !isOwnFile(name);
}

bool isPicture(const std::string& content) { return Image::decode(content).has_value(); }

// Decoding the file as well means that a damaged one is downloaded again, not shown.
bool isCached(const std::string& path) { return Utils::isFileExist(path) && isPicture(Utils::getFileData(path)); }

}  // namespace

void MoreGamesData::refresh() {
    if (std::exchange(isRefreshing_, true)) {
        cclog("More Games is already fetching data.");
        return;
    }
    hasError_ = false;
    catalogue_.reset();
    utils().httpGet(url_, *this, [this](const HttpResponse& response) { onCatalogue(response); });
    cclog("HTTP request to %s sent, waiting for response...", url_);
}

void MoreGamesData::onCatalogue(const HttpResponse& response) {
    cclog("More Games HTTP code: %d", response.code);
    cclog("More Games HTTP response header:\n%s", response.header);
    catalogue_ = catalogueIn(response);
    // Leaves the fetch marked as running, since the icons are still to come.
    if (catalogue_) return fetchIconsFrom(0);
    hasError_ = true;
    isRefreshing_ = false;
}

void MoreGamesData::fetchIconsFrom(std::size_t index) {
    auto& apps = catalogue_.value().apps;
    for (; index < apps.size() && apps[index].icon; ++index) {
        Catalogue::App& app = apps[index];
        const std::string url = app.icon.value_or("");
        // The part after the last slash. Without a slash `rfind` gives `npos`, which wraps to 0
        // when 1 is added, and the whole URL is the name.
        const std::string name = url.substr(url.rfind('/') + 1);
        const std::string path = files().writablePath() + name;
        if (!isIconName(name)) {
            // A refused name counts as a failed download, but the walk goes on.
            onIcon(app, std::nullopt);
        } else if (isCached(path)) {
            cclog("file cache for URL %s is found, no download required", url);
            onIcon(app, path);
        } else {
            return downloadIcon(index, name);
        }
    }
    finish();
}

/// The walk goes on with the next entry when the answer has come.
void MoreGamesData::downloadIcon(std::size_t index, const std::string& name) {
    Catalogue::App& app = catalogue_.value().apps[index];
    const std::string url = app.icon.value_or("");
    // The reference to the entry holds until the answer comes, because `refresh` is refused
    // meanwhile and nothing else here replaces the catalogue. The path is captured by value, as
    // `name` may be gone by then.
    const auto onAnswer = [this, &app, index, path = files().writablePath() + name](const HttpResponse& response) {
        if (response.body != path) {
            cclog("warn: the full path of downloaded file (%s) doesn't match the one we calculated before.",
                  response.body);
        }
        onIcon(app, response.code == HttpResponse::ok ? std::optional(path) : std::nullopt);
        fetchIconsFrom(index + 1);
    };
    cclog("downloading %s as ... %s", url, name);
    utils().httpGet(url, {.name = name, .isSound = isPicture}, *this, onAnswer);
}

void MoreGamesData::onIcon(Catalogue::App& app, std::optional<std::string> path) {
    if (path) {
        cclog("URL %s saved to file %s", app.icon.value_or(""), *path);
    } else {
        // One failure keeps `isReady` false until a later refresh, whatever the remaining icons
        // do.
        hasError_ = true;
        cclog("download failed for URL %s", app.icon.value_or(""));
    }
    app.iconFile = std::move(path);
}

void MoreGamesData::finish() {
    isRefreshing_ = false;
    if (hasError_) {
        cclog("More Games data done with error, may initiate a refresh call to resolve the problem.");
    } else {
        cclog("More Games is ready, JSON inspect:\n%s", catalogue_.value().inspect());
    }
}

}  // namespace zorvanta
