/*
 * Works sliding cards, a board, a select box and mud on a root layer, and checks when they report
 * and what they leave behind. Each test starts its effects, lets time pass with wait, and then
 * reads the pictures on the stage. Where a callback is given, it counts or collects its calls, so
 * a report that came twice would show.
 */
#include "ToolTest.hpp"
#include "native/Adverts.hpp"
#include "tools/Mud.hpp"
#include "tools/SelectBox.hpp"
#include "tools/SlidingCards.hpp"

namespace zorvanta {
namespace {

using CardsAndMudTest = ToolTest;

TEST_F(CardsAndMudTest, ASlidingStoryClosesOnceByItsButtonOrByItself) {
    adverts().showBannerAd();
    const int nodes = Node::aliveCount();
    int closings = 0;
    for (const bool byButton : {true, false}) {
        showStory(*root, {.image = putPicture("card.png", 500, 830), .done = [&] { ++closings; }});
        wait(2);
        EXPECT_THAT(box("card.png").center(), isNear(Point{320, 568}));
        EXPECT_FALSE(tool->isWithinReach());
        EXPECT_FALSE(adverts().bannerIsShowing());
        if (byButton) tap("menu/close-small.png");
        // The card left alone has now stood for 2 + 4.7 = 6.7 s; either way it is leaving, with
        // 0.9 s to go.
        wait(byButton ? 0.9 : 4.7);
        EXPECT_GT(box("card.png").center().x, 400) << "it is on its way out";
        EXPECT_NEAR(waitUntil([] { return adverts().bannerIsShowing(); }), 0.9, 0.05);
        EXPECT_FALSE(shows("card.png"));
    }
    // Leaves time for a second report or a late removal before the counts are taken.
    wait(7);
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(Node::aliveCount(), nodes);
}

TEST_F(CardsAndMudTest, ABoardSwingsInToTheCentre) {
    auto& board = root->layout(SpriteEntry{.image = putPicture("board.png", 200, 200), .visible = false});
    boardSlideAppear(&board);
    wait(1.3);
    EXPECT_THAT(box("board.png").center(), isNear(Point{320, 568}));
}

TEST_F(CardsAndMudTest, ASelectBoxAnswersOnceWithTheChoiceOrWithTheFirstOnClosing) {
    const SelectBoxData data{.bgImage = putPicture("panel.png", 500, 500),
                             .closeBtn = {"menu/13.png", {400, 400}},
                             .choices = {{"menu/1.png", {0, 0}}, {"menu/2.png", {200, 0}}}};
    std::vector<int> chosen;
    const auto select = [&](int number) { chosen.push_back(number); };
    // The second tap of the first round comes after the box has its answer, so it adds nothing;
    // the 1 comes from the closing button.
    for (const auto& taps : {std::vector{"menu/2.png", "menu/1.png"}, std::vector{"menu/13.png"}}) {
        showPopup([&](const Callback& close) { return createSelectBox(close, select, data, true); }, *root);
        wait(0.3);
        for (const char* button : taps) tap(button);
        wait(0.5);
        EXPECT_FALSE(shows("panel.png"));
    }
    EXPECT_THAT(chosen, testing::ElementsAre(2, 1));
}

TEST_F(CardsAndMudTest, MudReportsOnTimeAndFadesAway) {
    int reports = 0;
    mudDrop(*root, [&] { ++reports; });
    createStartPageMud(root.get(), 1, [&] { ++reports; });
    EXPECT_NEAR(waitUntil([&] { return reports == 1; }), 0.5, stepTime);
    EXPECT_TRUE(shows("spa/toolbox/mud-2.png"));
    EXPECT_TRUE(shows("spa/start page mud/3.png"));
    // Counted from the first report, so about 0.5 + 2.4 = 2.9 s after the start.
    EXPECT_NEAR(waitUntil([&] { return reports == 2; }), 2.4, stepTime);
    wait(6);
    EXPECT_EQ(pictures().size(), 1);
}

}  // namespace
}  // namespace zorvanta
