#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "platform/Image.hpp"
#include "platform/Input.hpp"
#include "platform/Service.hpp"

struct SDL_Window;
union SDL_Event;

namespace zorvanta {

/// The mouse or the first finger, at a point inside the frame.
struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    Point point;

    friend constexpr bool operator==(TouchEvent, TouchEvent) = default;
};

enum class WindowSignal { back, minimised, restored, quit };

using WindowEvent = std::variant<TouchEvent, WindowSignal>;

enum class WindowMode { windowed, fullscreen, headless };

/// The resizable window that shows the device's frame. A headless one is made only when something is first drawn.
class Window : public Service<Window> {
public:
    /// Throws without a display.
    Window(Size frameSize, WindowMode mode);
    ~Window();

    Size frameSize() const { return frameSize_; }
    void setIcon(const Image& icon);

    /// What has happened since the last call. If nothing has, waits for up to `timeout`.
    std::vector<WindowEvent> takeEvents(Seconds timeout);
    bool isMinimised() const { return isMinimised_; }

private:
    friend class Renderer;

    SDL_Window* handle();
    void open();
    std::optional<WindowEvent> translate(const SDL_Event& event);
    std::optional<WindowEvent> onPointer(TouchPhase phase, std::uint32_t pointer, int x, int y);
    std::optional<WindowEvent> onMinimised(bool minimised);

    Size frameSize_;
    WindowMode mode_;
    SDL_Window* handle_ = nullptr;
    std::optional<std::uint32_t> heldPointer_;
    bool isMinimised_ = false;
    bool needsRedraw_ = true;
};

inline Window& window() { return Window::current(); }

}  // namespace zorvanta
