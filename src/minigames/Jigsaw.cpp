/*
 * Builds a jigsaw popup from a description of its pictures and places, and runs it until it is
 * solved or closed. A piece lies in the tray and has a target on the card, which is hidden while
 * the piece is missing. A held piece is tested as it moves; when it fits, it vanishes and its
 * target appears. After the finger lifts, the tray is packed anew, or the game ends. The dark
 * layer is given the game to own, because its actions and timers hold `this`.
 */
#include "minigames/Jigsaw.hpp"

#include "core/Environment.hpp"
#include "engine/Stage.hpp"
#include "layers/Layout.hpp"
#include "layers/Popup.hpp"
#include "platform/Audio.hpp"
#include "platform/Format.hpp"
#include "ui/PopupParts.hpp"

namespace zorvanta {
namespace {

/// Places are lower-left corners on the card, unless they are named centres.
struct JigsawData {
    /// Holds "bg.png", the pieces at full size in "1/", and as they lie in the tray in "2/".
    std::string folder;
    Point cardCenter;
    float cardScale = 1;
    Point closeCorner;
    // Their number sets the number of pieces: the first target needs the pictures `1/1.png` and
    // `2/1.png`, and so on.
    std::vector<Point> targets;
    Rect tray;
    // Pieces beyond this number wait unseen until a slot falls free.
    int slotsInTray = 0;
    std::optional<Point> benchCenter;
    /// A piece that fits plays one of these, by chance.
    std::string soundFormat;
    int soundCount = 0;
};

JigsawData teddyJigsaw() {
    return {.folder = "fragment1",
            .cardCenter = env().visibleCenter + Point{0, 100},
            .cardScale = iOSValue2(0.9F, 1),
            .closeCorner = {0, 515},
            .targets = {{390, 100}, {265, 148}, {403, 255}, {285, 267}, {89, 155}, {111, 325}},
            .tray = {70, -180, 510, 120},
            .slotsInTray = 6,
            .benchCenter = Point{325, -100},
            .soundFormat = "sfx/puzzle/%d.mp3",
            .soundCount = 6};
}

JigsawData planeJigsaw() {
    return {.folder = "fragment",
            .cardCenter = env().visibleCenter,
            .cardScale = iOSValue2(0.8F, 1),
            .closeCorner = {0, 670},
            .targets = {{227, 184}, {239, 292}, {249, 382}, {411, 373}, {106, 381}, {235, 452}, {226, 518}, {38, 373}},
            .tray = {40, 10, 460, 100},
            .slotsInTray = 3,
            .soundFormat = "sfx/plastic/%d.mp3",
            .soundCount = 5};
}

/// A piece in the tray, which grows to its full size while it is held.
class Piece : public ToolLayer {
public:
    Piece(const std::string& image, const std::string& fullImage, Node& target) : ToolLayer(image), target_(target) {
        setPickUpImage(fullImage);
        // `fits` thus goes by the middle of the full-size picture, not of the one in the tray.
        toolPointLocal = target.contentSize().center();
    }

    // The target's visibility is the only mark of which pieces are placed, so nothing else may
    // show or hide it.
    bool isPlaced() const { return target_.isVisible(); }
    // The tool point is brought into the space of the target's parent, the one in which the
    // target's position is given.
    bool fits() const {
        return Rect::around(target_.position(), {20, 20}).contains(target_.parent()->toNodeSpace(toolPoint));
    }
    void snapIn() {
        target_.setVisible(true);
        setVisible(false);
    }

    /// A piece that is held, or is flying back, comes back to its new slot.
    void takeSlot(Point slot) {
        originalPosition = slot;
        // Moving it now would pull it from under the finger; the new `originalPosition` is enough.
        if (touchHasBegan()) return;
        if (isRunningSafeAction()) {
            // The flight under way was aimed at the old slot.
            runActionSafe(moveTo(0.2, slot));
        } else {
            setPosition(slot);
        }
    }

private:
    Node& target_;
};

class Jigsaw {
public:
    Jigsaw(Layer& backdrop, JigsawData data, Callback close, JigsawEnd onEnd, bool alreadyDone)
        : backdrop_(backdrop), data_(std::move(data)), close_(std::move(close)), onEnd_(std::move(onEnd)) {
        SpriteLayer& card = addCard(backdrop, data_.folder + "/bg.png", data_.cardCenter);
        card.setScale(data_.cardScale);
        addCloseButton(card, "menu/13.png", data_.closeCorner, {.z = 100}, [this] { onCloseButton(); });
        Layer& tray = addTray(card);
        for (int number = 1; number <= std::ssize(data_.targets); ++number) addPiece(card, tray, number, alreadyDone);
        repack();
    }

private:
    Layer& addTray(Layer& card) {
        if (data_.benchCenter) card.addChild(make<Sprite>(data_.folder + "/bench.png")).setPosition(*data_.benchCenter);
        auto& tray = card.addChild(make<Layer>(), 10);
        tray.setContentSize(data_.tray.size());
        tray.setPosition(data_.tray.origin());
        // The card would not pass on a touch that lies outside it.
        backdrop_.addToTouchResponders(tray);
        return tray;
    }

    void addPiece(Layer& card, Layer& tray, int number, bool isPlaced) {
        const std::string fullImage = formatted("%s/1/%d.png", data_.folder, number);
        Node& target = card.layout(SpriteEntry{
            .image = fullImage, .at = data_.targets.at(number - 1), .z = 10, .tag = 10 + number, .visible = isPlaced});
        Piece& piece = tray.addResponder(make<Piece>(formatted("%s/2/%d.png", data_.folder, number), fullImage, target),
                                         {.z = 10, .tag = 1000 + number, .touch = 10});
        piece.addTouchMovedAction([this, &piece](Point) { tryToPlace(piece); });
        // The finger may still be down when the piece snaps in, so the tray is left alone until
        // half a second after it lifts.
        piece.addTouchEndedAction([this, &piece](Point) {
            if (piece.isPlaced()) backdrop_.after(0.5, [this] { goOn(); });
        });
        pieces_.push_back(&piece);
    }

    void repack() {
        // With a tray 460 wide and 3 slots, a slot is 153.3 wide, and the first three centres lie
        // at 76.7, 230 and 383.3.
        const float slotWidth = data_.tray.width / static_cast<float>(data_.slotsInTray);
        int slot = 0;
        for (Piece* piece : pieces_) {
            // Has to come before the next line, which counts `slot` on: with 3 slots, the third
            // open piece sees slot 2 and shows, the fourth sees slot 3 and hides.
            piece->setVisible(!piece->isPlaced() && slot < data_.slotsInTray);
            if (!piece->isPlaced()) piece->takeSlot({(static_cast<float>(slot++) + 0.5F) * slotWidth, 80});
        }
    }

    void tryToPlace(Piece& piece) {
        // Moves can go on after the piece has snapped in; without the first test it would be
        // counted again.
        if (piece.isPlaced() || !piece.fits()) return;
        audio().playEffect(formatted(data_.soundFormat, chance().between(1, data_.soundCount)));
        piece.snapIn();
        ++placed_;
    }

    bool isSolved() const { return placed_ == pieces_.size(); }

    // Two pieces let go within half a second can both lead here with the picture complete;
    // `isOver_` lets only the first end the game.
    void goOn() {
        if (!isSolved()) {
            repack();
        } else if (!std::exchange(isOver_, true)) {
            notify(onEnd_, true);
            backdrop_.after(0.1, close_);
        }
    }

    /// A child who closes it right after the last piece has solved it all the same.
    void onCloseButton() {
        // Setting the flag here also keeps a waiting `goOn` from reporting a second time.
        if (std::exchange(isOver_, true)) return;
        notify(onEnd_, isSolved());
        notify(close_);
    }

    Layer& backdrop_;
    JigsawData data_;
    Callback close_;
    JigsawEnd onEnd_;
    std::vector<Piece*> pieces_;
    std::size_t placed_ = 0;
    bool isOver_ = false;
};

Ptr<Layer> createJigsaw(JigsawData data, Callback close, JigsawEnd onEnd, bool alreadyDone) {
    auto backdrop = createFullScreenDarkLayer();
    backdrop->own<Jigsaw>(*backdrop, std::move(data), std::move(close), std::move(onEnd), alreadyDone);
    return backdrop;
}

}  // namespace

Ptr<Layer> createPuzzleGame1(Callback closeCallback, JigsawEnd endCallBack, bool alreadyDone) {
    return createJigsaw(teddyJigsaw(), std::move(closeCallback), std::move(endCallBack), alreadyDone);
}

Ptr<Layer> createPuzzleGame(Callback closeCallback, JigsawEnd endCallBack) {
    return createJigsaw(planeJigsaw(), std::move(closeCallback), std::move(endCallBack), false);
}

}  // namespace zorvanta
