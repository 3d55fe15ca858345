/*
 * Shows the title screen and leads on to the map. The constructor builds the parts on one
 * background and keeps pointers to those that move; entering the scene then starts the music, the
 * flights and the play button's pulse. `ShellState` carries notes between screens, here whether
 * the player came back from the map. Play goes through the loading scene and asks it for an
 * interstitial.
 */
#include "shell/HomeScene.hpp"

#include <array>

#include "core/Routes.hpp"
#include "engine/Actions.hpp"
#include "layers/Layout.hpp"
#include "layers/Sounds.hpp"
#include "platform/Audio.hpp"
#include "ui/MoreGamesUI.hpp"

namespace zorvanta {
namespace {

struct TitlePiece {
    const char* image;
    int tag;
};

constexpr std::array<TitlePiece, 4> titlePieces{
    {{"home/90.png", 300}, {"home/100.png", 310}, {"home/110.png", 320}, {"home/120.png", 330}}};

constexpr Seconds flightTime = 0.3;
constexpr float flightDistance = 500;

const char* musicButtonImage() { return env().isSoundMute() ? "menu/5b.png" : "menu/5a.png"; }

/// Sets the nodes aside at once. The action sends them back together, and waits for them to land.
Action flyFrom(Point offset, const std::vector<Node*>& nodes) {
    // The first node's place serves for the whole group, so grouped nodes must share one position,
    // as the title pieces do. The group must not be empty, since `front` needs an element.
    const Point destination = nodes.front()->position();
    // This happens when the action is built, not when it plays. `flyIn` builds its three actions
    // before it runs them, so the girl and the play button are already set aside while the title
    // flies: a play button at x 400 waits at 900.
    for (Node* node : nodes) node->setPosition(destination + offset);
    const auto takeOff = [nodes, destination] {
        for (Node* node : nodes) node->runAction(moveTo(flightTime, destination));
    };
    // The call merely starts the moves, so the delay holds the sequence for the 0.3 seconds that
    // they take.
    return sequence(call(takeOff), delay(flightTime));
}

}  // namespace

HomeScene::HomeScene(ShellState& shell) : LoggedScene("scene_home") { addChild(make<HomeLayer>(shell)); }

HomeLayer::HomeLayer(ShellState& shell) : shell_(shell) {
    enableTouchDispatching(true);
    enableKeypadHandling(true);
    env().defaultTouchSound = sounds::menuClick;
    background_ = &layout(
        SpriteEntry{.image = iOSValue("backgrounds/lv3-i4.png", "backgrounds/lv3-i5.png", "backgrounds/lv3-ipad.png"),
                    .z = 100,
                    .tag = 200,
                    .touch = 100});
    addTitle();
    addPlayButton();
    addMusicButton();
    addMoreGamesButton();
    addGirl();
}

void HomeLayer::addTitle() {
    for (const auto& [image, tag] : titlePieces) {
        auto& piece =
            background_->layout(SpriteEntry{.image = image, .z = 100, .tag = tag, .scale = iOSValue2(0.9, 1)});
        piece.setPosition({env().canvasCenter.x, iOSValue(780, 925, 860)});
        title_.push_back(&piece);
    }
}

void HomeLayer::addPlayButton() {
    auto& button = background_->layout(SpriteEntry{.image = "home/play.png",
                                                   .at = iOSValue<Point>({400, 90}, {400, 130}, {490, 110}),
                                                   .z = 100,
                                                   .tag = 400,
                                                   .touch = 100});
    button.touchBeganHandler = [this](Point) {
        play();
        return true;
    };
    playButton_ = &button;
}

void HomeLayer::addMusicButton() {
    auto& button = background_->layout(ButtonEntry{.image = musicButtonImage(),
                                                   .at = {env().canvasSize.width - 115, env().canvasSize.height - 115},
                                                   .z = 150,
                                                   .tag = 500,
                                                   .touch = 100,
                                                   .attributes = {.minClickInterval = 0.5}});
    button.clickHandler = [&button] {
        // The mute state must flip first, because the new picture is chosen from it.
        env().soundMute(!env().isSoundMute());
        button.setStateSprite(musicButtonImage(), "normal");
    };
}

void HomeLayer::addMoreGamesButton() {
    auto button = MoreGamesUI::createButton(env().moreGamesData, Banner::leave);
    // With this anchor the position marks the button's corner instead of its centre.
    button->setAnchor({0, 0});
    button->setPosition({10, env().canvasSize.height - 130});
    background_->addResponder(std::move(button), {.z = 150, .tag = 600});
}

void HomeLayer::addGirl() {
    girl_ =
        &background_->layout(SpriteEntry{.image = "home/3.png", .z = 50, .tag = 800, .scale = iOSValue(0.88, 1, 0.95)});
    girl_->setPosition(iOSValue<Point>({240, 335}, {250, 420}, {305, 370}));
}

void HomeLayer::play() {
    // Stopping in the middle of a pulse can leave the button squashed, so its scale is set back.
    playButton_->stopAllActions();
    playButton_->setScale(1);
    goThroughLoading({.nextScene = routes().map, .adType = AdType::interstitial}, Transition::direct);
}

void HomeLayer::onEnter() {
    shell_.fromHome = true;
    playMusic();
    flyIn();
    // One pulse takes 2.1 seconds. It changes the scale alone, so it can run together with the
    // flight, which changes the position.
    playButton_->runAction(
        repeatForever(sequence(scaleTo(0.7, 1.2F, 0.8F), scaleTo(0.7, 0.9F, 1.1F), scaleTo(0.7, 1))));
}

void HomeLayer::playMusic() {
    // The flag is used up here: after a return from the map the music is left as it is, and the
    // next entry starts it anew unless the flag has been set again.
    if (!std::exchange(shell_.fromMapToHome, false)) audio().playMusic(journeyMusic);
    audio().playEffect("sfx/home/1 - Zorvanta.mp3");
}

void HomeLayer::stopMusic() { audio().stopMusic(); }

void HomeLayer::flyIn() {
    // The three flights follow one another, 0.9 seconds in all.
    runAction(sequence(flyFrom({0, flightDistance}, title_), flyFrom({-flightDistance, 0}, {girl_}),
                       flyFrom({flightDistance, 0}, {playButton_})));
}

}  // namespace zorvanta
