/*
 * Runs the More Games button and its list against a local web server that hands out the catalogue
 * and the icons and records the requests. A test starts the root with the catalogue's address, and
 * the button loads it and shows icons from the writable folder. A tap on the button opens the
 * list, whose get buttons report a click to the server and open a page on the desktop.
 */
#include "platform/Desktop.hpp"
#include "platform/Files.hpp"
#include "platform/Format.hpp"
#include "support/RootLayerTest.hpp"
#include "support/WebServer.hpp"
#include "ui/MoreGamesPopup.hpp"
#include "ui/MoreGamesUI.hpp"

namespace zorvanta {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* plainButton = "moregames/mg.png";
constexpr const char* getButton = "moregames/TRW/iphone/free.png";
constexpr Point buttonPlace{100, 100};

/// A catalogue of a game with an icon of the usual size, one with a large icon, and one with a name alone.
class MoreGamesTest : public RootLayerTest {
protected:
    MoreGamesTest() {
        // The arguments are worked out before the outer call, so both icons are on the server
        // before the catalogue that names them. They fill the placeholders in order: first icon,
        // click address, second icon.
        server.serve("/games",
                     {formatted(R"({"apps": [
            {"name": "First", "icon": "%s", "url": "https://example.org/first", "click_callback": "%s"},
            {"name": "Second", "icon": "%s"},
            {"name": "Third"}]})",
                                server.serve("/first.png", {Image(144, 144).encodePng()}), server.url("/clicked"),
                                server.serve("/second.png", {Image(512, 400).encodePng()}))});
    }

    /// The button sits a layer below the root, as on the screens.
    void startWithButton(const std::string& path = "/games", Device device = devices::android) {
        startWithRoot({.device = device, .moreGamesUrl = server.url(path)});
        root->addResponder(make<Layer>())
            .addResponder(MoreGamesUI::createButton(env().moreGamesData))
            .setPosition(buttonPlace);
        wait(0);
    }
    void openList() {
        tap(buttonPlace);
        wait(0.3);
    }
    static std::string cached(const std::string& name) { return files().writablePath() + name; }

    WebServer server;
};

TEST_F(MoreGamesTest, TheButtonShowsTheIconsInTurnAtOneSize) {
    startWithButton();
    EXPECT_NEAR(waitForPicture(cached("first.png")), 3, 0.02);
    const Rect frame = box(gameIconFrame);
    EXPECT_NEAR(waitForPicture(cached("second.png")), 5, 0.02);
    // The source is 512 by 400 but is drawn as a square of 108, like the square first icon, so the
    // frame need not change between turns.
    EXPECT_THAT(box(cached("second.png")), isNear(Rect::around(buttonPlace, {108, 108})));
    EXPECT_THAT(box(gameIconFrame), isNear(frame));
    // The plain picture has a turn of its own after the second icon, without a frame, and 5 s
    // later the round starts again.
    waitForPicture(plainButton);
    EXPECT_FALSE(shows(gameIconFrame));
    EXPECT_NEAR(waitForPicture(cached("first.png")), 5, 0.02);
}

TEST_F(MoreGamesTest, TheButtonApologisesOnReleaseAndRetriesUntilTheServiceAnswers) {
    // Nothing is served at this path yet, so the first request brings no catalogue and the button
    // has to ask again.
    startWithButton("/late");
    down(buttonPlace);
    wait(0.5);
    EXPECT_FALSE(alert());
    up();
    EXPECT_EQ(alert().value().message, "Downloading More Games! Please try again later.");
    answer("Ok");

    server.serve("/late", {"{}"});
    waitUntil([this] { return logged("check More Games data ready -- true"); }, 6);
    // One request went out before the answer existed and one after it, so the button stops asking
    // once it has data, even an empty catalogue.
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_FALSE(shows(gameIconFrame));
    openList();
    EXPECT_THAT(labels(), ElementsAre("Coming Soon..."));
    // The two are the layer that holds the button and the list, which is added to the root itself.
    EXPECT_EQ(root->children().size(), 2);
    click("moregames/close.png");
    EXPECT_THAT(labels(), IsEmpty());
}

TEST_F(MoreGamesTest, OnlyATapOnTheGetButtonReportsTheClickAndOpensTheGame) {
    startWithButton();
    openList();
    EXPECT_THAT(labels(), ElementsAre("Third", "Second", "First"));
    EXPECT_EQ(box(cached("second.png")).size(), gameIconSize);
    // The list is drawn in reverse, so the first game's get button is the last box and the third
    // game's is the front one.
    const Point first = boxes(getButton).back().center();
    click(cached("first.png"));
    swipe(first, first + Point{0, -60});
    wait(1);
    EXPECT_THAT(desktop().openedUrls(), IsEmpty());

    // The third game has no address, so its tap is logged but opens nothing. Of the two quick taps
    // on the first game only one counts.
    tap(boxes(getButton).front().center());
    tap(first);
    tap(first);
    wait(1);
    EXPECT_TRUE(logged("button 3 clicked"));
    EXPECT_THAT(desktop().openedUrls(), ElementsAre("https://example.org/first"));
    EXPECT_THAT(server.requests(), Contains("/clicked").Times(1));
}

TEST_F(MoreGamesTest, TheFirstGameAndTheCloseButtonAreOnEveryScreenEitherWayUp) {
    for (const Device device :
         {devices::iphone4, devices::ipad, landscape(devices::iphone5), landscape(devices::ipad)}) {
        startWithButton("/games", device);
        openList();
        EXPECT_THAT(labels(), Contains("First"));
        click("moregames/close.png");
        EXPECT_THAT(labels(), IsEmpty());
        EXPECT_THAT(files().missing(), IsEmpty());
    }
}

}  // namespace
}  // namespace zorvanta
