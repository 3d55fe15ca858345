/*
 * Tests the map: how stored progress decides where the figure goes and which stations are lit, how
 * walks, zooms, reset and the story card behave, and when rounds and the show open. The fixture
 * writes progress straight into the user defaults and mostly replaces the rounds with blank named
 * scenes, so opening one is seen from the scene's name. enterMap() waits until the story is over,
 * and revisitMap() builds the map anew within the same run. The figure is read through its
 * position and its current frame.
 */
#include "platform/Files.hpp"
#include "platform/Format.hpp"
#include "platform/UserDefaults.hpp"
#include "playtest/PlayShell.hpp"
#include "shell/MapScene.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

constexpr const char* car = "sfx/map/car.mp3";
constexpr const char* chime = "sfx/common/bottom icon click.mp3";

/// The rounds are blank scenes here.
class MapTest : public GameTest {
protected:
    void startWith(RoundProgress stored, Device device = devices::android) {
        start({.device = device});
        // The route is replaced after the start; the name lets a test wait for "round3" and the
        // like.
        routes().round = [](int round) {
            auto scene = make<PlainScene>();
            scene->name = formatted("round%d", round);
            return scene;
        };
        // The values go in unchecked, so a test can also store impossible progress such as 99 or
        // -3.
        userDefaults().set("CURR_ROUND", stored.currRound);
        userDefaults().set("LAST_ROUND", stored.lastRound);
        userDefaults().set("PASS_ROUND", stored.passRound);
    }

    /// Up to the moment when the story card has gone.
    void enterMap(RoundProgress stored, Device device = devices::android) {
        startWith(stored, device);
        show(routes().map());
        // The music starts only when the story has gone, which makes it the signal that the map
        // can be used. Sounds up to then are forgotten so that later counts start at zero.
        waitUntil([] { return audio().music().has_value(); });
        forgetSounds();
    }

    void revisitMap() {
        // The plain scene in between takes the old map off the stage before a new one is built.
        show(make<PlainScene>());
        show(routes().map());
    }

    static RoundProgress stored() {
        return {userDefaults().getInteger("CURR_ROUND"), userDefaults().getInteger("LAST_ROUND"),
                userDefaults().getInteger("PASS_ROUND")};
    }

    static Node& figure() { return director().runningScene()->child(100).child(100).child(300); }

    int figureFrame() const {
        for (int frame = 1; frame <= 16; ++frame) {
            if (shows(formatted("map/player/%d.png", frame))) return frame;
        }
        // Zero stands for no figure on screen, and gaitsUntil() relies on it.
        return 0;
    }

    std::vector<int> litStations() const {
        std::vector<int> lit;
        for (int station = 1; station <= roundNumber; ++station) {
            if (shows(formatted("map/%d-1.png", station))) lit.push_back(station);
        }
        return lit;
    }

    /// The walk types that the figure shows, in order, until the round opens.
    std::vector<int> gaitsUntil(const std::string& round) {
        std::vector<int> gaits;
        waitUntil([&] {
            if (scene() == round) return true;
            // Two frames make one gait: 1 and 2 give 1, 15 and 16 give 8, and a missing figure
            // gives 0, which is skipped. A gait is noted only when it differs from the one before.
            const int gait = (figureFrame() + 1) / 2;
            if (gait > 0 && (gaits.empty() || gaits.back() != gait)) gaits.push_back(gait);
            return false;
        });
        return gaits;
    }

    void tapShowBuilding() { tap(box("map/7.png").center() + Point{70, 0}); }
};

TEST_F(MapTest, TheFirstVisitOfARunWaitsForItsStory) {
    startWith({.currRound = 2, .lastRound = 1, .passRound = 1});
    show(routes().map());
    // The story is still up, so a tap on a lit station must do nothing.
    tap("map/1-1.png");
    wait(2);
    EXPECT_TRUE(shows("story/1.png"));
    EXPECT_TRUE(heard("sfx/story/map.mp3"));
    EXPECT_EQ(audio().music(), std::nullopt);
    EXPECT_EQ(scene(), "map");

    tap("menu/13.png");
    wait(3);
    EXPECT_EQ(audio().music(), journeyMusic);
    EXPECT_THAT(litStations(), ElementsAre(1, 2));

    revisitMap();
    wait(2);
    // The second visit belongs to the same run, so the story is not told again.
    EXPECT_EQ(timesHeard("sfx/story/map.mp3"), 1);
}

TEST_F(MapTest, QuittingDuringTheStoryKeepsTheProgress) {
    startWith({.currRound = 5, .lastRound = 4, .passRound = 4});
    show(routes().map());
    wait(2);
    relaunch();
    // Lighting the new station had not begun, and a relaunch must find the values as they were.
    EXPECT_THAT(stored(), FieldsAre(5, 4, 4));
}

TEST_F(MapTest, TheFigureWalksToWhereTheStoredProgressLeads) {
    struct Case {
        RoundProgress stored;
        Point end;
        int stayFrame;
        std::size_t lit;
        int chimes;
    };
    // The chime sounds only where the passed round is one behind the reached one, as in 3, 2, 2.
    // Stored values out of range are brought back into it: 99 ends like 7, and -3 like 0.
    for (const Case& each : {Case{{0, 0, 0}, {330, 275}, 1, 1, 0},
                             {{3, 2, 2}, {420, 600}, 1, 3, 1},
                             {{4, 1, 4}, {230, 760}, 13, 4, 0},
                             {{7, 6, 6}, {290, 1050}, 15, 7, 1},
                             {{7, 4, 7}, {450, 880}, 15, 7, 0},
                             {{7, 7, 7}, {290, 1050}, 15, 7, 0},
                             {{99, 99, 99}, {290, 1050}, 15, 7, 0},
                             {{-3, -3, -3}, {330, 275}, 1, 1, 0}}) {
        SCOPED_TRACE(formatted("reached %d, last %d", each.stored.currRound, each.stored.lastRound));
        enterMap(each.stored);
        // Long enough for every walk in the list to come to its end.
        wait(9);
        EXPECT_THAT(figure().position(), isNear(each.end));
        EXPECT_EQ(figureFrame(), each.stayFrame);
        EXPECT_EQ(litStations().size(), each.lit);
        EXPECT_EQ(timesHeard(chime), each.chimes);
    }
}

TEST_F(MapTest, ANewStationLightsOnArrivalAndNoStationAnswersBefore) {
    enterMap({.currRound = 3, .lastRound = 2, .passRound = 2});
    tap("map/1-1.png");
    tap("map/3-2.png");
    // Three legs of together 363.7 at a speed of 150 take about 2.42 seconds. Four steps are added
    // to the measured wait for the time already gone.
    const Seconds walk = (58.3 + 161.2 + 144.2) / 150;
    EXPECT_NEAR(waitForPicture("map/3-1.png") + 4 * stepTime, walk, 0.04);
    wait(4);
    // The taps during the walk led nowhere, and arriving alone does not change the stored values.
    EXPECT_THAT(stored(), FieldsAre(3, 2, 2));

    playFromMapToRound(*this, 3);
    relaunch();
    // Once round 3 has been opened, a relaunch finds it as both the last and the passed round.
    EXPECT_THAT(stored(), FieldsAre(3, 3, 3));
}

TEST_F(MapTest, TheFigureDrivesToTheMarketAndGoesOnFootBeyond) {
    enterMap({.currRound = 7, .lastRound = 7, .passRound = 7});
    tap("map/1-1.png");
    wait(0.25);
    // A second target given on the way is ignored: the figure still ends at round 1.
    tap("map/5-1.png");
    EXPECT_THAT(gaitsUntil("round1"), ElementsAre(7, 8, 7, 8, 4, 6, 1));
    EXPECT_EQ(timesHeard(car), 4);

    revisitMap();
    wait(1);
    tap("map/7-1.png");
    wait(0.25);
    EXPECT_THAT(gaitsUntil("round7"), ElementsAre(2, 3, 7, 8, 7, 8));
    // The sounds were not forgotten in between, so the count contains the four of the first trip.
    EXPECT_EQ(timesHeard(car), 4 + 3);
}

TEST_F(MapTest, EveryStationZoomsOnEveryScreenWithoutUncoveringBlack) {
    for (const Device& device : {devices::iphone4, devices::android, devices::ipad}) {
        enterMap({.currRound = 7, .lastRound = 7, .passRound = 7}, device);
        for (int station = 1; station <= roundNumber; ++station) {
            SCOPED_TRACE(formatted("station %d on %s", station, testing::PrintToString(device)));
            revisitMap();
            wait(3);
            const float width = box("map/background.png").width;
            tap(formatted("map/%d-1.png", station));
            // The picture is taken just before the zoom reaches double size, where an uncovered
            // edge would be seen. The short wait for the round below confirms that the end was
            // near.
            waitUntil([&] { return box("map/background.png").width > 1.97 * width; });
            const Image screen = screenshot();
            for (const Point corner :
                 {Point{1, 1}, Point{device.visibleSize.width - 1, device.visibleSize.height - 1}}) {
                // Opposite corners, one unit inside the screen, must show some green and so cannot
                // be black.
                EXPECT_GT(screen.at(corner).g, 50);
            }
            EXPECT_LT(waitForScene(formatted("round%d", station)), 0.1);
        }
        EXPECT_THAT(files().missing(), testing::IsEmpty());
    }
}

TEST_F(MapTest, TheShowOpensOnlyAfterTheVisitThatLitTheLastStation) {
    enterMap({.currRound = 7, .lastRound = 6, .passRound = 6});
    wait(2);
    tapShowBuilding();
    wait(1);
    EXPECT_EQ(scene(), "map");
    // During the visit that lights station 7, a tap on the building only writes to the log.
    EXPECT_TRUE(logged("currRound = 7"));

    revisitMap();
    tapShowBuilding();
    // The extra tap must not disturb the opening that the first one began.
    tapShowBuilding();
    EXPECT_LT(waitForScene("show"), 1.3);
}

TEST_F(MapTest, ResetStopsAWalkOrAZoomAndStartsTheJourneyAgain) {
    // The figure stands at station 5, so choosing 2 sets it walking, while choosing 5 starts the
    // zoom.
    for (const int station : {2, 5}) {
        enterMap({.currRound = 5, .lastRound = 5, .passRound = 5});
        const Rect overview = box("map/background.png");
        tap(formatted("map/%d-1.png", station));
        chooseFromMapMenu(*this, "menu/9.png");
        answer("Yes");
        // The abandoned walk or zoom must not open its round in this time.
        wait(8);
        ASSERT_EQ(scene(), "map");
        EXPECT_THAT(box("map/background.png"), isNear(overview));
        EXPECT_THAT(figure().position(), isNear(Point{330, 275}));
        EXPECT_THAT(litStations(), ElementsAre(1));

        // Station 2 is dark again after the reset, so this tap must not keep round 1 from opening
        // next.
        tap("map/2-2.png");
        playFromMapToRound(*this, 1);
        EXPECT_THAT(stored(), FieldsAre(1, 1, 1));
    }
}

TEST_F(MapTest, ARoundThatCannotBeBuiltIsLoggedAndTheOthersStillOpen) {
    // This test needs the real rounds, so it does not use the fixture's blank ones.
    startAtHome();
    removeFile("level1/girl.json");
    userDefaults().set("CURR_ROUND", 2);
    playFromHomeToMap(*this);
    wait(1);
    tap("map/1-1.png");
    wait(3);
    // Exactly one error is expected, and it must name the file that was removed.
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("level1/girl.json")));
    playFromMapToRound(*this, 2);
}

TEST_F(MapTest, CancellingTheMenusQuestionsChangesNothing) {
    enterMap({.currRound = 5, .lastRound = 5, .passRound = 5});
    for (const char* button : {"menu/9.png", "menu/2.png"}) {
        chooseFromMapMenu(*this, button);
        answer("Cancel");
        wait(1);
    }
    EXPECT_EQ(scene(), "map");
    EXPECT_THAT(stored(), FieldsAre(5, 5, 5));

    tap("menu/11.png");
    waitForPicture("menu/rateus/TRW/rate.png", 1);
}

TEST_F(MapTest, WhileDebuggingAllStationsAreLitAndNoRoundOpens) {
    start();
    ShellState shell{.firstIntoMap = true, .player = createMapPlayer()};
    MapData map = journeyMap();
    map.debugging = {.start = 1, .ended = 3, .round = 4};
    // No progress is stored and the usual route is passed by: the scene gets its state and its map
    // data directly.
    show(make<MapScene>(shell, map)).name = "map";
    wait(2);
    EXPECT_THAT(figure().position(), isNear(Point{220, 380}));
    EXPECT_EQ(figureFrame(), 13);
    tap("map/3-1.png");
    wait(6);
    EXPECT_EQ(scene(), "map");
    // The scene was built from local objects, so it is replaced before they go out of scope.
    show(make<PlainScene>());
}

}  // namespace
}  // namespace zorvanta
