#include "platform/Platform.hpp"

#include <SDL_image.h>
#include <dlfcn.h>
#include <link.h>

#include <filesystem>

#include "platform/Audio.hpp"
#include "platform/Desktop.hpp"
#include "platform/Files.hpp"
#include "platform/Http.hpp"
#include "platform/Log.hpp"
#include "platform/Memory.hpp"
#include "platform/Renderer.hpp"
#include "platform/UserDefaults.hpp"
#include "platform/Window.hpp"

namespace zorvanta {
namespace {

namespace fs = std::filesystem;

/// Each service starts the part of SDL that it needs, when it needs it. All parts end here.
struct SdlLibrary {
    explicit SdlLibrary(bool headless) {
        SDL_SetHint(SDL_HINT_APP_NAME, "Zorvanta");
        // SDL turns an interrupt into a quit event, which nobody reads without a window.
        if (headless) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;
    ~SdlLibrary() {
        IMG_Quit();
        SDL_Quit();
    }
};

/// SDL would unload the graphics driver with the window. That makes the next window slow to open, and turns the
/// driver's global state into leaks that bear no name.
void keepLibrariesLoaded() {
    for (const link_map* library = _r_debug.r_map; library != nullptr; library = library->l_next) {
        dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

std::string resourceRootOf(const PlatformOptions& options) {
    if (!options.resourceRoot.empty()) return options.resourceRoot;
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = beside.parent_path() / "share/zorvanta";
    const auto holdsResources = [](const fs::path& root) {
        return fs::exists(root / "assets") || fs::exists(root / "assets.pak");
    };
    return !holdsResources(beside) && holdsResources(installed) ? installed : beside;
}

WindowMode windowModeOf(const PlatformOptions& options) {
    if (options.headless) return WindowMode::headless;
    return options.fullscreen ? WindowMode::fullscreen : WindowMode::windowed;
}

}  // namespace

struct Platform::Services {
    explicit Services(const PlatformOptions& options)
        : log(options.verbose),
          files(resourceRootOf(options), options.dataDir.empty() ? Desktop::userDataFolder() : options.dataDir),
          desktop(options.dataDir.empty() ? Desktop::userPicturesFolder() : files.writablePath() + "album",
                  options.headless),
          sdl(options.headless),
          audio(options.headless),
          window(options.device.visibleSize, windowModeOf(options)),
          renderer(window) {}

    Log log;
    Files files;
    UserDefaults userDefaults;
    Desktop desktop;
    SdlLibrary sdl;
    Audio audio;
    Http http;
    Window window;
    Renderer renderer;
};

Platform::Platform(const PlatformOptions& options) : services_(std::make_unique<Services>(options)) {
    keepLargeBlocksApart();
}

Platform::~Platform() { keepLibrariesLoaded(); }

}  // namespace zorvanta
