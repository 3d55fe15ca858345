/*
 * Assembles the map's menu from a toggle, one button in the row and three in the column, then
 * hands it the caller's attributes.
 */
#include "ui/Menus.hpp"

namespace zorvanta {

Ptr<MenuLayer> createMapMenu(const MenuAttributes& extras) {
    auto menu = make<MenuLayer>();
    menu->addMetaButton({.type = MenuButton::menu,
                         .normalSprite = "menu/20.png",
                         .selectedSprite = "menu/12.png",
                         .clickSound = "sfx/common/menu toggle.mp3",
                         .closeMenuAfterClick = false});
    menu->addHButton({.type = MenuButton::home, .normalSprite = "menu/2.png", .closeMenuAfterClick = false});
    menu->addVButton({.type = MenuButton::reset, .normalSprite = "menu/9.png"});
    menu->addVButton({.type = MenuButton::sound, .normalSprite = "menu/5a.png", .selectedSprite = "menu/5b.png"});
    menu->addVButton({.type = MenuButton::rateUs, .normalSprite = "menu/11.png"});
    // This replaces every attribute at once, `onBackward` included, so the next line must come
    // after it. An `onBackward` in `extras` therefore has no effect.
    static_cast<MenuAttributes&>(*menu) = extras;
    menu->onBackward = menu->onHome;
    return menu;
}

}  // namespace zorvanta
