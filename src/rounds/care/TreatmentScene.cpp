/*
 * Builds a care round's scene from its config and leads it from the first tool to the next round.
 * The constructor sets up menu, model, bench, check list and progress bar, and gathers them in
 * round_, the context that the config's functions receive. onEnter then adds the scratch and drop
 * layers and lets the config wire its tools. Tasks report to the check list; once that is full,
 * onAllDone reveals the next button, which leads to goOn.
 */
#include "rounds/care/TreatmentScene.hpp"

#include "core/RoundProgress.hpp"
#include "core/Routes.hpp"
#include "platform/Log.hpp"
#include "rounds/RoundLayer.hpp"
#include "tools/MakeupBench.hpp"
#include "tools/MovingEyes.hpp"
#include "tools/SpaBench.hpp"
#include "ui/PhotoPopup.hpp"

namespace zorvanta {
namespace {

// Its callbacks capture `this`, and the config's functions get references to its children, so both
// rely on this layer being alive.
class TreatmentLayer : public RoundLayer {
public:
    explicit TreatmentLayer(TreatmentLevelConfig config)
        : RoundLayer(config.baseData.bgSound),
          config_(std::move(config)),
          menu_(addResponder(createSpaMenu(config_.menuData), {.z = 100, .touch = 2})),
          round_(build(buildRoundSet(*this, 1, config_.baseData, config_.modelData))) {
        // The lambdas can be set only now, when menu_ and round_ exist.
        addStoryBoard(config_.storyData, config_.z, config_.tag);
        menu_.mapCallBack = [this] { askToLeave(); };
        menu_.nextCallBack = [this] { goOn(); };
        menu_.savePictureHandler = [this](SpaMenu&) { takePhoto(); };
        round_.layerCheckList.allDoneCallBack = [this] { onAllDone(); };
    }

private:
    // Runs while round_ is being initialised, so it may use config_ and menu_ but not round_.
    ToolContext build(RoundSet set) {
        addToTouchResponders(set.model);
        set.background.touchThroughTransparent = true;
        set.background.setTouchPriority(1);
        addToTouchResponders(set.background);

        // The bar is a child of this frame, so showing or hiding the frame is enough for both. It
        // starts hidden, until showProgress.
        auto& frame = set.background.addChild(make<SpriteLayer>("menu/p1Bg.png"), 10, 311);
        frame.setPosition({iOSValue(580, 580, 700), iOSValue(460, 520, 520)});
        frame.setVisible(false);
        auto& bar = frame.addChild(make<ProgressBar>("menu/p1.png", FillDirection::bottomToTop), 15, 310);
        bar.setCorner({});

        ParticleSystem& emitter = addEmitter("particles/finishOneTool.plist");
        return {.layer = *this,
                .layerBackground = set.background,
                .layerModel = set.model,
                .layerBench = addBench(set.background),
                .layerCheckList = addResponder(make<CheckList>(config_.checkListData), {.z = 100, .touch = 100}),
                .progressBarBg = frame,
                .progressBar = bar,
                .emitter = emitter,
                .brushSolid = make<Sprite>("dot-large.png"),
                .brushSolidMedium = make<Sprite>("dot-medium.png"),
                .brushSolidSmall = make<Sprite>("dot-small.png")};
    }

    // The scrolling bench is created on this layer, the other one on the background. takePhoto
    // depends on that difference.
    ToolBench& addBench(Layer& background) {
        if (config_.toolsData.shouldScroll) {
            BenchLayer& pages = createMakeupBench(*this, config_.toolsData);
            pages.setCorner(env().canvasOrigin);
            return pages;
        }
        SpaBench& bench = createSpaBench(background, config_.toolsData);
        bench.setPosition(env().canvasOrigin);
        bench.touchThroughTransparent = true;
        bench.isCurrentBench = true;
        return bench;
    }

    // The order matters: the scratch and drop layers are on the model, and the check list is
    // reset, before the config's functions run, so toolsPerform can build on them.
    void onEnter() override {
        RoundLayer::onEnter();
        addScratchLayers(config_.scratchData, round_.layerModel, round_.brushSolid);
        round_.layerCheckList.resetAll();
        for (const auto& things : config_.dropData) newOneByOneLayers(things, round_.layerModel);
        notify(config_.baseLayerConfig, *this);
        notify(config_.initActions, round_);
        // Only this copy carries the menu; the other actions get round_, where layerMenu stays
        // null.
        ToolContext withMenu = round_;
        withMenu.layerMenu = &menu_;
        // Called directly and not through notify, since it is required: an empty std::function
        // would throw here.
        config_.toolsPerform(withMenu);
        notify(config_.otherFunctions, round_.layerModel);
        if (config_.movingeyeData) letEyesFollow(*config_.movingeyeData);
    }

    // The config's tag table must hold "eye", and the model a child with that tag. A slot without
    // a tool throws in ToolContext::tool.
    void letEyesFollow(const std::vector<int>& slots) {
        MovingEyeSpec eyes{.eyesLayer = round_.layerModel.child(config_.tag.at("eye")),
                           .touchLayers = {this, &round_.layerModel}};
        for (const int slot : slots) eyes.tools.push_back(&round_.tool(slot));
        configMovingEye(eyes);
    }

    void onAllDone() {
        cclog("all done call back");
        after(1, [this] {
            // revealNextButton is true only the first time, so a repeated call doesn't open the
            // check list again.
            if (revealNextButton(menu_.nextButton())) round_.layerCheckList.show();
        });
    }

    // exitActions comes first, so that its changes to the model are in the saved pictures, and the
    // pictures are written before the round is left.
    void goOn() {
        notify(config_.exitActions, round_);
        finishRound(config_.baseData.round);
        writeImages(config_.saveImages, round_.layerModel, {.offset = config_.saveImagesOffset, .logsPath = true});
        cclog("next call ");
        goOnAfter(config_.baseData.round);
    }

    void askToLeave() {
        // The round's number is copied into the callback, which therefore doesn't need this layer.
        askBackToMap(*this,
                     {.onYes = [round = config_.baseData.round] { returnToMap(round); }, .data = config_.backMapData});
    }

    void takePhoto() {
        // Hidden while offerPhoto runs, to keep the bench out of the picture. The search covers
        // the background only and may find nothing, as with a scrolling bench.
        Node* bench = round_.layerBackground.findChild(SpaBench::benchTag);
        if (bench != nullptr) bench->setVisible(false);
        offerPhoto(round_.layerBackground, *this);
        if (bench != nullptr) bench->setVisible(true);
    }

    // Members are initialised in this order, and it must stay: menu_ and round_ are both built
    // from config_.
    TreatmentLevelConfig config_;
    SpaMenu& menu_;
    ToolContext round_;
};

}  // namespace

Ptr<PlainScene> createTreatmentScene(TreatmentLevelConfig config) {
    return make<PlainScene>(make<TreatmentLayer>(std::move(config)));
}

}  // namespace zorvanta
