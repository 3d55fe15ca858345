/*
 * Puts a maze round together and starts it. The delegate comes first, since controller and view
 * are both built with it, and the model needs the controller; `init` then joins the parts, and
 * `startGame` comes last, when the sizes and places for this round are set.
 */
#include "minigames/maze/MazeGameScene.hpp"

#include "minigames/maze/MazeGameModel.hpp"
#include "minigames/maze/MazeGameView.hpp"
#include "minigames/maze/MazeGameViewDelegate.hpp"

namespace zorvanta {
namespace {

class MazeGameController : public GameController {
public:
    using GameController::GameController;

private:
    void realStartGame() override {
        audio().playEffect("sfx/lv2,6/1 - Where should we go.mp3");
        GameController::realStartGame();
    }
};

}  // namespace

MazeGameScene::MazeGameScene(const MazeData& maze) {
    const auto delegate = make<MazeGameViewDelegate>();
    const GameSettings settings{.curRound = maze.round, .bgMusic = maze.bgMusic, .storyData = maze.storyData};
    auto& controller = addChild(make<MazeGameController>(delegate, settings));
    auto& view = addChild(make<MazeGameView>(*delegate, maze));
    controller.init(view, addChild(make<MazeGameModel>(controller, maze)));

    controller.mapMenu().setScale(maze.mapMenuScale);
    Node& timeBar = controller.progressBg();
    // Adds to the bar's present place, so a second run would shift it further.
    timeBar.setPosition(timeBar.position() + maze.timeBarShift.position);
    timeBar.setScale(maze.timeBarShift.scale);
    controller.startGame();
}

}  // namespace zorvanta
