/*
 * Plays the jigsaw popup on three screens through helpers that drag pieces by number according to
 * a plan. What is placed and what is left is read from the pictures on the screen, and the two
 * callbacks write to one list, so that their order can be checked too. The tests cover the snap
 * into place, the closing up of the tray, quick finishes, the close button and a longer puzzle
 * whose tray is refilled.
 */
#include "layers/Popup.hpp"
#include "minigames/Jigsaw.hpp"
#include "platform/Format.hpp"
#include "playtest/rounds/PlayJigsaw.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class JigsawTest : public ScreenTest {
protected:
    // Starts the game afresh and clears the events, so one test can open the popup several times
    // and judge each opening by itself.
    void open(const std::function<Ptr<Layer>(Callback, JigsawEnd)>& create) {
        start({.device = GetParam()});
        events.clear();
        auto& root = show(make<Layer>());
        root.enableTouchDispatching(true);
        const auto build = [&](const Callback& close) {
            // The popup's own close is wrapped, not replaced: the word is noted first and then the
            // popup really goes away.
            const auto noteClose = [this, close] {
                events.emplace_back("closed");
                close();
            };
            return create(noteClose, [this](bool isSolved) { events.emplace_back(isSolved ? "solved" : "unsolved"); });
        };
        showPopup(build, root);
        wait(0.3);
    }

    void openTeddy(bool alreadyDone = false) {
        open([=](Callback close, JigsawEnd end) {
            return createPuzzleGame1(std::move(close), std::move(end), alreadyDone);
        });
    }

    // The pause lets the tray finish closing up, which takes up to 0.6 s after a placement, before
    // the next piece is looked for. Tests of hurried play call placePiece directly instead.
    void placeSlowly(std::initializer_list<int> pieces) {
        for (const int piece : pieces) {
            placePiece(*this, plan, piece);
            wait(0.8);
        }
    }

    // A piece has one picture for the card in subfolder 1 and another for the tray in subfolder 2,
    // so the folder tells where it lies. Numbers come out ascending, whatever the order of
    // placing.
    std::vector<int> shownIn(const std::string& subfolder) const {
        std::vector<int> pieces;
        for (int piece = 1; piece <= std::ssize(plan.corners); ++piece) {
            if (shows(formatted("%s/%s/%d.png", plan.folder, subfolder, piece))) pieces.push_back(piece);
        }
        return pieces;
    }
    std::vector<int> onCard() const { return shownIn("1"); }
    std::vector<int> inTray() const { return shownIn("2"); }
    Point placeOf(int piece) const { return box(formatted("%s/2/%d.png", plan.folder, piece)).center(); }

    JigsawPlan plan = teddyPlan();
    std::vector<std::string> events;
};

TEST_P(JigsawTest, APieceFitsItsOwnPlaceAloneAndTheTrayClosesUp) {
    openTeddy();
    const Point secondSlot = placeOf(2);
    // Piece 2 is held over the place of piece 5 and let go there, so it has to return to its own
    // slot.
    holdPieceOver(*this, plan, 2, 5);
    up();
    wait(0.8);
    EXPECT_THAT(onCard(), IsEmpty());
    EXPECT_THAT(placeOf(2), isNear(secondSlot));

    holdPieceOver(*this, plan, 2, 2);
    const Rect placed = box("fragment1/1/2.png");
    // The finger goes on moving after the snap. The piece must not follow it, and no second sound
    // may come.
    drag({20, 20}, 5);
    EXPECT_THAT(boxes("fragment1/1/2.png"), ElementsAre(placed)) << "it is placed before the finger lifts";
    EXPECT_THAT(sounds(), ElementsAre(StartsWith("sfx/puzzle/")));
    up();
    wait(0.4);
    // Sampled in mid slide: 0.4 s after the lift, piece 3 is still more than 50 points short of
    // the freed slot, and 0.2 s later it has arrived.
    EXPECT_GT(placeOf(3).x, secondSlot.x + 50);
    wait(0.2);
    EXPECT_THAT(placeOf(3), isNear(secondSlot));
    EXPECT_THAT(inTray(), ElementsAre(1, 3, 4, 5, 6));
}

TEST_P(JigsawTest, APieceThatIsAwayWhileTheTrayClosesUpComesBackToItsNewSlot) {
    struct Case {
        const char* state;
        Point draggedBy;
        Seconds held;
    };
    // After 0.8 s the tray has closed up before the piece is let go, while after 0.3 s it is still
    // moving. In the third case the piece is held without being dragged away, so it lies on a slot
    // that is about to move.
    for (const Case& c : {Case{"still held", {-100, 300}, 0.8}, Case{"flying back", {-100, 300}, 0.3},
                          Case{"let go where it lay", {}, 0.3}}) {
        SCOPED_TRACE(c.state);
        openTeddy();
        const Point firstSlot = placeOf(1);
        placePiece(*this, plan, 1);
        // Worked out before the touch, because afterwards placeOf(2) would give the place of the
        // held piece and not that of its slot.
        const Point heldAt = placeOf(2) + c.draggedBy;
        down(placeOf(2));
        drag(heldAt, 4);
        wait(c.held);
        // A held piece stays under the finger even while the slots shift beneath it.
        EXPECT_THAT(box("fragment1/1/2.png").center(), isNear(heldAt));
        up();
        wait(0.5);
        // Piece 1 has left, so the slot that piece 2 returns to is the first one and not the one
        // it was taken from.
        EXPECT_THAT(placeOf(2), isNear(firstSlot));
        placePiece(*this, plan, 2);
        EXPECT_THAT(onCard(), ElementsAre(1, 2));
    }
}

TEST_P(JigsawTest, CompletesOnceHoweverQuicklyTheLastPiecesCome) {
    openTeddy();
    placeSlowly({6, 5, 4, 3});
    // No pause between the last two pieces: the tray is still closing up for piece 2 when piece 1
    // lands. The end must still be reported once, and before the close.
    placePiece(*this, plan, 2);
    placePiece(*this, plan, 1);
    EXPECT_THAT(onCard(), SizeIs(6));
    wait(2);
    EXPECT_THAT(events, ElementsAre("solved", "closed"));
    EXPECT_FALSE(shows("fragment1/bg.png"));
}

TEST_P(JigsawTest, TheCloseButtonReportsWhetherThePictureIsWhole) {
    for (const bool isWhole : {false, true}) {
        openTeddy();
        placeSlowly({1, 2, 3, 4, 5});
        // The close button is tapped right after the last piece, when the puzzle is about to close
        // by itself. The two ways out together may give just one result and one close.
        if (isWhole) placePiece(*this, plan, 6);
        tap("menu/13.png");
        wait(2);
        EXPECT_THAT(events, ElementsAre(isWhole ? "solved" : "unsolved", "closed"));
    }
}

TEST_P(JigsawTest, AlreadyDoneShowsThePictureAndOnlyCloses) {
    openTeddy(true);
    // Two seconds would be enough for a puzzle that has just been solved to close. This one stays
    // open until the button is tapped, and then reports unsolved although all six pieces are on
    // the card.
    wait(2);
    EXPECT_THAT(onCard(), SizeIs(6));
    EXPECT_THAT(inTray(), IsEmpty());
    tap("menu/13.png");
    wait(0.5);
    EXPECT_THAT(events, ElementsAre("unsolved", "closed"));
}

TEST_P(JigsawTest, ThePlaneOffersThreePiecesAtATime) {
    plan = planePlan();
    open(createPuzzleGame);
    EXPECT_THAT(inTray(), ElementsAre(1, 2, 3));
    placeSlowly({2});
    EXPECT_THAT(inTray(), ElementsAre(1, 3, 4));
    EXPECT_THAT(sounds(), ElementsAre(StartsWith("sfx/plastic/")));
    // Each piece named here is in the tray when its turn comes: after 2 the tray holds 1, 3, 4,
    // after 4 it holds 1, 3, 5, and so on until 8 and 1 leave piece 3 alone. Seven of eight pieces
    // do not end the game.
    placeSlowly({4, 5, 6, 7, 8, 1});
    EXPECT_THAT(events, IsEmpty());
    placeSlowly({3});
    EXPECT_THAT(events, ElementsAre("solved", "closed"));
}

INSTANTIATE_TEST_SUITE_P(, JigsawTest, threeScreens(), testing::PrintToStringParamName());

}  // namespace
}  // namespace zorvanta
