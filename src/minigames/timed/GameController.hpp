#pragma once

#include <string>

#include "core/Environment.hpp"
#include "engine/ProgressBar.hpp"
#include "layers/StartCounter.hpp"
#include "layers/StoryBoard.hpp"
#include "minigames/timed/GameViewDelegate.hpp"
#include "ui/QuestionPopups.hpp"
#include "ui/ResultPopups.hpp"

namespace zorvanta {

struct ProgressData {
    std::string barImage = "menu/p2.png";
    std::string bgImage = "menu/p2Bg.png";
    FillDirection direction = FillDirection::leftToRight;
};

struct GameSettings {
    int curRound = 6;
    std::string bgMusic = "sfx/bgs/2 - levels.mp3";
    StoryData storyData{.storyImage = "story/4.png",
                        .storyEffect = "sfx/story/lv3.mp3",
                        .storyScale = iOSValue(0.8, 0.8, 1),
                        .storyClosePos = {40, 800}};
    std::string mapImg = "menu/7.png";
    StartCounterData startCounterData;
    ProgressData progressData;
    PassData passData;
    OverData overData;
    BackMapData backMapData;
};

/// The flow of a game that must be won in time: story card, start counter, time bar, and the ways out of it.
/// A scene holds a controller, a view and a model, and calls `init` and then `startGame`.
class GameController : public Layer {
public:
    static constexpr Seconds updateInterval = 1.0 / 60;

    explicit GameController(Ptr<GameViewDelegate> delegate, GameSettings settings = {});

    /// Makes the elements that all timed games share, and hands them to the view.
    void init(GameView& view, GameModel& model);
    /// For a game that wants them elsewhere, after `init`.
    Node& mapMenu() const { return *mapMenu_; }
    Node& progressBg() const { return *progressBar_->parent(); }

    void startGame();
    /// Both endings are ignored unless the game is running.
    void passGame();
    void overGame();
    float progressPercentage() const { return progressBar_->percentage(); }

protected:
    /// Runs each time the start counter has ended.
    virtual void realStartGame();
    void onExit() override;

private:
    void initStartCounter();
    void initMapMenu();
    void initProgress();

    void gameReadyToStart();
    void resetValue();
    void updateGame();
    /// False if the game was not running.
    bool stopGame();
    void gotoNextScene();

    GameSettings settings_;
    GameViewDelegate& delegate_;
    Weak<GameView> view_;
    Weak<GameModel> model_;
    Weak<StoryBoard> storyBoard_;
    Weak<Counter> startCounter_;
    Weak<Node> mapMenu_;
    Weak<ProgressBar> progressBar_;
    Scheduler::Entry gameUpdate_;
    bool realStartFlag_ = false;
};

/// A scene for developers: the bare framework, with a game that can only time out.
Ptr<PlainScene> createGameControllerScene();

}  // namespace zorvanta
