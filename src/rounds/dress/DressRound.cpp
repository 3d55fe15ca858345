/*
 * Runs a dress-up round: a model, its face and a bench from which the child picks items by
 * category. The constructor builds the set and connects the bench's handlers; from then on, taps
 * on the bench drive everything. A tap on a category loads its items, and a tap on an item may
 * play a voice and cheers the face up. Leaving by the map or the next button first saves pictures
 * of the laughing model.
 */
#include "rounds/dress/DressRound.hpp"

#include "core/RoundProgress.hpp"
#include "core/Routes.hpp"
#include "engine/Stage.hpp"
#include "layers/Sparkles.hpp"
#include "platform/Format.hpp"
#include "ui/PhotoPopup.hpp"

namespace zorvanta {
namespace {

// The node must already be at its final place, which is read before it is moved one canvas width
// to the right.
void slideInFromRight(Node& node) {
    const Point home = node.position();
    node.setPosition(home + Point{env().canvasSize.width, 0});
    node.runAction(moveTo(0.3, home));
}

}  // namespace

DressRound::DressRound(DressLevelConfig config)
    : RoundLayer(config.baseData.bgSound),
      config_(std::move(config)),
      set_(buildRoundSet(*this, -1, config_.baseData, config_.modelData)),
      face_(set_.model, config_.layout, config_.face),
      bench_(addResponder(createDressBench(config_.dressBottomItemData), {.touch = 3})),
      emitter_(addEmitter(sparklesPath())) {
    // The config can't name the model, which exists only once set_ is built. This must come before
    // a category is loaded.
    for (DressCategoryData& category : config_.dressItemData) category.model = set_.model;
    connectBench();
    // A horizontal bench opens with its first category; a vertical one loads none until popHandler
    // is called.
    if (bench_.isHorizontal()) loadCategory(1);
    addStoryBoard(config_.storyData, config_.z, config_.tag);
}

void DressRound::connectBench() {
    bench_.setEmitter(emitter_);
    // A button's tag is itemTagBase plus its category, so itemTagBase + 2 loads category 2.
    bench_.popHandler = [this](const ButtonLayer& button) { loadCategory(button.tag() - DressBench::itemTagBase); };
    bench_.itemSelectedCallBack = [this](int category, int item) { onItemSelected(category, item); };
    bench_.savePictureHandler = [this] { offerPhoto(set_.background, *this); };
    bench_.mapHandler = [this] { askToLeave(); };
    bench_.nextSceneHandler = [this] {
        poseAndSave();
        goOnAfter(config_.baseData.round);
    };
}

void DressRound::onEnter() {
    RoundLayer::onEnter();
    if (bench_.isHorizontal()) slideInFromRight(bench_.categoryList());
    notify(config_.onEnterActions, DressContext{set_.model, bench_, emitter_, *this});
    // There is no task to complete here, so the next button shows at once and the round counts as
    // finished on entry.
    revealNextButton(bench_.nextButton());
    finishRound(config_.baseData.round);
}

void DressRound::onExit() {
    RoundLayer::onExit();
    bench_.saveLocks();
}

// Categories count from 1: category 2 reads dressItemData[1], and 0 or a number past the end
// throws.
void DressRound::loadCategory(int category) {
    const DressCategoryData& data = config_.dressItemData.at(category - 1);
    if (bench_.isHorizontal()) {
        bench_.reloadItems(data, category, *this, config_.dressCallBack);
    } else {
        bench_.reloadVerticalItems(data, category, *this, config_.dressCallBack);
    }
}

void DressRound::onItemSelected(int category, int item) {
    if (chance().between(1, 3) == 1 && !config_.soundRandoms.empty()) {
        audio().playEffect(chance().pick(config_.soundRandoms));
    }
    notify(config_.itemSelectedCallBack, set_.model, category, item);
    face_.cheerUp();
}

// The face changes first, so that the pictures show the laugh.
void DressRound::poseAndSave() {
    face_.setFace(Mood::laughing);
    writeImages(config_.saveImages, set_.model);
}

void DressRound::askToLeave() {
    poseAndSave();
    askBackToMap(*this,
                 {.onYes = [round = config_.baseData.round] { returnToMap(round); }, .data = config_.backMapData});
}

// One cycle takes 3.5 + 0.05 + 0.25 = 3.8 seconds. The steps refer to `eyes` without owning it,
// which works because `eyes` itself runs them.
void blink(SpriteLayer& eyes, int character) {
    const auto frame = [&eyes, character](int number, Seconds time) {
        const std::string image = formatted("model/%d/closeeye%d.png", character, number);
        return sequence(call([&eyes, image] { eyes.setSprite(image); }), delay(time));
    };
    eyes.runAction(repeatForever(sequence(frame(1, 3.5), frame(2, 0.05), frame(3, 0.25))));
}

}  // namespace zorvanta
