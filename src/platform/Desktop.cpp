/*
 * Works out the user's folders from the environment and the desktop's settings, copies pictures
 * into the album, hands addresses to the browser and tells the date. The folder functions are
 * static, so they can be asked before a `Desktop` is built with the album folder.
 */
#include "platform/Desktop.hpp"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "platform/Disk.hpp"
#include "platform/Files.hpp"
#include "platform/Log.hpp"

namespace zorvanta {
namespace {

namespace fs = std::filesystem;

// An unset, empty or relative value counts as no folder.
std::optional<fs::path> folderIn(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value != '/') return std::nullopt;
    return value;
}

fs::path home() {
    if (const auto folder = folderIn("HOME")) return *folder;
    throw std::runtime_error("cannot find the home folder: set HOME, or give --data-dir");
}

/// The desktop notes the folder, whose name is in the user's language, as XDG_PICTURES_DIR="$HOME/Bilder".
fs::path pictures() {
    constexpr std::string_view setting = "XDG_PICTURES_DIR=";
    constexpr std::string_view inHome = "$HOME/";
    std::ifstream settings(folderIn("XDG_CONFIG_HOME").value_or(home() / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(setting)) continue;
        std::string folder;
        // `std::quoted` takes off the quotes and resolves backslash escapes.
        std::istringstream(line.substr(setting.size())) >> std::quoted(folder);
        // The slash after $HOME is cut off too: joined to "/Bilder", the home folder would be
        // replaced by it, while "Bilder" is put inside.
        if (folder.starts_with(inHome)) return home() / folder.substr(inHome.size());
        if (folder.starts_with('/')) return folder;
    }
    // Reached when the settings file is absent or has no usable entry.
    return home() / "Pictures";
}

}  // namespace

std::string Desktop::userDataFolder() {
    return folderIn("XDG_DATA_HOME").value_or(home() / ".local/share") / "zorvanta";
}

std::string Desktop::userPicturesFolder() { return pictures() / "Zorvanta"; }

Desktop::Desktop(std::string albumFolder, bool headless) : albumFolder_(std::move(albumFolder)), headless_(headless) {}

std::optional<std::string> Desktop::copyToAlbum(const std::string& path) {
    const auto content = files().read(path);
    if (!content) return std::nullopt;
    std::error_code error;
    // The error is not looked at here, because without the folder `disk::add` fails and the
    // failure is logged below.
    fs::create_directories(albumFolder_, error);
    auto copy = disk::add(albumFolder_ / fs::path(path).filename(), *content);
    if (!copy) cclog("cannot write to the album %s", albumFolder_);
    return copy;
}

void Desktop::openUrl(const std::string& url) {
    // Recorded before the headless check, so the list also holds addresses that could not be
    // opened.
    openedUrls_.push_back(url);
    if (!headless_ && SDL_OpenURL(url.c_str()) != 0) cclog("cannot open %s: %s", url, SDL_GetError());
}

Date Desktop::today() const {
    if (today_) return *today_;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_year` counts from 1900 and `tm_yday` from 0, so the first of February has `tm_yday` 31
    // and becomes day 32.
    return {.year = local.tm_year + 1900, .dayOfYear = local.tm_yday + 1};
}

}  // namespace zorvanta
