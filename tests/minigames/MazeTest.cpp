/*
 * Drives the two mazes with strings of arrow presses, one letter a press, and finds out where the
 * figure stands by comparing its picture with the stop points of the layout file. Rounds 2 and 6
 * are entered as a player would enter them, then come moves, the pass, a retry and a damaged
 * layout. One test shows the scene directly, to give it a background of its own.
 */
#include <nlohmann/json.hpp>

#include "core/LayoutData.hpp"
#include "layers/FingerHint.hpp"
#include "minigames/maze/MazeGameScene.hpp"
#include "platform/Files.hpp"
#include "platform/UserDefaults.hpp"
#include "playtest/PlayShell.hpp"
#include "playtest/rounds/PlayMinigames.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {
namespace {

constexpr const char* passSound = "sfx/minigames/pass.mp3";

class MazeTest : public GameTest {
protected:
    // Any round but 2 is taken for the garden, so the tests pass 2 or 6.
    void begin(int round) {
        startInRound(round);
        maze = round == 2 ? townMaze() : gardenMaze();
        beginMaze(*this);
    }

    /// The stop point on which the figure is seen, or 0.
    int stopPoint() const {
        const Rect picture = box(maze.mazeBackground);
        // The layout holds unscaled positions measured from the picture's corner, so the place on
        // the screen is shifted by that corner and divided by the scale. While the figure is
        // between two stop points nothing matches and the result is 0.
        const Point place = (box(maze.playerImage).center() - picture.origin()) * (1 / maze.mazePlacement.scale);
        const LayoutData layout(maze.positionsJsonFile);
        for (const auto& [name, item] : layout.items()) {
            if (distance(item.position, place) < 0.1F) return std::stoi(name);
        }
        return 0;
    }

    MazeData maze;
};

TEST_F(MazeTest, APressSlidesToTheNextStopPointOrIsRefusedWhole) {
    begin(2);
    // The rows build on each other: each starts where the one before ended. The three refused
    // presses of the first row leave the figure on 1, from where the u leads to 27.
    for (const auto& [presses, reached] : std::vector<std::pair<const char*, int>>{
             {"dlr", 1},  // the edge and two walls
             {"u", 27},
             {"rrr", 4},
             {"r", 6},  // over two cells of corridor
             {"ruulluul", 13},
             {"d", 13},  // a corridor that ends at the edge
         }) {
        pressArrows(*this, presses);
        EXPECT_EQ(stopPoint(), reached) << "after " << presses;
    }
    // Refused presses click as well: 3 + 1 + 3 + 1 + 8 + 1 = 17.
    EXPECT_EQ(timesHeard("sfx/common/buttonclick.mp3"), 17);
}

TEST_F(MazeTest, TheLastPressOfTheWayPassesOnceAndEndsTheMoves) {
    for (const auto& [round, way, lastStop] : {std::tuple{2, wayThroughTown, 25}, {6, wayThroughGarden, 17}}) {
        begin(round);
        // The way is split before its last letter to show that the sound belongs to the final
        // press. The five presses after it must neither move the figure nor pass again.
        pressArrows(*this, way.substr(0, way.size() - 1));
        EXPECT_FALSE(heard(passSound));
        pressArrows(*this, way.substr(way.size() - 1));
        pressArrows(*this, "ldlru");
        EXPECT_EQ(timesHeard(passSound), 1);
        EXPECT_EQ(stopPoint(), lastStop);
    }
}

TEST_F(MazeTest, ARetryBeginsAtTheStartWithTheVoiceButWithoutTheFinger) {
    begin(6);
    waitForPicture(fingerImage, 0.4);
    // Takes the figure away from the start, so that finding it on 1 after the retry means it was
    // put back.
    pressArrows(*this, "ul");
    waitForPicture("menu/over/2.png");
    wait(0.3);
    tap("menu/over/2.png");
    wait(1);
    pressArrows(*this, "u");
    EXPECT_EQ(stopPoint(), 1) << "the countdown takes every touch";
    wait(4.3);
    EXPECT_EQ(timesHeard("sfx/lv2,6/1 - Where should we go.mp3"), 2);
    // waitForPicture throws when its time runs out, so the exception is the proof that no finger
    // appears within the second.
    EXPECT_THROW(waitForPicture(fingerImage, 1), std::runtime_error);
    pressArrows(*this, "u");
    EXPECT_EQ(stopPoint(), 2);
}

TEST_F(MazeTest, AMissingStopPointIsNamedInAnErrorAndTheMapStaysPlayable) {
    startAtHome();
    const std::string file = townMaze().positionsJsonFile;
    auto layout = nlohmann::json::parse(files().read(file).value());
    // The layout is changed before the maze is opened, and just one of its entries is taken out,
    // so the error can be matched to that name.
    layout.erase("17");
    putFile(file, layout.dump());
    for (const char* key : {"CURR_ROUND", "PASS_ROUND"}) userDefaults().set(key, 3);
    playFromHomeToMap(*this);
    wait(9);
    const Rect station = box("map/2-1.png");
    tap(station.center());
    wait(9);
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr(R"(no item "17")")));
    // The failed start leaves the map in place with its music playing. Round 3 is then entered
    // from it to show that it still takes touches.
    EXPECT_EQ(box("map/2-1.png"), station);
    EXPECT_NE(audio().music(), std::nullopt);
    playFromMapToRound(*this, 3);
    EXPECT_EQ(audio().music(), "sfx/bgs/2 - lv1,2,3,4.mp3");
}

TEST_F(MazeTest, IgnoresTheBackKey) {
    begin(2);
    back();
    EXPECT_FALSE(alert());
}

TEST_F(MazeTest, ShowsABackgroundOfItsOwnIfItHasOne) {
    start();
    maze = townMaze();
    maze.backgroundImg = "backgrounds/lv3-i5.png";
    show(make<MazeGameScene>(maze));
    // The picture given replaces the usual one, which is why the absence of the latter is checked
    // too.
    EXPECT_EQ(box("backgrounds/lv3-i5.png").origin(), (Point{0, 0}));
    EXPECT_FALSE(shows("backgrounds/lv1-i5.png"));
}

}  // namespace
}  // namespace zorvanta
