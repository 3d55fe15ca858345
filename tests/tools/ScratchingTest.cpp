/*
 * Rubs a picture with a tool's brush and reads the colours back from the layer's texture, for
 * layers that wear away and for layers that are painted in. performScratch ties the tool to the
 * layer, down starts a stroke, and the moves that follow paint along the path of the tip. The
 * expected colours follow from the mud colour, the opacity of the brush and what lay in the
 * texture before.
 */
#include "ToolTest.hpp"
#include "tools/ModelScratchLayers.hpp"
#include "tools/Scratching.hpp"

namespace zorvanta {
namespace {

constexpr Rgba mud{120, 80, 40, 255};

/// A picture of 400 x 400 on a model, with its centre at (320, 600) on the screen.
class ScratchingTest : public ToolTest {
protected:
    // Points model and layer at the newest pair; both are weak, so the root is what keeps them
    // alive.
    ScratchLayer& addLayer(bool scratchOut) {
        model = root->addChild(make<Layer>());
        addScratchLayers({{.image = putPicture("mud.png", 400, 400, mud), .scratchOut = scratchOut, .at = {120, 400}}},
                         *model, brush);
        layer = model->child<ScratchLayer>(0);
        return *layer;
    }
    // Goes through the layer's own space, so a screen point stays right when the model is zoomed
    // or moved.
    Rgba shownAt(Point point) const { return layer->renderTexture().pixels().at(layer->toNodeSpace(point)); }
    // One pass over the picture, from left to right at y = 600. The way back runs at x = 580 and y
    // = 100, outside the picture's 120 to 520 and 400 to 800, and leaves no mark.
    void rubAcross() {
        bringTipTo({60, 600});
        bringTipTo({580, 600});
        bringTipTo({580, 100});
        bringTipTo({60, 100});
    }

    Ptr<Sprite> brush = make<Sprite>("dot-large.png");
    Weak<Layer> model;
    Weak<ScratchLayer> layer;
};

TEST_F(ScratchingTest, AFastStrokeLeavesNoGapsAndTheCountStaysTrue) {
    performScratch(*tool, addLayer(true), {.brush = brush, .scratchOpacity = 0});
    EXPECT_EQ(layer->getPercentageTransparent(), 0);
    down(toolHome);
    rubAcross();

    // The tip crosses the whole picture in one move, so single dabs would leave holes between
    // these samples.
    for (int x = 122; x < 520; x += 3) EXPECT_EQ(shownAt({static_cast<float>(x), 625}).a, 0) << x;
    EXPECT_EQ(shownAt({320, 660}), mud);
    // A band 80 high out of 400 is 0.2, which reaches from 560 to 640: 625 is rubbed out and 660
    // is not.
    EXPECT_NEAR(layer->getPercentageTransparent(), 0.2, 0.02);
    EXPECT_EQ(layer->getPercentageTransparent(), layer->getPercentageTransparent(0.1001F));
}

TEST_F(ScratchingTest, ByDefaultAPictureWearsAwayOverAFewPasses) {
    performScratch(*tool, addLayer(true), {.brush = brush});
    down(toolHome);
    rubAcross();
    EXPECT_THAT(shownAt({320, 600}).a, testing::AllOf(testing::Gt(50), testing::Lt(220)));
    rubAcross();
    rubAcross();
    rubAcross();
    EXPECT_EQ(shownAt({320, 600}).a, 0);
}

TEST_F(ScratchingTest, PaintsInUnderTheTipOfAZoomedModel) {
    performScratch(*tool, addLayer(false), {.scratchOut = false, .brush = [this] { return brush; }});
    model->setScale(2);
    model->setPosition({30, -90});
    down(toolHome);
    bringTipTo({400, 700});

    EXPECT_EQ(shownAt({400, 700}), mud);
    EXPECT_EQ(shownAt({425, 725}), mud);
    // This point is about 49 from the tip and the one before about 35, on either side of the
    // brush's radius of 40. A brush that grew with the model would reach 80.
    EXPECT_EQ(shownAt({435, 735}).a, 0) << "the brush keeps its size on the screen";
}

TEST_F(ScratchingTest, ABlendedStrokeIsNoThickerWhereItCrossesItself) {
    performScratch(*tool, addLayer(false), {.scratchOut = false, .brush = brush, .scratchOpacity = 0.6F});
    layer->renderTexture().clear({0, 0, 255, 255});
    down(toolHome);
    rubAcross();
    rubAcross();
    // Mud at 0.6 over blue: 120 * 0.6 = 72, 80 * 0.6 = 48, 40 * 0.6 + 255 * 0.4 = 126. Blending
    // twice would give a red of about 101.
    EXPECT_THAT(shownAt({320, 600}), isNear(Rgba{72, 48, 126, 255}));
}

TEST_F(ScratchingTest, AStrokeThatErasesFirstKeepsNothingOfWhatWasThere) {
    performScratch(*tool, addLayer(false),
                   {.scratchOut = false, .brush = brush, .scratchOpacity = 0.6F, .eraseOnScratch = true});
    layer->renderTexture().clear({0, 0, 255, 255});
    down(toolHome);
    rubAcross();
    // The blue is gone, so the mud keeps its own colour and only the alpha drops: 255 * 0.6 = 153.
    EXPECT_THAT(shownAt({320, 600}), isNear(Rgba{mud.r, mud.g, mud.b, 153}));
}

TEST_F(ScratchingTest, ReportsAddUpOverStrokesAndEndWithTheTask) {
    int reports = 0;
    const auto finish = [&](float) {
        ++reports;
        tool->hadDone = true;
    };
    performScratch(*tool, addLayer(true), {.brush = brush, .percentageCallback = finish, .timesAfterCheck = 50});
    swipe(toolHome, {60, 200}, 30);
    wait(0.25);
    down(toolHome);
    drag({60, 200}, 19);
    EXPECT_EQ(reports, 0);
    // The 50th move: 30 in the first stroke and 19 in this one came before it, all off the
    // picture.
    move({60, 210});
    EXPECT_EQ(reports, 1);

    // finish has set hadDone, so these moves neither count nor paint, though they end on the
    // picture.
    drag({320, 600}, 60);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(shownAt({320, 600}), mud);
}

TEST_F(ScratchingTest, AMoveWithoutAPainterPaintsNothing) {
    performScratch(*tool, addLayer(true), {.brush = brush, .scratchOpacity = 0});
    // The painter is made at down, and not while the task is done; clearing the flag during the
    // touch does not bring it.
    tool->hadDone = true;
    down(toolHome);
    tool->hadDone = false;
    rubAcross();
    EXPECT_EQ(layer->getPercentageTransparent(), 0);
}

TEST_F(ScratchingTest, ALayerScratchesUnderAFingerAndKeepsThatAcrossLeavingTheStage) {
    for (const bool scratchOut : {true, false}) {
        addLayer(scratchOut).setupScratch(true);
        root->addToTouchResponders(*layer);
        tap(Point{320, 600});
        const auto kept = root->children().front();
        kept->removeFromParent();
        root->addChild(kept);

        EXPECT_EQ(shownAt({320, 600}).a, scratchOut ? 0 : 255);
        EXPECT_EQ(shownAt({320, 700}).a, scratchOut ? 255 : 0);
        // A reset means full for a layer that is scratched out and empty for one that is painted
        // in.
        resetMaskLayer(0, *model);
        EXPECT_EQ(layer->getPercentageTransparent(), scratchOut ? 0 : 1);
        model->removeFromParent();
    }
}

}  // namespace
}  // namespace zorvanta
