#include "ToolBoxTest.hpp"
#include "ui/MenuLayer.hpp"

namespace zorvanta {
namespace {

class ProxyOperationsTest : public ToolBoxTest {
protected:
    void setUpEyeDrops(const std::vector<Point>& eyes = {{300, 800}, {450, 800}}) {
        const EyeLiquidParams params{.tool = tool,
                                     .handling = handling(),
                                     .dropData = addTargets(eyes),
                                     .parentLayer = *model,
                                     .doneCallBack = note("done")};
        toolBox.performDropEyeLiquid(&params);
    }

    // The finger starts at the model's origin as child 1, so a test can find it again once the
    // perfume has moved it.
    void setUpPerfume() {
        const PerfumeParams params{.tool = tool,
                                   .modelLayer = *model,
                                   .menuLayer = root->addChild(make<MenuLayer>()),
                                   .fingerLayer = addPart(*model, {}, 1),
                                   .finishImg = "held.png",
                                   .unfinishImg = "rest.png",
                                   .clickCallBack = note("click"),
                                   .doneCallBack = note("done")};
        toolBox.performPerfumes(&params);
    }

    // The first tap opens the card, which needs a moment to appear before its ingredients can be
    // tapped. Going on only when the card has gone leaves the perfume ready to be picked up.
    void mixPerfume() {
        tap(home);
        wait(0.3);
        for (const char* ingredient : {"spa/perfume/1.png", "spa/perfume/2.png", "spa/perfume/3.png"}) tap(ingredient);
        waitUntil([&] { return !shows("spa/perfume/card.png"); });
    }

    // Bringing the tip here starts a drink.
    static constexpr Point lips{385, 447};
};

TEST_F(ProxyOperationsTest, EachEyeTakesThreeDrops) {
    setUpEyeDrops();
    // Done is checked at the start of each round, so treating the first eye alone must not
    // complete the operation.
    for (const int eye : {1, 2}) {
        EXPECT_EQ(times("done"), 0);
        dab(target(eye).position());
        EXPECT_FALSE(tool->isVisible());
        const Point dropper = box("spa/toolbox/6b.png").center();
        EXPECT_THAT(dropper, isNear(target(eye).position() + Point{52, 66}));
        // Each tap moves the dropper to its next picture. The third drop leads to 6c, and a fourth
        // tap finds 6c again, so a tap too many changes nothing.
        for (const char* picture : {"6g", "6i", "6c", "6c"}) {
            tap(dropper);
            wait(0.05);
            EXPECT_TRUE(shows(formatted("spa/toolbox/%s.png", picture)) && shows("spa/toolbox/6e.png"));
        }
        wait(0.6);
        EXPECT_TRUE(isToolHome());
        EXPECT_FALSE(target(eye).isVisible() || shows("spa/toolbox/6c.png"));
    }
    EXPECT_EQ(times("done"), 1);
    EXPECT_EQ(times("ended"), 4) << "giving the tool back releases it again";
}

TEST_F(ProxyOperationsTest, EyesTakenTogetherShareTheirDrops) {
    setUpEyeDrops({{300, 800}, {350, 800}});
    // The squares span 280 to 320 and 330 to 370. A tip at 325 is 5 from either, so one dab takes
    // both, and three drops are enough for the pair.
    dab({325, 800});
    const Point dropper = box("spa/toolbox/6b.png").center();
    for (int drop = 0; drop < 3; ++drop) tap(dropper);
    wait(0.5);
    EXPECT_EQ(times("done"), 1);
    EXPECT_FALSE(target(1).isVisible() || target(2).isVisible());
}

TEST_F(ProxyOperationsTest, AResetTakesTheDropperAway) {
    setUpEyeDrops();
    dab(target(1).position());
    // The reset comes while the tool is hidden and its dropper waits for taps; both must be put
    // right without a drop having fallen.
    bench->recoverAllTools();
    wait(0.25);
    EXPECT_TRUE(isToolHome());
    EXPECT_FALSE(shows("spa/toolbox/6b.png"));
}

TEST_F(ProxyOperationsTest, ADropperOutlivesItsToolHarmlessly) {
    setUpEyeDrops();
    dab(target(1).position());
    // One tap brings the dropper to 6g before its tool is taken away.
    tap("spa/toolbox/6b.png");
    tool->removeFromParent();
    wait(0.5);
    // With the tool gone a tap no longer leads on to 6i. The dropper has to outlast its tool
    // without a crash, which is why it is still tapped here.
    tap("spa/toolbox/6g.png");
    EXPECT_TRUE(shows("spa/toolbox/6g.png"));
}

TEST_F(ProxyOperationsTest, TheSyringeReachesFarAndCompletesOnceForTargetsTakenTogether) {
    const SyringeParams params{.tool = tool,
                               .dropData = addTargets({{300, 800}, {400, 400}, {450, 400}}),
                               .parentLayer = *model,
                               .doneCallBack = note("done")};
    toolBox.performSyringe(&params);
    // The first tip is 55 from the edge at 280, far outside the reach of an ordinary target. The
    // second lies between the squares ending at 420 and starting at 430 and so treats two at once.
    for (const Point point : {Point{225, 800}, Point{425, 400}}) {
        EXPECT_EQ(times("done"), 0);
        dab(point);
        // The three pictures follow one another every half second, so a treatment takes 1.5
        // seconds in all.
        for (const char* picture : {"9b", "9c", "9d"}) {
            EXPECT_TRUE(shows(formatted("spa/toolbox/%s.png", picture)));
            wait(0.5);
        }
        EXPECT_TRUE(isToolHome());
    }
    EXPECT_EQ(times("done"), 1);
    EXPECT_FALSE(target(1).isVisible() || target(2).isVisible() || target(3).isVisible());

    // Building the layers again from the same record brings all three targets back. Treating the
    // first alone must not count as complete, so the targets treated before the rebuild no longer
    // matter.
    newOneByOneLayers(params.dropData, *model);
    dab({225, 800});
    wait(1.5);
    EXPECT_EQ(times("done"), 1) << "the targets are back, and two are still to be treated";
}

TEST_F(ProxyOperationsTest, TheBottleFadesTheFeverAgainAfterAReset) {
    auto& fever = addPart<SpriteLayer>(*model, patch, 1);
    // The bottle is placed by the eyeball, 170 above it: 700 + 170 = 870.
    addPart(*model, {380, 700}, spaTags::eyeball);
    const HotWaterBottleParams params{.tool = tool, .hitLayer = fever, .doneCallBack = note("done")};
    toolBox.performHotWaterBottle(&params);
    for (const int use : {1, 2}) {
        // The treatment ends by hiding the fever, so it has to be shown again for the second use.
        fever.setVisible(true);
        dab(patch);
        EXPECT_THAT(box("spa/toolbox/7b.png").center(), isNear(Point{380, 870}));
        wait(1.75);
        // After 1.75 seconds the fade is half way, 127 of 255.
        EXPECT_NEAR(fever.getSprite()->opacity(), 127, 6);
        wait(1.25);
        EXPECT_EQ(times("done"), use);
        EXPECT_TRUE(isToolHome());
        EXPECT_FALSE(fever.isVisible() || shows("spa/toolbox/7b.png"));
        // The opacity is full again although the layer is hidden. Otherwise the second use would
        // start with a fever nobody can see.
        EXPECT_EQ(fever.getSprite()->opacity(), 255);
        bench->recoverAllTools();
        wait(0.25);
    }
}

TEST_F(ProxyOperationsTest, ThePerfumeStaysPutUntilItIsMixed) {
    setUpPerfume();
    // Touching the unmixed perfume opens the card instead of moving the tool, so it is still at
    // home after a whole dab.
    dab(lips);
    EXPECT_TRUE(isToolHome());
    tap("spa/perfume/1.png");
    // Closing the card with one ingredient chosen leaves the perfume locked, with its picture for
    // the unfinished state.
    tap("menu/13.png");
    wait(0.5);
    EXPECT_FALSE(shows("spa/perfume/card.png") || tool->moveOnTouch);
    EXPECT_EQ(toolPicture(), "rest.png");

    mixPerfume();
    EXPECT_EQ(toolPicture(), "held.png");
    // The dab and the tap in mixPerfume are two touches of the tool, hence two clicks.
    EXPECT_EQ(times("click"), 2);
    wait(0.9);
    // Once the mixture is ready the finger shows itself near the tool as a hint, and it is gone
    // about two seconds after the card.
    EXPECT_THAT(model->child(1).position(), isNear(home, 15));
    wait(1.1);
    EXPECT_FALSE(model->child(1).isVisible());
}

TEST_F(ProxyOperationsTest, ThePerfumeComesHomeLockedHoweverLongTheFingerStays) {
    setUpPerfume();
    int drinks = 0;
    // The times lie on both sides of the end of the drink: 4.1 seconds is just too short, 5.0 is
    // longer than it. The last round repeats an instant release to show that a long hold has left
    // nothing behind.
    for (const Seconds held : {0.0, 4.1, 5.0, 0.0}) {
        mixPerfume();
        pickUp();
        bringTipTo(lips);
        EXPECT_TRUE(shows("spa/toolbox/11f.png") && !tool->isVisible());
        wait(held);
        EXPECT_EQ(times("done"), held < 4.15 ? drinks : drinks + 1);
        up();
        // Together with the hold this makes at least 4.5 seconds, so a drink whose finger left
        // early has run its course.
        wait(std::max(0.0, 4.5 - held));
        // The count rises by one in each round, whichever came first, the release or the end of
        // the drink.
        EXPECT_EQ(times("done"), ++drinks);
        // A drink uses the mixture up: the tool no longer moves until it is mixed again, which is
        // why each round begins with mixPerfume.
        EXPECT_TRUE(isToolHome() && !tool->moveOnTouch) << held;
        EXPECT_FALSE(shows("spa/toolbox/11f.png"));
    }
}

TEST_F(ProxyOperationsTest, AFingerThatTremblesAtTheLipsGetsOnlyOneDrink) {
    setUpPerfume();
    mixPerfume();
    pickUp();
    // The tip swings by one unit at the lips without a release, so hundreds of moves arrive where
    // a drink could start.
    for (int i = 0; i < 600; ++i) move(lips + Point{static_cast<float>(i % 2), 0});
    EXPECT_EQ(timesHeard("sfx/tool/tooth/1 - drinking.mp3"), 1);
    EXPECT_TRUE(isToolHome());
}

}  // namespace

}  // namespace zorvanta
