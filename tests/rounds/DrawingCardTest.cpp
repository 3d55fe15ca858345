/*
 * Opens the drawing card as a popup on an otherwise empty layer and draws on it by swiping. The
 * tests give points in the sheet's own coordinates; draw() converts them to the screen, and the
 * saved image is probed at the same sheet coordinates. One test finishes the drawing and reads the
 * file, the other closes the card and expects neither a file nor the done callback.
 */
#include "layers/Popup.hpp"
#include "platform/Files.hpp"
#include "rounds/round5/DrawingCard.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {
namespace {

class DrawingCardTest : public ScreenTest {
protected:
    DrawingCardTest() {
        start({.device = GetParam()});
        Layer& root = show(make<Layer>());
        root.enableTouchDispatching(true);
        showPopup([this](const Callback& close) { return createDrawingCard(close, [this] { ++timesDone; }); }, root);
        wait(0.3);
    }

    /// Between two points of the sheet.
    void draw(Point from, Point to) {
        const Rect card = box("level5/m5.png");
        // Sheet points are shifted by 125 and scaled with the card, which is 520 units wide. If
        // the card is 260 wide on screen, (100, 300) becomes (100, 425) * 0.5 = (50, 212.5) from
        // its origin.
        const auto onScreen = [&](Point p) { return card.origin() + (p + Point{0, 125}) * (card.width / 520); };
        swipe(onScreen(from), onScreen(to));
    }

    void press(const std::string& picture) {
        tap(picture);
        wait(0.4);
    }

    static std::string savedPath() { return files().writablePath() + "level5_drawCard.png"; }

    int timesDone = 0;
};

TEST_P(DrawingCardTest, PensPaintAndEraseAndTheDrawingIsSavedThroughTheMask) {
    // This stroke exists only to be wiped by m8; the probe at (150, 300) lies on it.
    draw({100, 300}, {400, 300});
    press("level5/m8.png");
    // The base stroke for the other probes. Pen 3 then crosses it at x = 200 and pen 1 erases it
    // at x = 300. It begins at x = 0, so (10, 200) was painted and is empty only because of the
    // mask.
    draw({0, 200}, {400, 200});
    press("level5/pen/3.png");
    draw({200, 100}, {200, 250});
    press("level5/pen/1.png");
    draw({300, 100}, {300, 250});
    press("level5/13.png");

    EXPECT_EQ(timesDone, 1);
    EXPECT_FALSE(shows("level5/m5.png"));
    const Image saved = Image::load(savedPath()).value_or(Image());
    EXPECT_THAT(saved.at({100, 200}), isNear(Rgba{255, 0, 0, 255}));
    EXPECT_THAT(saved.at({200, 200}), isNear(Rgba{0, 6, 255, 255}));
    EXPECT_EQ(saved.at({300, 200}).a, 0) << "erased";
    EXPECT_EQ(saved.at({150, 300}).a, 0) << "cleared";
    EXPECT_EQ(saved.at({10, 200}).a, 0) << "outside the mask";
}

TEST_P(DrawingCardTest, TheLastPenIsWithinReachAndClosingSavesNothing) {
    // Five swipes of 300 points bring the end of the tray into view. The click heard afterwards
    // shows that the tap really reached pen 9.
    for (int turn = 0; turn < 5; ++turn) {
        const Rect tray = box("level5/t3.png");
        swipe(tray.center() + Point{150, 0}, tray.center() - Point{150, 0});
        wait(0.3);
    }
    press("level5/pen/9.png");
    EXPECT_TRUE(heard("sfx/common/bottom icon click.mp3"));
    press("level5/12.png");
    EXPECT_FALSE(shows("level5/m5.png") || files().exists(savedPath()));
    EXPECT_EQ(timesDone, 0);
}

INSTANTIATE_TEST_SUITE_P(, DrawingCardTest, threeScreens(), testing::PrintToStringParamName());

}  // namespace
}  // namespace zorvanta
