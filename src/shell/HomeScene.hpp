#pragma once

#include "shell/LoggedScene.hpp"
#include "shell/ShellState.hpp"

namespace zorvanta {

/// The title screen: the title, the girl and the play button fly in, and play leads to the map.
class HomeScene : public LoggedScene {
public:
    explicit HomeScene(ShellState& shell);
};

/// The root layer of the title screen.
class HomeLayer : public Layer {
public:
    explicit HomeLayer(ShellState& shell);

    static void stopMusic();

protected:
    void onEnter() override;

private:
    void addTitle();
    void addPlayButton();
    void addMusicButton();
    void addMoreGamesButton();
    void addGirl();

    void play();
    void playMusic();
    void flyIn();

    ShellState& shell_;
    SpriteLayer* background_ = nullptr;
    std::vector<Node*> title_;
    Node* playButton_ = nullptr;
    Node* girl_ = nullptr;
};

}  // namespace zorvanta
