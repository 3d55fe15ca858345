/*
 * Builds the popup that lists other games on a card, or shows a short text when there is nothing
 * to list. The studio, device and orientation pick the pictures, and each app in the catalogue
 * becomes a row in the list. The list receives the taps and passes their points on to the row,
 * whose button decides whether it was hit. A hit requests the app's click callback, if it has one,
 * and then opens its address.
 */
#include "ui/MoreGamesPopup.hpp"

#include "core/Environment.hpp"
#include "engine/Label.hpp"
#include "layers/Layout.hpp"
#include "layers/Popup.hpp"
#include "layers/Sounds.hpp"
#include "native/Utils.hpp"
#include "platform/Log.hpp"
#include "ui/PopupParts.hpp"
#include "ui/Sidebar.hpp"

namespace zorvanta {
namespace {

struct CardLayout {
    std::string folder;
    Point closeAt;
    Size listSize;
    float listLift = 0;
};

// Only landscape has a folder level of its own: studio `a` on an iPad gives
// `moregames/a/landscape/ipad/`, and in portrait `moregames/a/ipad/`.
CardLayout cardLayout(const std::string& studio) {
    const std::string device = iOSValue2("iphone", "ipad");
    if (env().isOrientationLandscape) {
        return {.folder = formatted("moregames/%s/landscape/%s/", studio, device),
                .closeAt = iOSValue2<Point>({18, 485}, {-13, 500}),
                .listSize = iOSValue2<Size>({883, 430}, {794, 500})};
    }
    return {.folder = formatted("moregames/%s/%s/", studio, device),
            .closeAt = iOSValue2<Point>({-8, 804}, {50, 935}),
            .listSize = iOSValue2<Size>({520, 700}, {588, 830}),
            .listLift = 10};
}

/// One game's row: its icon, its name and the button that gets it.
class GameCell : public SpriteLayer {
public:
    GameCell(const std::string& folder, Catalogue::App app, int position)
        : SpriteLayer(folder + "entry.png"),
          app_(std::move(app)),
          position_(position),
          getButton_(addChild(make<ButtonLayer>(folder + "free.png"), 1)) {
        // Centred in height and then shifted by 7: in a row 200 high the icon starts at (200 -
        // 144) / 2 + 7 = 35.
        const Rect icon = Rect::at({20, (contentSize().height - gameIconSize.height) / 2 + 7}, gameIconSize);
        if (app_.iconFile) addIcon(*app_.iconFile, icon);
        addName(icon);
        getButton_.setCorner({contentSize().width - getButton_.contentSize().width - 20, 22});
        getButton_.touchSound = sounds::iconClick;
        getButton_.clickHandler = ignoringDoubleTap(getButton_, [this] { getGame(); });
    }

    /// The button is no touch responder, so that a drag which starts on it scrolls the list.
    void tapAt(Point point) {
        getButton_.isTouchEnabled = true;
        if (getButton_.touchHit(point)) getButton_.fakeTap(point);
    }

private:
    void addIcon(const std::string& file, Rect box) {
        Sprite& icon = addChild(make<Sprite>(file));
        stretchTo(icon, box.size());
        icon.setPosition(box.center());
        addChild(make<Sprite>(gameIconFrame)).setPosition(box.center());
    }

    void addName(Rect icon) {
        // The 60 is three gaps of 20: left of the icon, between icon and name, and at the right
        // edge. A row 600 wide leaves 600 - 144 - 60 = 396, from x 184 to 580.
        const Size box{contentSize().width - icon.width - 60, 96};
        // More than the box can show, and little enough that no name from the service is costly to draw.
        const std::string text = app_.name.substr(0, 512);
        Label& name = addChild(make<Label>(text, TextStyle{.font = "Helvetica", .size = 32, .box = box}));
        name.setColor({0, 0, 0});
        name.setCorner({icon.right() + 20, icon.top() - box.height});
    }

    void getGame() {
        cclog("button %d clicked", position_);
        if (app_.clickCallback) utils().httpGet(*app_.clickCallback);
        // The wait is shorter than the half second in which a second tap is ignored. The lambda
        // holds a copy of the address, so it needs nothing of the row when it runs.
        if (app_.url) getButton_.after(0.2, [url = *app_.url] { utils().openURL(url); });
    }

    Catalogue::App app_;
    int position_;
    ButtonLayer& getButton_;
};

void addGameList(Layer& card, const CardLayout& layout, const std::vector<Catalogue::App>& apps) {
    Sidebar& list = card.addResponder(
        createSidebar({.size = layout.listSize, .buttonYPadding = 30, .noScaleOnClick = true, .noSoundOnClick = true}));
    list.setPosition(card.contentSize().center() + Point{0, layout.listLift});
    // Positions count from 1 and serve as tags, and the first app is added last: three apps give
    // tags 3, 2 and 1 for `apps[2]`, `apps[1]` and `apps[0]`.
    for (int position = static_cast<int>(apps.size()); position >= 1; --position) {
        const auto cell = make<GameCell>(layout.folder, apps[position - 1], position);
        list.addSubLayer(cell, {.tag = position, .onClick = [&row = *cell](Layer&, Point point) { row.tapAt(point); }});
    }
}

}  // namespace

Ptr<Layer> createMoreGames(const Callback& closeCallback, const MoreGamesData& data) {
    return createMoreGamesOf(env().studio, closeCallback, data);
}

Ptr<Layer> createMoreGamesOf(const std::string& studio, const Callback& closeCallback, const MoreGamesData& data) {
    const CardLayout layout = cardLayout(studio);
    auto popup = createFullScreenDarkLayer();
    SpriteLayer& card = addCard(*popup, layout.folder + "bg.png", popup->contentSize().center());
    addCloseButton(card, "moregames/close.png", layout.closeAt, {.z = 2, .tag = 2, .touch = 10}, closeCallback);
    if (const auto& catalogue = data.getData(); catalogue && !catalogue->apps.empty()) {
        addGameList(card, layout, catalogue->apps);
    } else {
        card.addChild(make<Label>("Coming Soon...", TextStyle{.font = "Marker Felt", .size = iOSValue2(70, 90)}))
            .setPosition(card.contentSize().center());
    }
    return popup;
}

void stretchTo(Node& node, Size size) {
    // A node without extent would make the divisions below divide by zero, so it keeps its scale.
    // A picture of 72 by 288 stretched to 144 by 144 gets the scales 2 and 0.5.
    if (node.contentBox().isEmpty()) return;
    node.setScale(size.width / node.contentSize().width, size.height / node.contentSize().height);
}

}  // namespace zorvanta
