/*
 * Provides a button that turns from a plain picture into a slide show of game icons once the
 * catalogue is ready. On stage, a timer polls the shared data and fetches again after an error.
 * When the data is ready, that timer stops and a second one changes the icons. A press opens the
 * list of games, or a message while the data is not ready.
 */
#include "ui/MoreGamesUI.hpp"

#include "layers/Sounds.hpp"
#include "native/Utils.hpp"
#include "platform/Log.hpp"
#include "ui/MoreGamesPopup.hpp"

namespace zorvanta {
namespace {

constexpr const char* plainImage = "moregames/mg.png";

class MoreGamesButton : public ButtonLayer {
public:
    MoreGamesButton(MoreGamesData& data, Banner banner, Seconds checkInterval, Seconds revolveInterval)
        : ButtonLayer(plainImage),
          data_(data),
          banner_(banner),
          checkInterval_(checkInterval),
          revolveInterval_(revolveInterval) {
        touchSound = sounds::iconClick;
        minClickInterval = 1;
        // A message that came up on the press would swallow the release.
        doClickHandlerOnTouchEnded = true;
        clickHandler = [this] { open(); };
    }

private:
    void onEnter() override {
        checking_ = every(checkInterval_, [this] { check(); });
    }
    void onExit() override { checking_.stop(); }

    void check() {
        const bool isReady = data_.isReady();
        if (data_.hasError()) data_.refresh();
        cclog("check More Games data ready -- %s", isReady ? "true" : "false");
        if (!isReady) return;
        checking_.stop();
        startRevolving();
    }

    // Can run again when the button re-enters the stage, because `onEnter` starts the check anew.
    // So the frame is made only once, and the old timer is stopped before a new one starts.
    void startRevolving() {
        if (frame_ == nullptr) {
            frame_ = &addChild(make<Sprite>(gameIconFrame), 1000, 95536);
            frame_->setPosition(contentSize().center());
        }
        revolving_.stop();
        showNextIcon();
        revolving_ = every(revolveInterval_, [this] { showNextIcon(); });
    }

    void showNextIcon() {
        const auto file = nextIconFile();
        Sprite& picture = setStateSprite(file.value_or(plainImage), "normal");
        // An app without an icon file still takes its turn, with the plain picture and no frame.
        frame_->setVisible(file.has_value());
        if (!file) return;
        const Size size{contentSize().width * 0.9F, contentSize().height * 0.9F};
        stretchTo(picture, size);
        // Scaled by the icon size the frame is drawn for, not by its own size: on a button 160
        // wide the icon is 144 wide, and the frame's scale is 144 / 144 = 1.
        frame_->setScale(size.width / gameIconSize.width, size.height / gameIconSize.height);
    }

    std::optional<std::string> nextIconFile() {
        const auto& catalogue = data_.getData();
        if (!catalogue || catalogue->apps.empty()) return std::nullopt;
        // The remainder wraps the growing counter: with three apps, counts 0, 1, 2 and 3 show apps
        // 0, 1, 2 and 0. The test above keeps the divisor from being 0.
        return catalogue->apps[iconsShown_++ % catalogue->apps.size()].iconFile;
    }

    void open() {
        if (!data_.isReady()) {
            utils().messageBox("More Games", "Downloading More Games! Please try again later.", "Ok");
        } else if (Layer* top = topmostLayer()) {
            showPopup([this](const Callback& close) { return createMoreGames(close, data_); }, *top, banner_);
        }
    }

    // Climbs while each ancestor is a layer and answers the last one reached. It answers null when
    // the parent is no layer, and `open` then shows no popup.
    Layer* topmostLayer() const {
        Layer* top = nullptr;
        for (Node* node = parent(); auto* layer = dynamic_cast<Layer*>(node); node = node->parent()) top = layer;
        return top;
    }

    MoreGamesData& data_;
    Banner banner_;
    Seconds checkInterval_;
    Seconds revolveInterval_;
    ActionHandle checking_;
    ActionHandle revolving_;
    Sprite* frame_ = nullptr;
    std::size_t iconsShown_ = 0;
};

}  // namespace

Ptr<ButtonLayer> MoreGamesUI::createButton(MoreGamesData& data, Banner banner, Seconds checkInterval,
                                           Seconds revolveInterval) {
    return make<MoreGamesButton>(data, banner, checkInterval, revolveInterval);
}

}  // namespace zorvanta
