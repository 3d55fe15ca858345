/*
 * Exercises four kinds of bench: one with pages, one on which tools lie freely, two tool boxes
 * that take turns, and a dress bench with a popup grid. The bench tests build their own bench on
 * the root, work it by touch, and look tools up by tag or by page and place. The grid tests share
 * a bench, a popup and a model; reloadData must run before an icon can be tapped, and a tap then
 * changes the pictures on the model.
 */
#include "ToolTest.hpp"
#include "engine/Actions.hpp"
#include "layers/ScratchLayer.hpp"
#include "platform/Files.hpp"
#include "platform/Format.hpp"
#include "tools/BenchLayer2.hpp"
#include "tools/DressBench1.hpp"
#include "tools/MakeupBench.hpp"
#include "tools/SpaBench.hpp"

namespace zorvanta {
namespace {

using SpareBenchesTest = ToolTest;

TEST_F(SpareBenchesTest, ThePagedBenchTurnsItsPageAndHidesTheShadowOfAHeldTool) {
    BenchLayer& bench = createMakeupBench(*root, {.bgImage = putPicture("bench.png", 640, 200),
                                                  .items = {{.image = "tool.png", .at = {300, 20}, .tag = 1},
                                                            {.image = putPicture("comb.png", 80, 80),
                                                             .pickupStateImage = putPicture("held.png", 80, 80),
                                                             .at = {200, 20},
                                                             .page = 2,
                                                             .tag = 2,
                                                             .shadow = putPicture("shadow.png", 80, 20)}}});
    // Puts the lower left corner of the bench at the screen's origin, so that the places of the
    // items can be used as screen points.
    bench.setPosition(bench.contentSize().center());
    // One number is a tag, two are a page and a place on it, and here both lead to the comb.
    EXPECT_EQ(bench.getTool(2, 1), bench.getTool(2));
    // Starts at y = 150, above the tools, which end at 20 + 100 = 120, so the swipe turns the page
    // and lifts nothing.
    swipe({600, 150}, {200, 150});
    wait(0.3);
    EXPECT_THAT(box("comb.png"), isNear(Rect{200, 20, 80, 80}));

    // The centre of the comb: 200 + 40 and 20 + 40.
    down({240, 60});
    drag({240, 500}, 10);
    EXPECT_TRUE(shows("held.png"));
    EXPECT_FALSE(shows("shadow.png"));
    putToolBack();
    EXPECT_TRUE(shows("shadow.png"));
}

TEST_F(SpareBenchesTest, TheFreeBenchKeepsToolsWhereTheyArePut) {
    auto& bench = root->addResponder(make<BenchLayer2>(), {.touch = 5});
    bench.setPosition(bench.contentSize().center());
    auto& fixed = bench.addTool(make<ToolLayer>("tool.png"), {.tag = 7, .page = 3, .center = {200, 300}});
    auto& loose = bench.addTool(make<ToolLayer>("tool.png"), {.page = 3, .center = {400, 300}, .touchEnable = true});
    EXPECT_EQ(bench.getTool(7), &fixed);
    EXPECT_EQ(bench.getTool(3, 2), &loose);
    // The tool added without touchEnable must stay at home under the same pull that takes the
    // other one 400 up.
    for (const ToolLayer* pulled : {&fixed, &loose}) {
        const Point home = pulled->position();
        down(home);
        drag(home + Point{0, 400}, 10);
        EXPECT_THAT(pulled->position(), isNear(home + Point{0, pulled == &loose ? 400.F : 0}));
        putToolBack();
    }
}

TEST_F(SpareBenchesTest, SwitchingBenchesRunsTheClosingActionIfThereIsOne) {
    const ToolsData data{.items = {{.image = "tool.png"}}};
    SpaBench& first = createSpaBench(*root, data);
    SpaBench& second = createSpaBench(*root, data);
    first.isCurrentBench = true;
    std::string pressSound;
    first.toolboxCloseAction = [&] {
        // The default sound can be seen only from inside the action, so a button is made here to
        // catch the value it starts with.
        pressSound = make<ButtonLayer>("tool.png")->defaultTouchSound;
        // The returned action is what hides the old box; it ends at once, so a single step below
        // is enough.
        return hideNode();
    };
    second.setVisible(false);

    switchToolBox(first, second);
    step();
    EXPECT_TRUE(second.isVisible() && second.isCurrentBench && !first.isCurrentBench);
    // The tools of the opened box start from nothing and grow afterwards.
    EXPECT_EQ(second.getTool(1, 1)->scaleX(), 0);
    EXPECT_FALSE(first.getTool(1, 1)->isVisible());
    EXPECT_EQ(pressSound, "sfx/common/bottom icon click.mp3");
    EXPECT_EQ(make<ButtonLayer>("tool.png")->defaultTouchSound, "") << "only while it runs";

    // The second box has no closing action, and the switch must still be made.
    switchToolBox(second, first);
    EXPECT_TRUE(first.isCurrentBench && !second.isCurrentBench);
}

class PageBenchTest : public ToolTest {
protected:
    // The body runs after the members below are initialised, which is early enough: the pictures
    // are first needed when reloadData builds the grid.
    PageBenchTest() {
        for (int item = 1; item <= 8; ++item) {
            for (const char* name : {"icon", "a", "b", "c"}) putPicture(formatted("%s%d.png", name, item), 100, 100);
        }
    }
    void choose(int item) {
        // The wait lets the icons finish changing size, which the tests measure afterwards.
        tap(formatted("icon%d.png", item));
        wait(0.25);
    }

    PageBench built = createDressBench1(*root, {0, -230}, {40, 0});
    // Must stand before items, which refers to it, as members are initialised in the order of
    // their declaration.
    Layer& model = root->addChild(make<Layer>());
    // The numbers 1, 2 and 3 in the targets are the tags under which the tests put their nodes on
    // the model.
    GridItemsData items{.icons = {"icon%d.png", 1, 8},
                        .model = model,
                        .target = {"a%d.png", 1},
                        .secondTarget = Garment{"b%d.png", 2},
                        .thirdTarget = Garment{"c%d.png", 3}};
};

TEST_F(PageBenchTest, AButtonOpensThePopupAndClosingItHidesTheTools) {
    int tapped = 0;
    built.popup.setVisible(false);
    built.popup.closeHandler = [&] { built.popup.setVisible(false); };
    built.bench.popHandler = [&](const ButtonLayer& button) {
        tapped = button.tag();
        built.popup.setVisible(true);
        built.bench.getTool(1, 2)->setVisible(true);
    };
    tap("dress/6.png");
    EXPECT_EQ(tapped, 1002);
    EXPECT_THAT(sounds(), testing::ElementsAre("sfx/common/bottom icon click.mp3", "sfx/lv5/3.mp3"));
    EXPECT_THAT(box("dress/6a.png").center(), isNear(Point{460, 870}));
    // Place 1 holds no tool on this bench although place 2 does, so a caller has to expect null.
    EXPECT_EQ(built.bench.getTool(1, 1), nullptr);

    tap("menu/13.png");
    // closeHandler hides the popup and nothing else, so the tool that popHandler showed must be
    // hidden by the bench or popup itself.
    EXPECT_FALSE(shows("dress/bg1.png") || shows("dress/6a.png"));
    EXPECT_THAT(files().missing(), testing::IsEmpty());
}

TEST_F(PageBenchTest, TheGridLeavesItsFirstSlotEmptyAndDressesSprites) {
    // The first sprite starts hidden, so seeing a4 later proves that choosing also shows its
    // target.
    for (const int tag : {1, 2, 3}) model.layout(SpriteEntry{.image = "tool.png", .tag = tag, .visible = tag != 1});
    std::pair<int, int> report;
    built.popup.itemsClickHandler = [&](int tag, int slot) { report = {tag, slot}; };
    built.popup.reloadData(items, built.popup, {.gap = {2, 3}});
    // With four in a row and the first slot empty, icon 1 is in slot 2 and icon 4 in slot 5: one
    // column to the left and one row down.
    EXPECT_THAT(box("icon4.png").center() - box("icon1.png").center(), isNear(Point{-129, -130}));
    EXPECT_EQ(box("icon1.png").width, 100);

    choose(4);
    // Item 4 is reported by its slot, 4 + 1 = 5, together with the tag of the first target.
    EXPECT_EQ(report, std::pair(1, 5));
    EXPECT_TRUE(shows("a4.png") && shows("b4.png") && !shows("c4.png"));
    // The icons that were not chosen shrink to 0.8 of their size; the chosen one keeps its 100.
    EXPECT_NEAR(box("icon1.png").width, 80, 0.01);
    EXPECT_NEAR(box("icon4.png").width, 100, 0.01);
}

TEST_F(PageBenchTest, TheGridReplacesScratchPicturesAsItsRecordSays) {
    for (const int tag : {1, 2, 3}) model.addChild(make<ScratchLayer>(), 0, tag).setVisible(false);
    // No transparent part left means that the whole picture is on the layer.
    const auto isDrawn = [&](int tag) { return model.child<ScratchLayer>(tag).getPercentageTransparent() == 0; };
    items.isScratch = items.drawsAtOnce = true;
    built.popup.reloadData(items, built.popup);
    choose(2);
    // Without replacesAll a choice reaches the first target only, and the layer is shown but not
    // yet drawn in full, even with drawsAtOnce.
    EXPECT_TRUE(shows("a2.png") && !shows("b2.png") && !isDrawn(1));

    items.replacesAll = true;
    built.popup.reloadData(items, built.popup);
    choose(3);
    choose(4);
    // The third target still wears item 3 after item 4 is chosen, while the first two have moved
    // on.
    EXPECT_TRUE(shows("a4.png") && shows("b4.png") && shows("c3.png"));
    EXPECT_TRUE(isDrawn(1) && isDrawn(2) && isDrawn(3));
}

}  // namespace
}  // namespace zorvanta
