/*
 * Takes a timed game through its phases: the story, the start counter, the play, and then the
 * popup for passing, losing or leaving. `realStartFlag_` marks the play: updates do nothing
 * without it, and `stopGame` clears it. The controller hands itself, the view and the model to one
 * delegate in `init`, which must run before `startGame`. Another try goes back to the start
 * counter and not to the story.
 */
#include "minigames/timed/GameController.hpp"

#include "core/RoundProgress.hpp"
#include "core/Routes.hpp"
#include "engine/Stage.hpp"
#include "layers/Sounds.hpp"
#include "minigames/timed/GameModel.hpp"
#include "minigames/timed/GameView.hpp"

namespace zorvanta {

GameController::GameController(Ptr<GameViewDelegate> delegate, GameSettings settings)
    : settings_(std::move(settings)),
      delegate_(addChild(std::move(delegate))),
      gameUpdate_(scheduler().schedule(updateInterval, [this] { updateGame(); })) {}

void GameController::init(GameView& view, GameModel& model) {
    delegate_.gameController = *this;
    delegate_.gameView = view_ = view;
    delegate_.gameModel = model_ = model;
    storyBoard_ = view.addStoryBoard(make<StoryBoard>(settings_.storyData));
    storyBoard_->hideCallBack = [this] { gameReadyToStart(); };
    // This and the two calls after it add their parts through `view_`, so it must be set by now.
    initStartCounter();
    initMapMenu();
    initProgress();
}

void GameController::initStartCounter() {
    startCounter_ = view_->addStartCounter(make<StartCounter>(settings_.startCounterData));
    // The reset hangs on the counter, so it serves the first game and another try alike.
    startCounter_->tickBeforeCallback = [this] {
        startCounter_->setVisible(true);
        resetValue();
    };
    startCounter_->tickOverCallback = [this] {
        startCounter_->setVisible(false);
        realStartGame();
    };
}

void GameController::initMapMenu() {
    ButtonLayer& button = view_->addMapMenu(make<ButtonLayer>(settings_.mapImg));
    button.minClickInterval = 1;
    button.touchSound = sounds::menuClick;
    button.clickHandler = [this] {
        // Outside the play `stopGame` answers false, and the tap does nothing.
        if (stopGame()) gotoNextScene();
    };
    mapMenu_ = button;
}

void GameController::initProgress() {
    const ProgressData& data = settings_.progressData;
    progressBar_ =
        view_->addProgress(make<SpriteLayer>(data.bgImage), make<ProgressBar>(data.barImage, data.direction));
}

void GameController::startGame() {
    audio().stopMusic();
    after(0.5, [this] { audio().playMusic(settings_.bgMusic); });
    storyBoard_->show();
}

void GameController::gameReadyToStart() { startCounter_->openCounter(); }

void GameController::resetValue() {
    progressBar_->runAction(progressBar_->progressTo(0.1, 0));
    model_->resetValue();
    view_->resetValue();
}

void GameController::realStartGame() {
    realStartFlag_ = true;
    // The bar is the clock, and the updates only read it: the time does not depend on how often they come.
    progressBar_->runAction(progressBar_->progressTo(model_->gameTime * updateInterval, 100));
}

void GameController::updateGame() {
    // The schedule begins in the constructor, before `init` has set the model and the view, so the
    // flag must be down until the play starts.
    if (!realStartFlag_) return;
    model_->updateGame();
    view_->updateGame();
}

bool GameController::stopGame() {
    // Reads and clears the flag in one step. If passing and losing come together, only the first
    // gets true and shows its popup.
    if (!std::exchange(realStartFlag_, false)) return false;
    progressBar_->stopAllActions();
    return true;
}

void GameController::passGame() {
    // Comes before `finishRound`, so a game already lost or left is not recorded as passed.
    if (!stopGame()) return;
    finishRound(settings_.curRound);
    gamePass(
        *view_, [this] { returnToMap(settings_.curRound); }, settings_.passData);
}

void GameController::overGame() {
    if (!stopGame()) return;
    gameOver(
        *view_, [this] { gameReadyToStart(); }, [this] { gotoNextScene(); }, settings_.overData);
}

void GameController::gotoNextScene() {
    // The game has been stopped on both ways here, from the map button and from the popup after
    // losing. A no therefore starts a new game and does not resume the old one.
    askBackToMap(*view_, {.banner = Banner::hide,
                          .onYes = [this] { returnToMap(settings_.curRound); },
                          .onNo = [this] { gameReadyToStart(); },
                          .data = settings_.backMapData});
}

void GameController::onExit() {
    // The updates call into this object, so they must end when it leaves the stage.
    gameUpdate_.cancel();
    audio().stopMusic();
}

Ptr<PlainScene> createGameControllerScene() {
    auto scene = make<PlainScene>();
    // The controller and the view are both built around this one delegate, which `init` fills.
    const auto delegate = make<GameViewDelegate>();
    auto& controller = scene->addChild(make<GameController>(delegate));
    auto& view = scene->addChild(make<GameView>(*delegate));
    // The model needs the controller to be built, and the controller needs the model to work, so
    // `init` closes the circle after both exist.
    controller.init(view, scene->addChild(make<GameModel>(controller)));
    controller.startGame();
    return scene;
}

}  // namespace zorvanta
