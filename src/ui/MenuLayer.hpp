#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Routes.hpp"
#include "layers/ButtonLayer.hpp"
#include "layers/Popup.hpp"
#include "layers/Sounds.hpp"
#include "ui/MenuActions.hpp"

namespace zorvanta {

/// A button's type, which is also its tag. The first three are the meta buttons, which never slide.
enum class MenuButton { forward = 10, backward, menu, sound, reset, camera, rateUs, morePage, home = 19 };

struct MenuAttributes {
    using Handler = std::function<void(MenuLayer&)>;

    float vButtonPadding = 9;
    /// Added to a button's width for each step sideways, so narrower buttons than this open towards the left.
    float hButtonPadding = -205;
    Seconds menuExpandSpeed = 0.5;
    /// For the buttons that leave the menu open.
    Seconds defaultClickInterval = 0.5;
    bool needHideBannerAdOnPopup = true;
    /// Going home gives up all but one of this many scenes.
    int sceneStackDepth = 1;
    Point topLeftOffset = iOSValue2<Point>({530, 0}, {660, 10});
    Point topRightOffset{8, 10};
    std::string defaultClickSound = sounds::menuClick;

    SceneFactory nextSceneCreateFunc;
    SceneFactory previousSceneCreateFunc;
    SceneFactory homeSceneCreateFunc;
    Weak<Node> screenshotLayer;

    Handler onForward = menuActions::goForward;
    Handler onBackward = menuActions::goBackward;
    Handler onMenu = menuActions::toggleMenu;
    Handler onSound = menuActions::toggleSound;
    Handler onReset;
    Handler onScreenshot = menuActions::takeScreenshot;
    Handler onRateUs = menuActions::rateUs;
    Handler onHome = menuActions::goHome;
};

struct MenuItem {
    MenuButton type = MenuButton::menu;
    std::string normalSprite;
    std::string selectedSprite;
    std::string clickSound;
    bool closeMenuAfterClick = true;
    /// The button stays out and touchable while the menu is closed.
    bool isFixed = false;
};

/// A toggle that slides a row and a column of buttons out and back. A button's release runs its type's handler.
class MenuLayer : public Layer, public MenuAttributes {
public:
    explicit MenuLayer(const MenuAttributes& attributes = {});

    /// The first takes only the meta types, the other two only the rest. Any other item is ignored.
    void addMetaButton(MenuItem item);
    void addHButton(const MenuItem& item);
    void addVButton(const MenuItem& item);
    ButtonLayer* button(MenuButton type) const { return findChild<ButtonLayer>(static_cast<int>(type)); }

    bool isExpanded() const { return isExpanded_; }
    void expandMenu(bool animated);
    void closeMenu(bool animated);

    Banner bannerOnPopup() const { return needHideBannerAdOnPopup ? Banner::hide : Banner::leave; }
    /// Over the menu's parent, which must be a layer.
    void showPopup(const PopupBuilder& popupCreateFunc);

private:
    struct Slider {
        Weak<ButtonLayer> button;
        Point closePosition;
        Point expandPosition;
        bool isFixed = false;
        ActionHandle slide;
    };
    enum class Line { row, column };

    ButtonLayer& addButton(const MenuItem& item);
    Ptr<ButtonLayer> makeButton(const MenuItem& item);
    void addSlider(Line line, const MenuItem& item);
    Handler handlerOf(MenuButton type) const;
    void forEachVisibleSlider(const std::function<void(Slider&)>& action);
    void showToggle(const std::string& state);

    std::vector<Slider> row_;
    std::vector<Slider> column_;
    ActionHandle toggleReset_;
    bool isExpanded_ = false;
};

}  // namespace zorvanta
