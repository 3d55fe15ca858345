/*
 * Lays out a menu whose buttons slide out from a shared corner, in a row and in a column. Adding a
 * button fixes its closed and its expanded position; expandMenu and closeMenu then only move
 * buttons between the two and switch their touches. Taps look up the handler for the button's
 * type. Each new order stops the slides and the pending toggle reset of the one before, so opening
 * and closing may interrupt each other.
 */
#include "ui/MenuLayer.hpp"

#include "ui/MoreGamesUI.hpp"

namespace zorvanta {
namespace {

// Rests on the order of the enum: whatever is declared up to and including menu is a meta button.
bool isMeta(MenuButton type) { return type <= MenuButton::menu; }

}  // namespace

MenuLayer::MenuLayer(const MenuAttributes& attributes) : MenuAttributes(attributes) { touchThroughTransparent = true; }

void MenuLayer::addMetaButton(MenuItem item) {
    if (!isMeta(item.type)) return;
    // Fixed buttons are touchable from the start, as addButton copies this flag.
    item.isFixed = true;
    ButtonLayer& added = addButton(item);
    if (item.type == MenuButton::menu) {
        // Slightly longer than a slide, so the next tap on the toggle comes after the buttons have
        // arrived: a speed of 0.3 gives 0.4.
        added.minClickInterval = menuExpandSpeed + 0.1;
        return;
    }
    const Size size = added.contentSize();
    const float step = item.type == MenuButton::backward ? size.width + hButtonPadding : 0;
    // Forward sits in the top right corner and backward one step to its left. With a width of
    // 1000, an offset of 20, a button of 80 and a padding of 10, their centres are at x 940 and
    // 850.
    added.setPosition(Point{contentSize().width - step, contentSize().height} - topRightOffset - size.center());
}

void MenuLayer::addHButton(const MenuItem& item) { addSlider(Line::row, item); }

void MenuLayer::addVButton(const MenuItem& item) { addSlider(Line::column, item); }

void MenuLayer::expandMenu(bool animated) {
    forEachVisibleSlider([&](Slider& slider) {
        ButtonLayer& button = *slider.button;
        if (!animated) return button.setPosition(slider.expandPosition);
        slider.slide = button.runAction(sequence(easeBackOut(moveTo(menuExpandSpeed, slider.expandPosition)),
                                                 call([&button] { button.isTouchEnabled = true; })));
    });
    // Also cancels the reset that an interrupted closeMenu has left pending, which would show an
    // open menu as closed.
    showToggle("selected");
    isExpanded_ = true;
}

void MenuLayer::closeMenu(bool animated) {
    forEachVisibleSlider([&](Slider& slider) {
        ButtonLayer& button = *slider.button;
        const auto putAway = [&button, isFixed = slider.isFixed] { button.isTouchEnabled = isFixed; };
        // Sliding buttons stop taking touches as soon as closing starts; fixed ones keep them.
        putAway();
        if (!animated) return button.setPosition(slider.closePosition);
        // Once more on arrival: a click interval that ends on the way makes the button touchable again.
        slider.slide =
            button.runAction(sequence(easeBackIn(moveTo(menuExpandSpeed, slider.closePosition)), call(putAway)));
    });
    if (animated) {
        toggleReset_.stop();
        toggleReset_ = after(menuExpandSpeed, [this] { showToggle("normal"); });
    } else {
        showToggle("normal");
    }
    isExpanded_ = false;
}

void MenuLayer::showPopup(const PopupBuilder& popupCreateFunc) {
    if (auto* layer = dynamic_cast<Layer*>(parent())) {
        zorvanta::showPopup(popupCreateFunc, *layer, bannerOnPopup());
    }
}

ButtonLayer& MenuLayer::addButton(const MenuItem& item) {
    ButtonLayer& added = addResponder(makeButton(item), {.z = 1, .tag = static_cast<int>(item.type), .touch = 1});
    // Every button starts in the top left corner, and the menu button stays there. The offset is
    // measured from the top, so the button's height is taken off as well.
    added.setCorner({topLeftOffset.x, contentSize().height - topLeftOffset.y - added.contentSize().height});
    added.isTouchEnabled = item.isFixed;
    if (!item.closeMenuAfterClick) added.minClickInterval = defaultClickInterval;
    return added;
}

Ptr<ButtonLayer> MenuLayer::makeButton(const MenuItem& item) {
    if (item.type == MenuButton::morePage) return MoreGamesUI::createButton(env().moreGamesData);
    auto made = make<ButtonLayer>(item.normalSprite, item.selectedSprite);
    made->touchSound = item.clickSound.empty() ? defaultClickSound : item.clickSound;
    if (item.type == MenuButton::sound && env().isSoundMute()) made->setState("selected");
    made->tapHandler = [this, type = item.type, closes = item.closeMenuAfterClick] {
        // The handler is looked up at the tap, so one that is replaced after the button was made
        // still takes effect.
        notify(handlerOf(type), *this);
        if (closes) closeMenu(true);
    };
    return made;
}

void MenuLayer::addSlider(Line line, const MenuItem& item) {
    if (isMeta(item.type)) return;
    std::vector<Slider>& sliders = line == Line::row ? row_ : column_;
    ButtonLayer& added = addButton(item);
    // The morePage button takes the size of the button before it, so its own size does not upset
    // the spacing.
    const bool keepsStep = item.type == MenuButton::morePage && !sliders.empty();
    const Size size = keepsStep ? sliders.back().button->contentSize() : added.contentSize();
    const Point step =
        line == Line::row ? Point{size.width + hButtonPadding, 0} : Point{0, -size.height - vButtonPadding};
    const auto stepsOut = [start = added.position(), step](auto count) {
        return start + step * static_cast<float>(count);
    };

    const int number = static_cast<int>(sliders.size()) + 1;
    if (item.isFixed) {
        // A fixed button's closed place skips the sliding ones. After one fixed and one sliding
        // button, a new fixed one rests at step 2 and expands to step 3.
        added.setPosition(stepsOut(std::ranges::count(sliders, true, &Slider::isFixed) + 1));
    } else {
        // Later buttons lie under earlier ones, and all of them under the toggle, while they are
        // stacked in the corner.
        added.setZOrder(-number);
    }
    sliders.push_back({.button = added,
                       .closePosition = added.position(),
                       .expandPosition = stepsOut(number),
                       .isFixed = item.isFixed});
}

MenuLayer::Handler MenuLayer::handlerOf(MenuButton type) const {
    switch (type) {
        case MenuButton::forward: return onForward;
        case MenuButton::backward: return onBackward;
        case MenuButton::menu: return onMenu;
        case MenuButton::sound: return onSound;
        case MenuButton::reset: return onReset;
        case MenuButton::camera: return onScreenshot;
        case MenuButton::rateUs: return onRateUs;
        case MenuButton::home: return onHome;
        // This button comes from MoreGamesUI and never receives the tap handler that asks here.
        case MenuButton::morePage: break;
    }
    return nullptr;
}

/// Stops each one's slide first, so that only the newest order counts.
void MenuLayer::forEachVisibleSlider(const std::function<void(Slider&)>& action) {
    for (auto* sliders : {&row_, &column_}) {
        for (Slider& slider : *sliders) {
            if (!slider.button || !slider.button->isVisible()) continue;
            slider.slide.stop();
            action(slider);
        }
    }
}

void MenuLayer::showToggle(const std::string& state) {
    toggleReset_.stop();
    if (ButtonLayer* toggle = button(MenuButton::menu)) toggle->setState(state);
}

}  // namespace zorvanta
