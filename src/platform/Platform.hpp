#pragma once

#include <memory>
#include <string>

#include "platform/Device.hpp"

namespace zorvanta {

struct PlatformOptions {
    Device device;
    /// Holds "assets/" or "assets.pak". When empty, it is found beside the program or where it was installed.
    std::string resourceRoot;
    /// The writable folder, with the album inside it. When empty, the user's data and pictures folders are used.
    std::string dataDir;
    bool verbose = false;
    /// Draws and mixes without a display or a sound device, and opens nothing outside the game.
    bool headless = false;
    bool fullscreen = false;
};

/// Owns the machine's services: `Log`, `Files`, `UserDefaults`, `Desktop`, `Audio`, `Http`, `Window` and `Renderer`.
/// When one has ended, another may be made.
class Platform {
public:
    /// Throws an error of one line, fit to show, when the game cannot run here.
    explicit Platform(const PlatformOptions& options);
    ~Platform();

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace zorvanta
