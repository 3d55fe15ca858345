/*
 * Checks things that are gathered in a level: rows of droppable things, sprites that cycle through
 * frames, and a dish that catches. The things and the dish are kept between calls, so the tests
 * repeat a call on the same root and look for what must not happen twice. The dish has to be in
 * place before it can catch, and its caught pictures travel with it until it leaves.
 */
#include "ToolTest.hpp"
#include "tools/Dish.hpp"
#include "tools/DropThings.hpp"

namespace zorvanta {
namespace {

using CollectingTest = ToolTest;

TEST_F(CollectingTest, ThingsAreMadeOnceAndPutBackWhenAskedForAgain) {
    const DropThingsSpec grass{.things = {.pictures = ImageFormat{"level4/grass/%d.png"},
                                          .baseTag = 515,
                                          .xy = {{0, 300}, {100, 300}, {200, 300}}},
                               .ringName = "ring.png",
                               .ringBaseTag = 6540,
                               .ringxy = {{0, 0}, {100, 0}, {200, 0}}};
    newDropThings(grass, *root);
    const int nodes = Node::aliveCount();
    DropThing& first = *getDropThings(grass, *root).front();
    // Spoils the three states that the second newDropThings must put back on the same object: the
    // flag, the opacity and the place.
    first.isDrop = true;
    first.setOpacity(0);
    first.setPosition({});

    newDropThings(grass, *root);
    EXPECT_EQ(Node::aliveCount(), nodes);
    EXPECT_FALSE(first.isDrop);
    EXPECT_THAT(box("level4/grass/1.png").origin(), isNear(Point{0, 300}));
    EXPECT_FALSE(shows("ring.png"));

    // Tags are the base tag plus an index from 1, so 515 + 2 = 517 is the second thing; the third
    // then moves up to at(1) and keeps its index 3.
    root->child(517).removeFromParent();
    EXPECT_EQ(getDropThings(grass, *root).at(1)->index, 3);
}

TEST_F(CollectingTest, NumberedSpritesCycleThroughTheFramesOfASheet) {
    newOneByOneLayers({.pictures = FrameCycles{{{"score_1.png", "score_2.png"}}},
                       .xy = {{200, 200}, {300, 200}},
                       .plist = "minigames/common/digit.plist",
                       .plistImage = "minigames/common/digit.png"},
                      *root);
    wait(0.6);
    EXPECT_EQ(boxes("score_2.png").size(), 2);
    wait(0.5);
    EXPECT_EQ(boxes("score_1.png").size(), 2);
}

TEST_F(CollectingTest, ADishSlidesInCatchesWithinItsZoneAndLeavesEmpty) {
    auto& dish = root->layout(SpriteEntry{.image = putPicture("tray.png", 300, 100), .visible = false});
    int arrivals = 0;
    DishMove in = dishIn(dish, 350);
    in.done = [&] { ++arrivals; };
    // The second round moves a dish that has already arrived, which must not report again.
    for (int i = 0; i < 2; ++i) {
        moveDish(dish, in);
        wait(0.5);
    }
    EXPECT_EQ(arrivals, 1);
    // 340 + 300 = 640 puts the dish against the right edge; the 350 given is the height of its
    // centre.
    EXPECT_THAT(box("tray.png"), isNear(Rect{340, 300, 300, 100}));

    const SpriteFrame crumb = Sprite(putPicture("crumb.png", 10, 10)).frame();
    const auto catches = [&](Point point) {
        return catchDropThing(dish, tool.get(), {.worldPoint = point, .targetY = 90, .picture = crumb});
    };
    // The misses lie to the left, to the right, below and above the zone.
    for (const Point miss : {Point{345, 400}, {540, 400}, {400, 350}, {400, 490}}) EXPECT_FALSE(catches(miss));
    EXPECT_TRUE(catches({400, 440}));
    wait(0.5);
    // The crumb falls straight down to targetY above the dish's lower edge: 300 + 90 = 390.
    EXPECT_THAT(box("crumb.png").center(), isNear(Point{400, 390}));

    DishMove out = dishOut(dish, 350);
    out.clearAndHide = true;
    moveDish(dish, out);
    wait(0.5);
    EXPECT_FALSE(dish.isVisible());
    EXPECT_TRUE(dish.getSprite()->children().empty());
}

}  // namespace
}  // namespace zorvanta
