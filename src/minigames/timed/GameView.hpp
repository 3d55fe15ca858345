#pragma once

#include <string>

#include "engine/ProgressBar.hpp"
#include "layers/ButtonLayer.hpp"
#include "layers/Counter.hpp"
#include "layers/StoryBoard.hpp"

namespace zorvanta {

/// Shows a timed game and is its touch root. It places the elements that the controller hands to it.
class GameView : public Layer {
public:
    explicit GameView(Layer& gameViewDelegate);

    /// The first call makes the background; a later one gives it a new picture.
    void initBackground(const std::string& backgroundImg);
    StoryBoard& addStoryBoard(Ptr<StoryBoard> board);
    Counter& addStartCounter(Ptr<Counter> counter);
    ButtonLayer& addMapMenu(Ptr<ButtonLayer> button);
    /// Lays the bar over the frame, and the frame into the view.
    ProgressBar& addProgress(Ptr<SpriteLayer> frame, Ptr<ProgressBar> bar);

    /// Takes every touch that the shared elements leave, so a game's controls must be its responders.
    Layer& touchLayer() { return touchLayer_; }

    /// Runs whenever the start counter opens.
    virtual void resetValue() {}
    /// Runs at each update while the game runs.
    virtual void updateGame() {}

    bool onTouchBegan(Point point) override { return gameViewDelegate_.onTouchBegan(point); }
    void onTouchMoved(Point point) override { gameViewDelegate_.onTouchMoved(point); }
    void onTouchEnded(Point point) override { gameViewDelegate_.onTouchEnded(point); }

private:
    Layer& gameViewDelegate_;
    Layer& touchLayer_;
    Weak<SpriteLayer> background_;
};

}  // namespace zorvanta
