#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameOptions.hpp"
#include "engine/Random.hpp"
#include "native/AlertView.hpp"
#include "platform/Image.hpp"

namespace zorvanta {

class Game;

struct Picture {
    std::string path;  ///< as it was loaded
    Rect box;          ///< on the screen
};

/// Plays the whole game without a display, on a virtual clock. Each input advances the clock by one step, and
/// pixels are drawn only for a screenshot. A command that cannot be carried out throws.
class Driver {
public:
    static constexpr Seconds stepTime = 1.0 / 60;

    Driver();
    virtual ~Driver();

    /// Starts a game, in place of the one that is running.
    void launch(GameOptions options);
    void quit();
    bool isRunning() const { return game_ != nullptr; }
    Game& game() const;

    /// The finger, in points from the bottom left. It is kept inside the screen.
    void down(Point point);
    void move(Point point);
    void up();
    void cancel();
    /// Moves the held finger there in that many moves.
    void drag(Point to, int steps);
    void tap(Point point);
    /// Taps the centre of the topmost visible picture of that path.
    void tap(const std::convertible_to<std::string> auto& path) { tap(box(path).center()); }
    /// Where the finger is, while it is down.
    std::optional<Point> finger() const { return finger_; }

    /// Awaits pending HTTP answers, then steps until at least that much time has passed.
    void wait(Seconds time);
    virtual void step();
    void back();
    void background();
    void foreground();
    /// Answers the alert that is up.
    void answer(const std::string& button);
    /// Delivers an advert event by name.
    void advert(const std::string& event);
    /// Gives that many random commands, and leaves the game in the foreground with the finger up.
    void monkey(int count);
    /// Runs `play`, and breaks it off after that many steps, with the finger wherever it then is.
    void playAtMost(int steps, const Callback& play);

    Image screenshot() const;
    /// Writes the screen as a PNG, to any path.
    void shot(const std::string& file) const;

    /// The running scene's name, or "fade".
    std::string scene() const;
    /// What is visible and at least partly on the screen, in drawing order.
    std::vector<Picture> pictures() const;
    std::vector<std::string> labels() const;
    bool shows(const std::string& path) const { return topmost(path).has_value(); }
    /// The box of the topmost visible picture of that path.
    Rect box(const std::string& path) const;
    std::optional<Alert> alert() const;
    bool showsAdvert() const;
    bool showsBanner() const;

protected:
    /// As `launch`, but with a real window unless the options say otherwise.
    void start(const GameOptions& options);
    /// Delivers the touch, and steps.
    virtual void touch(TouchPhase phase, Point point);

private:
    AlertView* alertView() const;
    std::optional<Rect> topmost(const std::string& path) const;
    void visitVisible(const std::function<void(const Node&, Rect box)>& visitor) const;

    std::unique_ptr<Game> game_;
    std::optional<Point> finger_;
    std::optional<int> stepsLeft_;
    /// Apart from the game's, so that what the monkey thinks over does not change the game.
    std::optional<Random> whim_;
};

}  // namespace zorvanta
