/*
 * Dresses the model through a bench that shows either the kinds of clothes or the items of one
 * kind. pickClothes ties the steps together and tells from the pictures on the screen whether its
 * kind is open already. The waits give the bench time to settle, since a tap is aimed at where a
 * button is at that moment.
 */
#include "playtest/rounds/PlayRound7.hpp"

#include "platform/Format.hpp"
#include "playtest/rounds/PlayCare.hpp"

namespace zorvanta {
namespace {

constexpr const char* closeButton = "menu/13.png";

/// Each column is short enough to show any of its buttons when it is scrolled to one end or the other.
void tapInColumn(Driver& driver, const std::string& button, bool isNearTop) {
    const Point middle = driver.box("level7/bottomBench.png").center();
    // Scrolls only if the button is missing or its centre is more than 250 above or below the
    // bench's middle.
    if (!driver.shows(button) || std::abs(driver.box(button).center().y - middle.y) > 250) {
        // For a button near the top, the finger goes down 252 above the middle and is dragged to
        // 322 below it, which pulls the column's start into view. For the other end the signs are
        // reversed.
        const Point reach{0, isNearTop ? -280.F : 280.F};
        driver.down(middle - reach * 0.9F);
        driver.drag(middle + reach * 1.15F, 10);
        driver.up();
        driver.wait(0.25);
    }
    driver.tap(button);
}

bool isOpen(const Driver& driver, std::string_view kind) {
    const std::string icons = formatted("level7/ui/%s/", kind);
    return std::ranges::any_of(driver.pictures(), [&](const Picture& shown) { return shown.path.starts_with(icons); });
}

}  // namespace

void openClothes(Driver& driver, std::string_view kind) {
    if (driver.shows(closeButton)) {
        driver.tap(closeButton);
        driver.wait(0.5);
    }
    // glove is fourth in the list, so it opens with 4.png and counts as near the top; shoes is
    // sixth and is sought at the bottom.
    const auto category = std::ranges::find(kindsOfClothes, kind) - kindsOfClothes.begin() + 1;
    tapInColumn(driver, formatted("level7/ui/%d.png", category), category <= 4);
    driver.wait(0.55);
}

void tapClothes(Driver& driver, std::string_view kind, int item) {
    tapInColumn(driver, formatted("level7/ui/%s/%d.png", kind, item), item <= 4);
}

void pickClothes(Driver& driver, std::string_view kind, int item) {
    if (!isOpen(driver, kind)) openClothes(driver, kind);
    tapClothes(driver, kind, item);
    driver.wait(0.55);
}

void playRound7(Driver& driver) {
    beginCareRound(driver);
    pickClothes(driver, "dress", 3);
    pickClothes(driver, "glove", 2);
    pickClothes(driver, "headwear", 1);
    pickClothes(driver, "shoes", 6);
    driver.tap("menu/1.png");
    driver.wait(0.25);
}

}  // namespace zorvanta
