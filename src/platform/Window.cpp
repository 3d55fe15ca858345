/*
 * Opens the game's SDL window and turns SDL's events into touches and signals. A visible window
 * opens in the constructor, a headless one at the first call of handle(), which opens it on
 * demand. takeEvents drains SDL's queue through translate, which passes pointer events to
 * onPointer and changes of the minimised state to onMinimised. These two share heldPointer_, so
 * that one press at a time is followed from its start to its end.
 */
#include "platform/Window.hpp"

#include <cstdlib>
#include <stdexcept>

#include "platform/Format.hpp"
#include "platform/Letterbox.hpp"
#include "platform/Sdl.hpp"

namespace zorvanta {
namespace {

/// Leaves room for the title bar.
constexpr float largestShareOfDisplay = 0.92F;

// The driver hint must be set before SDL_InitSubSystem, which chooses the driver.
void startVideo(WindowMode mode) {
    if (mode == WindowMode::headless) {
        // Override priority beats an SDL_VIDEODRIVER from the environment; the visible modes'
        // plain hint gives way to one.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Left to itself, SDL falls back on a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11,kmsdrm");
    }
    // SDL then reports the first finger, and no other, as one more mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window into focus also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(formatted("cannot open a display (%s)", SDL_GetError()));
    }
    // SDL may switch text input on as it starts video, so this has to come after the start.
    SDL_StopTextInput();
}

// At most 1, so a frame is shrunk but not enlarged. A 1536 x 2048 frame on a usable 1920 x 1080
// gets min(1, 1.15, 0.485), which makes a window of 745 x 994.
float scaleThatFitsDisplay(Size frame) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return 1;
    return std::min({1.F, largestShareOfDisplay * static_cast<float>(display.w) / frame.width,
                     largestShareOfDisplay * static_cast<float>(display.h) / frame.height});
}

}  // namespace

Window::Window(Size frameSize, WindowMode mode) : frameSize_(frameSize), mode_(mode) {
    if (mode != WindowMode::headless) open();
}

Window::~Window() {
    if (handle_ != nullptr) SDL_DestroyWindow(handle_);
}

SDL_Window* Window::handle() {
    if (handle_ == nullptr) open();
    return handle_;
}

// Video has to start first, as the display's bounds can't be read without it.
void Window::open() {
    startVideo(mode_);
    const float scale = scaleThatFitsDisplay(frameSize_);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode_ == WindowMode::fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    handle_ = SDL_CreateWindow("Zorvanta", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(std::lround(frameSize_.width * scale)),
                               static_cast<int>(std::lround(frameSize_.height * scale)), flags);
    if (handle_ == nullptr) throw std::runtime_error(formatted("cannot open a window (%s)", SDL_GetError()));
}

void Window::setIcon(const Image& icon) { SDL_SetWindowIcon(handle(), surfaceOf(icon).get()); }

std::vector<WindowEvent> Window::takeEvents(Seconds timeout) {
    std::vector<WindowEvent> events;
    SDL_Event event;
    // Rounded up, so that a wait of 0.4 ms becomes 1 ms and not 0. A negative timeout counts as 0.
    const int milliseconds = static_cast<int>(std::ceil(std::max(timeout, 0.0) * 1000));
    // Only the first event is waited for; the rest are polled. An event that translates to nothing
    // also ends the wait, so the list can come back empty before the timeout.
    for (int found = SDL_WaitEventTimeout(&event, milliseconds); found != 0; found = SDL_PollEvent(&event)) {
        if (const auto translated = translate(event)) events.push_back(*translated);
    }
    return events;
}

std::optional<WindowEvent> Window::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return WindowSignal::quit;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym != SDLK_ESCAPE || event.key.repeat != 0) return std::nullopt;
            return WindowSignal::back;
        case SDL_MOUSEMOTION: return onPointer(TouchPhase::moved, event.motion.which, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return onPointer(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended,
                             event.button.which, event.button.x, event.button.y);
        case SDL_WINDOWEVENT:
            needsRedraw_ = true;
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: return onMinimised(true);
                case SDL_WINDOWEVENT_RESTORED:
                // A window that was maximised before may come back with this event. onMinimised
                // drops the call if the state hasn't changed.
                case SDL_WINDOWEVENT_MAXIMIZED: return onMinimised(false);
                default: return std::nullopt;
            }
        default: return std::nullopt;
    }
}

std::optional<WindowEvent> Window::onPointer(TouchPhase phase, std::uint32_t pointer, int x, int y) {
    // A second press is dropped while one is held, and so are moves and releases of any pointer
    // but the held one. With none held, the comparison is true as well, which drops plain
    // hovering.
    if (phase == TouchPhase::began ? heldPointer_.has_value() : heldPointer_ != pointer) return std::nullopt;
    heldPointer_ = isRelease(phase) ? std::nullopt : std::optional(pointer);

    int width = 0;
    int height = 0;
    SDL_GetWindowSize(handle(), &width, &height);
    // The window's size and the event's coordinates are both in window units, not in high-DPI
    // pixels, so they can be combined. A point in the margins is clamped to the frame's nearest
    // edge.
    const Transform toFrame = letterbox(frameSize_, {static_cast<float>(width), static_cast<float>(height)}).inverse();
    const Point point = toFrame(Point{static_cast<float>(x), static_cast<float>(y)});
    return TouchEvent{phase, {std::clamp(point.x, 0.F, frameSize_.width), std::clamp(point.y, 0.F, frameSize_.height)}};
}

std::optional<WindowEvent> Window::onMinimised(bool minimised) {
    if (minimised == isMinimised_) return std::nullopt;
    isMinimised_ = minimised;
    // The release may not arrive while the window is away, and a pointer still held would block
    // each later press. The press ends without a TouchEvent; the signal is all the caller gets.
    heldPointer_.reset();
    return minimised ? WindowSignal::minimised : WindowSignal::restored;
}

}  // namespace zorvanta
