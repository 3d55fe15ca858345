#include "app/WindowLoop.hpp"

#include <chrono>

#include "app/FrameClock.hpp"
#include "app/Game.hpp"
#include "platform/Renderer.hpp"
#include "platform/Window.hpp"

namespace zorvanta {
namespace {

Seconds now() { return std::chrono::duration<Seconds>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

class WindowLoop {
public:
    explicit WindowLoop(Game& game) : game_(game) {}

    void run() {
        draw();
        if (const auto icon = Image::load("host/icon.png")) window().setIcon(*icon);
        while (isPlaying()) {
            awaitFrame();
            advance();
            if (isPlaying()) draw();
        }
    }

private:
    bool isPlaying() const { return !isClosed_ && !game_.hasEnded(); }

    /// Delivers input as it comes, until a frame is due. None is while the window is minimised.
    void awaitFrame() {
        constexpr Seconds nap = 1;
        do {
            const Seconds timeout = window().isMinimised() ? nap : clock_.due() - now();
            for (const WindowEvent& event : window().takeEvents(timeout)) {
                wake();
                if (isPlaying()) std::visit([this](auto what) { handle(what); }, event);
            }
        } while (isPlaying() && (window().isMinimised() || now() < clock_.due()));
        deliverMove();
    }

    void advance() {
        const auto steps = clock_.startFrame(now());
        for (int step = 0; step < steps.count && isPlaying(); ++step) game_.step(steps.length);
    }

    /// The time dozed away passes first, or whatever the input starts would begin with a jump.
    void wake() {
        if (clock_.isDozing()) advance();
        clock_.stir();
    }

    /// Brushes wear by the move, and some mice report a thousand in a second. The game gets the last of each frame.
    void handle(TouchEvent touch) {
        if (touch.phase == TouchPhase::moved) {
            move_ = touch.point;
            return;
        }
        deliverMove();
        game_.touch(touch.phase, touch.point);
    }

    void deliverMove() {
        if (const auto point = std::exchange(move_, std::nullopt)) game_.touch(TouchPhase::moved, *point);
    }

    void handle(WindowSignal signal) {
        deliverMove();
        switch (signal) {
            case WindowSignal::back: game_.backKey(); break;
            case WindowSignal::minimised: game_.enterBackground(); break;
            case WindowSignal::restored:
                game_.enterForeground();
                clock_ = FrameClock(now());
                break;
            case WindowSignal::quit: isClosed_ = true; break;
        }
    }

    void draw() {
        game_.list(frame_);
        if (renderer().present(frame_)) clock_.stir();
    }

    Game& game_;
    FrameClock clock_{now()};
    Frame frame_;
    std::optional<Point> move_;
    bool isClosed_ = false;
};

}  // namespace

void playInWindow(Game& game) { WindowLoop(game).run(); }

}  // namespace zorvanta
