/*
 * Pushes raw SDL events into the queue and checks the touches and signals that the window makes of
 * them. Positions change on the way: window pixels count down from the top left, frame points up
 * from the bottom left.
 */
#include <SDL.h>

#include "PlatformTest.hpp"
#include "platform/Renderer.hpp"
#include "platform/Window.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

/// The 640 x 1136 frame shows at half size, between bars 100 pixels wide.
class WindowTest : public PlatformTest {
protected:
    WindowTest() {
        renderer().present({});
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 520, 568);
        // Throws away the events of the resize, so that a test sees only its own.
        window().takeEvents(0);
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void signal(Uint8 what) { push({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
    static void move(int x, int y) { push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    static void press(Uint32 type, int x, int y, Uint32 pointer = 0, Uint8 button = SDL_BUTTON_LEFT) {
        push({.button = {.type = type, .which = pointer, .button = button, .x = x, .y = y}});
    }
};

// Only the left button of the real mouse counts, and moves count only while it is down; mouse
// events that SDL derives from a touch screen are ignored. {110, 68} becomes (110 - 100) * 2 = 20
// and (568 - 68) * 2 = 1000. The move to {30, -40} would give {-140, 1216} and is held at {0,
// 1136}.
TEST_F(WindowTest, OnePointerTouchesAndStaysInsideTheFrame) {
    move(5, 5);
    press(SDL_MOUSEBUTTONDOWN, 5, 5, 0, SDL_BUTTON_RIGHT);
    press(SDL_MOUSEBUTTONDOWN, 110, 68);
    press(SDL_MOUSEBUTTONDOWN, 200, 200, SDL_TOUCH_MOUSEID);
    press(SDL_MOUSEBUTTONUP, 200, 200, SDL_TOUCH_MOUSEID);
    move(30, -40);
    press(SDL_MOUSEBUTTONUP, 500, 600);
    move(5, 5);
    EXPECT_THAT(window().takeEvents(0),
                ElementsAre(TouchEvent{began, {20, 1000}}, TouchEvent{moved, {0, 1136}}, TouchEvent{ended, {640, 0}}));
}

// The first restore follows no minimising and is dropped. Minimising forgets the held button, so
// the second press counts without a release between them. The last frame equals the one before,
// and is drawn only because of the restore.
TEST_F(WindowTest, MinimisingLetsGoOfThePointerAndRestoringRedraws) {
    renderer().present({});
    signal(SDL_WINDOWEVENT_RESTORED);
    press(SDL_MOUSEBUTTONDOWN, 100, 0);
    signal(SDL_WINDOWEVENT_MINIMIZED);
    signal(SDL_WINDOWEVENT_RESTORED);
    press(SDL_MOUSEBUTTONDOWN, 100, 0);
    const TouchEvent touch{began, {0, 1136}};
    EXPECT_THAT(window().takeEvents(0), ElementsAre(touch, WindowSignal::minimised, WindowSignal::restored, touch));
    EXPECT_TRUE(renderer().present({}));
}

}  // namespace
}  // namespace zorvanta
