/*
 * Runs the step in which five pieces are dragged from a side panel to the house. The hidden pieces
 * and their target squares must be laid out before a piece is dragged, because dragging finds both
 * by tag. A touch on the tool opens the panel, which is filled on first use, and each placed piece
 * raises `placed_` until the fifth finishes the task.
 */
#include "rounds/round5/PiecesTask.hpp"

#include "core/Environment.hpp"
#include "engine/Stage.hpp"
#include "layers/FingerHint.hpp"
#include "layers/Layout.hpp"
#include "platform/Audio.hpp"
#include "platform/Format.hpp"

namespace zorvanta {
namespace {

constexpr int pieceCount = 5;

std::string pieceImage(int number) { return formatted("level5/body/%d.png", number); }
const LayoutItem& placeOf(const LayoutData& house, int number) { return house[formatted("zimu%d", number)]; }
// Piece 1 has its square at tag 33043, piece 5 at 33083.
int targetTag(int number) { return 33033 + 10 * number; }

}  // namespace

void layOutPiecePlaces(Layer& model, const LayoutData& house) {
    for (int number = 1; number <= pieceCount; ++number) {
        const Node& piece = model.layout(
            SpriteEntry{.image = pieceImage(number), .jsonData = placeOf(house, number), .visible = false});
        model.addChild(make<ColorLayer>(Rgba{255, 0, 0, 50}, Size{30, 30}), 100000, targetTag(number))
            .setPosition(piece.position() + Point{60, 50});
    }
}

// The finger is created at the end of its drag, and that place is kept in `fingerEnd_` before a
// hint can move it.
PiecesTask::PiecesTask(const ToolContext& round, LayoutData house, const PiecesData& data)
    : round_(round),
      house_(std::move(house)),
      data_(data),
      tool_(round.tool(data.task)),
      side_(round.layer, {.image = "level5/ui/bench2.png",
                          .slot = {.z = 1100, .tag = 1111, .touch = 1000},
                          .closeTag = 2222,
                          .closeHeight = iOSValue(670, 830, 745)}),
      finger_(round.layer.layout(SpriteEntry{.image = fingerImage,
                                             .at = {iOSValue(280, 280, 310), iOSValue(505, 625, 535)},
                                             .z = 9000,
                                             .tag = data.fingerTag,
                                             .visible = false})),
      fingerEnd_(finger_.position()) {
    side_.onClose = [this] { stopFingerHint(finger_); };
    tool_.addTouchBeganAction([this](Point) { onToolTouched(); });
}

void PiecesTask::onToolTouched() {
    // While the wire task is open, a touch here just makes the wire tool swell twice, 0.8 seconds
    // in all, and the panel stays shut.
    if (!data_.wireTool.hadDone) {
        data_.wireTool.runAction(repeat(sequence(scaleTo(0.2, 1.2F), scaleTo(0.2, 1)), 2));
        return;
    }
    if (tool_.hadDone) return;
    if (needsHint_) startFingerDrag(finger_, {100, iOSValue(100, 260, 180)}, fingerEnd_);
    side_.setVisible(true);
    for (int number = 1; number <= pieceCount; ++number) {
        // A placed piece is hidden but stays in the panel, so it is found here and not made again
        // when the panel reopens.
        if (side_.panel.findChild(number) == nullptr) makePiece(number);
    }
}

void PiecesTask::makePiece(int number) {
    // The icons stand 120 apart: piece 1 at height 40, piece 5 at 520.
    ToolLayer& piece = side_.panel.layout(ToolEntry{.image = formatted("level5/ui/icons/body/%d.png", number),
                                                    .at = {10, static_cast<float>(-80 + 120 * number)},
                                                    .z = 10,
                                                    .tag = number,
                                                    .touch = 10});
    piece.moveOnTouchAutoCenter = true;
    piece.moveOnTouchCenterOffset = {iOSValue2(100, 50), 0};
    piece.setPickUpImage(pieceImage(number));
    piece.addTouchBeganAction([this](Point) {
        // Touching a piece shows that the child has understood, so later openings of the panel no
        // longer start the finger.
        needsHint_ = false;
        stopFingerHint(finger_);
    });
    piece.addTouchMovedAction([this, &piece](Point) { onPieceMoved(piece); });
}

void PiecesTask::onPieceMoved(ToolLayer& piece) {
    const Rect target = round_.layerModel.child(targetTag(piece.tag())).boundingBox();
    // The visibility check keeps a piece from counting twice, as more moves of the same drag may
    // follow once it has been placed.
    if (!piece.isVisible() || !target.contains(round_.tipOnModel(piece))) return;
    round_.layerModel.child(placeOf(house_, piece.tag()).tag).setVisible(true);
    piece.setVisible(false);
    audio().playEffect(formatted("sfx/puzzle/%d.mp3", chance().between(1, 6)));
    // Pieces one to four return here; the fifth goes on to finish the task.
    if (++placed_ < pieceCount) return;
    round_.finishTask(tool_, data_.task, "sfx/lv7/3.mp3");
    side_.setVisible(false);
}

}  // namespace zorvanta
