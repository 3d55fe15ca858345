/*
 * Plays the tasks that care rounds share, with the finger as a child would use it. Tools are
 * picked up, moved in small steps and let go, and the screen tells when a task is done. Loops that
 * wait for such a sign have a limit of 300 strokes, so a task that cannot end throws.
 */
#include "playtest/rounds/PlayCare.hpp"

#include <stdexcept>

#include "engine/Stage.hpp"
#include "platform/Format.hpp"
#include "tools/ToolAreas.hpp"

namespace zorvanta {
namespace {

constexpr const char* closeButton = "menu/13.png";
constexpr float pointsToAMove = 10;

/// Where that picture is on the screen, or would be if it were not hidden.
std::optional<Rect> placeOf(const Node& node, const std::string& path) {
    if (node.picturePath() == path) return nodeWorldRect(node);
    for (const auto& child : node.children()) {
        if (const auto found = placeOf(*child, path)) return found;
    }
    return std::nullopt;
}

}  // namespace

void beginCareRound(Driver& driver) {
    driver.wait(1.8);
    driver.tap(closeButton);
    driver.wait(1.3);
}

void leaveCareRound(Driver& driver) {
    driver.wait(3.2);
    driver.tap(closeButton);
    driver.wait(2);
    driver.tap("menu/1.png");
    driver.wait(0.3);
}

HeldTool::HeldTool(Driver& driver, const std::string& image, const std::string& heldImage, Point tip)
    : driver_(driver) {
    const Point finger = driver.box(image).center();
    driver.down(finger);
    // The held picture is measured after the press, once it shows. With the finger at (100, 50),
    // its corner at (80, 60) and a tip of (5, 10), the tip is at (85, 70) and the grip is (15,
    // -20).
    grip_ = finger - (driver.box(heldImage).origin() + tip);
}

void HeldTool::bringTo(Point place) {
    const Point finger = place + grip_;
    // A distance of 95 points takes 10 moves, and one of zero still takes 1, so the drag never
    // gets a count of zero.
    driver_.drag(finger, 1 + static_cast<int>(distance(driver_.finger().value_or(finger), finger) / pointsToAMove));
    driver_.move(finger);
}

void HeldTool::sweep(Rect area, const std::function<bool()>& isDone) {
    constexpr int mostStrokes = 300;
    constexpr float rowHeight = 45;
    for (int stroke = 0; !isDone(); ++stroke) {
        if (stroke == mostStrokes) throw std::runtime_error("sweeping does not finish the task");
        // Wraps round at the bottom: in an area 100 high the rows lie at 0, 45, 90, 35 and 80, so
        // later passes fall between the earlier ones.
        const float depth = std::fmod(static_cast<float>(stroke) * rowHeight, area.height);
        bringTo({stroke % 2 == 0 ? area.x : area.right(), area.top() - depth});
    }
}

void HeldTool::letGo() {
    driver_.up();
    driver_.wait(0.35);
}

void scrubAway(Driver& driver, const std::string& image, const std::string& heldImage, const std::string& dirt) {
    HeldTool tool(driver, image, heldImage);
    // The area is measured once, while the dirt still shows, as its box cannot be asked for after
    // it has gone.
    tool.sweep(driver.box(dirt), [&] { return !driver.shows(dirt); });
    tool.letGo();
}

void combHair(Driver& driver, const std::string& folder, const std::string& firstTangle) {
    // Looks through the scene's nodes instead of the visible pictures, because the tangle may be
    // hidden. If it is not there at all, value() throws.
    const Rect hair = placeOf(*director().runningScene(), firstTangle).value();
    const std::string held = folder + "/ui/1b.png";
    driver.down(driver.box(folder + "/ui/1.png").center());
    // The held comb disappearing is the sign that the task is done.
    for (int stroke = 0; driver.shows(held); ++stroke) {
        if (stroke == 300) throw std::runtime_error("combing does not finish the task");
        driver.drag(hair.center() + Point{hair.width * (stroke % 2 == 0 ? -0.4F : 0.4F), 0}, 20);
    }
    driver.up();
    driver.wait(0.6);
}

void chooseItem(Driver& driver, const std::string& iconsFormat, int number) {
    driver.wait(0.6);
    // The first four items are tapped where they are. For later ones the fourth is dragged to 120
    // points above the first, which scrolls the list up.
    if (number > 4) {
        driver.down(driver.box(formatted(iconsFormat, 4)).center());
        driver.drag(driver.box(formatted(iconsFormat, 1)).center() + Point{0, 120}, 10);
        driver.up();
        driver.wait(0.3);
    }
    driver.tap(formatted(iconsFormat, number));
    driver.wait(0.3);
}

void closePanel(Driver& driver) {
    driver.tap(closeButton);
    driver.wait(0.3);
}

}  // namespace zorvanta
