#pragma once

#include <memory>

#include "app/GameApplicationManager.hpp"
#include "app/GameOptions.hpp"
#include "engine/Stage.hpp"
#include "native/AdsPopupManager.hpp"
#include "native/Overlay.hpp"
#include "native/Utils.hpp"

namespace zorvanta {

/// One run of the game, and the owner of all that lasts as long. The window's loop and the playtest driver both
/// feed it input and time and ask it for frames. When one has ended, another may be made.
class Game {
public:
    /// Puts the first scene on stage. Throws an error of one line, fit to show, when the game cannot run here.
    explicit Game(const GameOptions& options);
    ~Game();

    /// Input goes to the alert or advert that is up, or else to the stage.
    void touch(TouchPhase phase, Point point);
    void backKey();
    /// The window was minimised and restored. In the background the finger is cancelled, the user defaults are
    /// stored, and the sound and the clock stand still. An advert on a screen of its own sends the game there too.
    void enterBackground();
    void enterForeground();

    /// Delivers the answers that have come, and advances the clock.
    void step(Seconds time);
    /// Replaces `frame` by what the screen shows now.
    void list(Frame& frame) const;
    /// Whether the player has chosen to quit.
    bool hasEnded() const { return stage_.director.hasEnded(); }

    const Overlay& overlay() const { return overlay_; }
    /// Null where its substitute is in use.
    AdsPopupManager* adManager() const { return dynamic_cast<AdsPopupManager*>(adverts_.get()); }

private:
    void leaveForeground();
    void returnToForeground();
    /// Leaves the foreground as an advert's own screen comes up, and returns once it has gone; its clock runs on.
    void followAdvertScreen();

    Platform platform_;
    Stage stage_;
    Overlay overlay_;
    Utils utils_;
    Environment environment_;
    Routes routes_;
    std::unique_ptr<Adverts> adverts_;
    GameApplicationManager application_;
    bool isMinimised_ = false;
    bool isAdvertScreenUp_ = false;
};

}  // namespace zorvanta
