/*
 * Builds the scene that the toolbox tests share and gives them gestures and questions to use on
 * it. The constructor creates the pictures and nodes, gathers them in components and configures
 * the toolbox last, so a test can start with an operation at once. Tests then add patches, parts
 * or targets to the model, move the tool with pickUp, dab, scrub or dawdle, and read events,
 * pictures and positions. Callbacks made with note record their names in events, where times
 * counts them.
 */
#pragma once

#include "../ToolTest.hpp"
#include "core/Environment.hpp"
#include "platform/Files.hpp"
#include "platform/Format.hpp"
#include "tools/ModelScratchLayers.hpp"
#include "tools/toolbox/ToolBox.hpp"

namespace zorvanta {

/// A small care round: a model whose space is the screen's, a bench of four tools of 100 x 100 with the tip at their
/// centre, a tray of 300 x 200 and a check list of one row. No file may be missing afterwards.
class ToolBoxTest : public ToolGestureTest {
protected:
    // The centre of the first tool, whose lower left corner is at (10, 500).
    static constexpr Point home{60, 550};
    static constexpr Point patch{400, 600};
    static constexpr int patchTag = 10;

    ToolBoxTest() {
        // The pictures a tool can wear are of equal size, so changing them does not move its tip.
        for (const char* name : {"tool.png", "held.png", "cut.png", "rest.png"}) putPicture(name, 100, 100);
        brush = make<Sprite>("dot-large.png");
        model = root->addResponder(make<SpriteLayer>(env().canvasSize));
        model->setPosition(env().canvasCenter);
        addBench();
        // At x 790 the tray spans 640 to 940, its waiting place; a slide of one width to the left
        // brings it to 490.
        tray = root->addChild(make<Sprite>(putPicture("tray.png", 300, 200, {200, 230, 250, 255})));
        tray->setPosition({790, 100});
        checkList = root->addChild(make<CheckList>(CheckListData{
            .btn = {"tool.png"},
            .doneOne = "tool.png",
            .popup = {.bgImage = "tool.png", .checkImage = "tool.png", .close = {"tool.png"}, .checkXY = {{}}}}));
        checkList->setVisible(false);
        // The callbacks capture this and the record is a member, so both stay valid for as long as
        // the toolbox. It is declared before toolBox and hence destroyed after it.
        components = {.layerModel = *model,
                      .benchObjects = {bench},
                      .faceSwitch = [this](PatientFace shown) { face = shown; },
                      .winkEyes = [this](bool on) { isWinking = on; },
                      .tray = tray,
                      .trayOriginalPosX = 790};
        toolBox.configBaseComponent(&components);
    }

    void TearDown() override {
        // This has to come before the base class tears the game down, while the record of missing
        // files can still be read.
        EXPECT_THAT(files().missing(), testing::IsEmpty());
        GameTest::TearDown();
    }

    void addBench() {
        ToolsData data{.bgImage = putPicture("bench.png", 120, 900, {250, 200, 210, 255})};
        // The order in the list gives the tool numbers from top to bottom, with the centres at
        // heights 550, 430, 310 and 190.
        for (const float y : {500, 380, 260, 140}) data.items.push_back({.image = "tool.png", .at = {10, y}, .z = 2});
        bench = createSpaBench(*root, data);
        bench->touchThroughTransparent = bench->isCurrentBench = true;
        bench->setTouchPriority(1);
        tool = bench->getTool(1, 1);
    }

    /// A square of 100 at `patch`.
    ScratchLayer& addPatch(bool scratchOut, int tag = patchTag) {
        // The layer is placed by its lower left corner, so half its size is taken off the centre.
        // A patch with scratchOut starts opaque and is rubbed away; without it the patch starts
        // transparent and is painted in.
        addScratchLayers({{.image = putPicture("patch.png", 100, 100),
                           .scratchOut = scratchOut,
                           .at = patch - Point{50, 50},
                           .tag = tag}},
                         *model, brush);
        return model->child<ScratchLayer>(tag);
    }

    /// A square of 40.
    template <class T = Sprite>
    T& addPart(Node& parent, Point center, int tag) {
        T& part = parent.addChild(make<T>(putPicture("part.png", 40, 40, {230, 150, 130, 255})), 0, tag);
        part.setPosition(center);
        return part;
    }

    /// Squares of 40 on the model, numbered from 1.
    OneByOneLayersSpec addTargets(const std::vector<Point>& centers) {
        // Tags count on from 100, so the first target is 101 and matches target(1). A centre of
        // (300, 800) is stored as the corner (280, 780).
        OneByOneLayersSpec spec{.pictures = ImageFormat{"target%d.png"}, .baseTag = 100};
        for (const Point center : centers) {
            spec.xy.push_back(center - Point{20, 20});
            // The size is read after the push, so the numbering starts at 1. The pictures must
            // exist before the layers are built from them.
            putPicture(formatted("target%d.png", spec.xy.size()), 40, 40, {120, 200, 130, 255});
        }
        newOneByOneLayers(spec, *model);
        // A test can use the record again later to bring the targets back.
        return spec;
    }
    DropThing& target(int number) const { return model->child<DropThing>(100 + number); }

    // The finger goes to where the tool is now, which need not be its home.
    void pickUp() { down(tool->position()); }
    void dab(Point point) {
        pickUp();
        bringTipTo(point);
        putToolBack();
    }
    /// Fifty moves to and fro over the patch, which make one report.
    void scrub(Point center = patch) {
        // The x changes sides at every move, and the y runs through -44, -22, 0, 22 and 44. As 2
        // and 5 have no common factor, all ten places are met within ten moves, and fifty moves go
        // over the patch five times.
        for (int i = 0; i < 50; ++i)
            move(center + Point{i % 2 == 0 ? -45.F : 45.F, static_cast<float>(i % 5 - 2) * 22});
    }
    // Ends far from the patch, so the moves bring a report without a change to the layer.
    void dawdle() { drag({200, 1000}, 50); }

    long times(const char* event) const { return std::ranges::count(events, event); }
    ToolHandling handling() { return {"held.png", "rest.png", note("began"), note("ended")}; }
    ToolAssignment job() const { return {.checkListLayer = checkList}; }
    std::string toolPicture() const { return tool->getSprite()->picturePath(); }
    // Compares with the first tool's home. Tests that use another tool check its position
    // themselves.
    bool isToolHome() const { return tool->isVisible() && distance(tool->position(), home) < 0.01F; }
    // Asks the second tool, as the first is usually the one in the hand.
    bool isBenchFree() const { return bench->getTool(1, 2)->isTouchEnabled; }

    // The scene owns these nodes and the handles only watch them; the brush has no parent, so the
    // fixture keeps it alive.
    Weak<SpriteLayer> model;
    Weak<SpaBench> bench;
    Weak<Node> tray;
    Weak<CheckList> checkList;
    Ptr<Sprite> brush;
    ToolBoxBaseComponent components;
    ToolBox toolBox;
    PatientFace face = PatientFace::smile;
    bool isWinking = true;
};

}  // namespace zorvanta
