/*
 * Ties the stage, the overlay of alerts and adverts, and the application manager into one run that
 * advances by steps. Input goes to a cover if one is up, or else to the stage. Two flags, for a
 * minimised window and for an advert's own screen, decide together whether the game is in the
 * foreground: it leaves when the first is set and returns when both are clear.
 */
#include "app/Game.hpp"

#include "app/AdvertSubstitute.hpp"
#include "app/FillRoutes.hpp"
#include "platform/Audio.hpp"
#include "platform/Log.hpp"
#include "platform/UserDefaults.hpp"

namespace zorvanta {
namespace {

constexpr bool disableAdsAndNewsblast = false;

std::unique_ptr<Adverts> makeAdverts(Overlay& overlay, TargetPlatform platform) {
    if (disableAdsAndNewsblast || platform == TargetPlatform::desktop) return std::make_unique<AdvertSubstitute>();
    return std::make_unique<AdsPopupManager>(overlay, platform);
}

}  // namespace

Game::Game(const GameOptions& options)
    : platform_(options.platform),
      stage_(options.platform.device.visibleSize, options.seed),
      utils_(overlay_, options.moreGamesUrl),
      environment_(options.platform.device),
      adverts_(makeAdverts(overlay_, options.platform.device.platform)),
      application_(adManager()) {
    // Must come before the start, since the first scene may be made through a route.
    fillRoutes(routes_, application_.shell);
    protectedCall([&] { application_.startGame(options); });
    application_.onApplicationDidFinishLaunching();
    step(0);
}

// Scenes use the services as they exit.
Game::~Game() { stage_.clear(); }

void Game::touch(TouchPhase phase, Point point) {
    if (Cover* cover = overlay_.cover()) return cover->onTouch(phase, point);
    stage_.touch(phase, point);
}

void Game::backKey() {
    if (Cover* cover = overlay_.cover()) return cover->onBackKey();
    stage_.backKey();
}

void Game::enterBackground() {
    if (std::exchange(isMinimised_, true)) return;
    // Cancels the finger on the cover alone. The stage's is cancelled in `leaveForeground`, which
    // is skipped if an advert's screen has already led there.
    if (Cover* cover = overlay_.cover()) cover->onTouch(TouchPhase::cancelled, {});
    if (!isAdvertScreenUp_) leaveForeground();
}

void Game::enterForeground() {
    if (!std::exchange(isMinimised_, false)) return;
    if (!isAdvertScreenUp_) returnToForeground();
}

void Game::step(Seconds time) {
    if (isMinimised_) return;
    if (!isAdvertScreenUp_) http().poll();
    overlay_.step(time);
    // Checked between the two steps, so that the stage already stands still in the step that finds
    // the advert's screen up.
    followAdvertScreen();
    if (!isAdvertScreenUp_) stage_.step(time);
}

void Game::leaveForeground() {
    stage_.input.cancelTouch();
    application_.onApplicationDidEnterBackground();
    userDefaults().flush();
    audio().setSuspended(true);
}

void Game::returnToForeground() {
    audio().setSuspended(false);
    protectedCall([this] { application_.onApplicationWillEnterForeground(); });
}

// The show event has been delivered by now, and so have the events of one that has gone.
void Game::followAdvertScreen() {
    const Cover* cover = overlay_.cover();
    const bool isUp = cover != nullptr && cover->hasOwnScreen();
    if (isUp == std::exchange(isAdvertScreenUp_, isUp)) return;
    if (isUp) {
        leaveForeground();
    } else {
        returnToForeground();
    }
}

void Game::list(Frame& frame) const {
    frame.clear();
    stage_.list(frame);
    for (const Node* node : overlay_.shownNodes()) node->list({.clip = Rect::at({}, stage_.size())}, frame);
}

}  // namespace zorvanta
