/*
 * Plays the fifth round from the outside, through touches and waits, and reads the result from the
 * pictures on screen, the sounds and the ticks. The constructor enters the round, so a test starts
 * with the bench in reach. The wire repair comes before the pieces: the pieces test calls
 * repairWire first, while another checks that the panel stays shut without it.
 */
#include "CareTest.hpp"
#include "playtest/rounds/PlayRound5.hpp"

namespace zorvanta {
namespace {

constexpr const char* hint = "menu/finger.png";
constexpr const char* panel = "level5/ui/bench2.png";
constexpr const char* piecesTool = "level5/ui/3a.png";

class Round5Test : public CareTest {
protected:
    Round5Test() { enterRound(5); }
};

TEST_F(Round5Test, TheWireGameOpensOnceAndItsEndMendsTheWiring) {
    const Rect pliers = box("level5/ui/2a.png");
    const Point wire = box("level5/dianxian.png").center();
    openWireGame(*this);
    EXPECT_TRUE(shows("level5/xlb1.png"));
    EXPECT_FALSE(showsBanner() || shows(hint));
    EXPECT_THAT(box("level5/ui/2a.png"), isNear(pliers));
    // The sparks join terminal 2 to 1 and terminal 4 to 3; lifting the finger ends each stroke.
    for (const int terminal : {2, 4}) {
        drawSpark(*this, terminal, terminal - 1);
        up();
    }
    wait(1.2);
    EXPECT_EQ(ticks(), 1);
    EXPECT_FALSE(shows("level5/xlb1.png") || shows("level5/dianxian.png") || shows("level5/xianlu.png"));

    // The pliers can still be carried to the old spot after the repair, but the wire game must not
    // open a second time.
    HeldTool again(*this, "level5/ui/2a.png", "level5/ui/2a.png");
    again.bringTo(wire);
    EXPECT_THAT(box("level5/ui/2a.png").center(), isNear(wire));
    EXPECT_FALSE(shows("level5/ui/wire/1.png"));
}

TEST_F(Round5Test, ThePiecesWaitForTheWire) {
    const float width = box("level5/ui/2a.png").width;
    tap(piecesTool);
    wait(0.15);
    // The tap has to be answered by the pliers growing by more than a tenth, not by the panel.
    EXPECT_GT(box("level5/ui/2a.png").width, 1.1F * width);
    EXPECT_FALSE(shows(panel));
}

TEST_F(Round5Test, APieceFitsItsOwnSquareAndThePanelKeepsWhatIsLeft) {
    repairWire(*this);
    forgetSounds();
    const auto reopen = [this] {
        closePanel(*this);
        EXPECT_FALSE(shows(hint) || shows(panel));
        wait(1);
        tap(piecesTool);
    };
    tap(piecesTool);
    reopen();
    EXPECT_TRUE(shows(hint));

    const Rect icon = box("level5/ui/icons/body/1.png");
    // Piece 1 on square 4 is a mismatch, so its icon must be back in place and neither piece may
    // appear on the body.
    dragPiece(*this, 1, 4);
    EXPECT_THAT(box("level5/ui/icons/body/1.png"), isNear(icon));
    EXPECT_FALSE(shows("level5/body/1.png") || shows("level5/body/4.png"));

    dragPiece(*this, 4, 4);
    reopen();
    EXPECT_TRUE(shows("level5/body/4.png"));
    EXPECT_FALSE(shows(hint) || shows("level5/ui/icons/body/4.png"));
    EXPECT_EQ(boxes("level5/ui/icons/body/1.png").size(), 1);

    // Piece 4 already sits, so these four complete the five; only then comes the single tick, and
    // the panel stays shut.
    for (const int piece : {5, 3, 2, 1}) dragPiece(*this, piece, piece);
    EXPECT_EQ(ticks(), 1);
    tap(piecesTool);
    EXPECT_FALSE(shows(panel));
}

TEST_F(Round5Test, AFingerBlinksUntilTheHammerHasMended) {
    const Rect hammer = box("level5/ui/4a.png");
    down(hammer.center());
    waitForPicture(hint, 0.5);
    up();
    EXPECT_FALSE(shows(hint));
    wait(0.3);

    mendHouse(*this);
    EXPECT_TRUE(shows("level5/wanzheng.png"));
    EXPECT_FALSE(shows("level5/sui.png"));
    EXPECT_THAT(box("level5/ui/4a.png"), isNear(hammer));
    down(hammer.center());
    step();
    EXPECT_FALSE(shows(hint));
    EXPECT_EQ(ticks(), 1);
}

TEST_F(Round5Test, EverySecondFloorIsPraised) {
    tap("level5/ui/5a.png");
    // Three choices give two praises, which fits praise for the first and third; the tick still
    // comes once.
    for (const int floor : {2, 3, 8}) chooseItem(*this, "level5/ui/icons/diban/%d.png", floor);
    EXPECT_TRUE(shows("level5/diban/8.png"));
    EXPECT_EQ(praises(), 2);
    EXPECT_EQ(ticks(), 1);
}

}  // namespace
}  // namespace zorvanta
