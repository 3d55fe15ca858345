/*
 * Runs a popup board on which two broken wires are mended. A touch on a terminal of an unlinked
 * wire picks that wire and remembers its other terminal; the spark then follows the finger while a
 * sound loops, and reaching that terminal links the wire. A second after both are linked, the
 * board asks to be closed and reports.
 */
#include "minigames/WireGame.hpp"

#include <array>

#include "core/Environment.hpp"
#include "engine/ParticleSystem.hpp"
#include "layers/Layout.hpp"
#include "layers/Popup.hpp"
#include "platform/Audio.hpp"
#include "platform/Format.hpp"

namespace zorvanta {
namespace {

/// A wire runs between terminal `firstTerminal` and the next one.
struct WireData {
    // Also picks the pictures: from 1 come `11.png`, broken, and `12.png`, whole, with the tags 10
    // and 20.
    int firstTerminal;
    std::array<Point, 2> corners;
    const char* tail;
    int tailTag;
};

constexpr WireData greenWire{1, {{{75, 145}, {290, 265}}}, "particles/greenWireTail.plist", 13000};
constexpr WireData redWire{3, {{{80, 285}, {300, 145}}}, "particles/redWireTail.plist", 12000};
constexpr Size terminalSize{80, 70};

class WireBoard : public SpriteLayer {
public:
    explicit WireBoard(Callback finished)
        : SpriteLayer("level5/ui/wire/1.png"),
          wires_{addWire(greenWire), addWire(redWire)},
          finished_(std::move(finished)) {}

    bool onTouchBegan(Point point) override {
        drawn_ = nullptr;
        const Point finger = toNodeSpace(point);
        for (Wire& wire : wires_) {
            const auto [first, second] = wire.terminals;
            // A finger at (100, 180) is within the green wire's first terminal, x 75 to 155 and y
            // 145 to 215, so its partner is the one at (290, 265).
            if (wire.isLinked || !(first.contains(finger) || second.contains(finger))) continue;
            drawn_ = &wire;
            partner_ = first.contains(finger) ? second : first;
            wire.tail.setPosition(finger);
            wire.tail.resetSystem();
            audio().loopEffect("sfx/minigames/mini_game_electricity1.mp3");
        }
        // Touches that hit no terminal are claimed too; `drawn_` is then null, and the other
        // handlers leave the wires alone.
        return true;
    }

    void onTouchMoved(Point point) override {
        // A wire that was linked during this touch must not be linked again, or `finished_` could
        // be set off twice.
        if (drawn_ == nullptr || drawn_->isLinked) return;
        const Point finger = toNodeSpace(point);
        drawn_->tail.setPosition(finger);
        if (partner_.contains(finger)) link(*drawn_);
    }

    void onTouchEnded(Point /*point*/) override {
        audio().stopAllEffects();
        if (drawn_ != nullptr) drawn_->tail.stopSystem();
    }

private:
    struct Wire {
        Node& broken;
        Node& whole;
        std::array<Rect, 2> terminals;
        ParticleSystem& tail;
        bool isLinked = false;
    };

    // Runs while `wires_` is still being built, so it may use the base class but not `wires_` or
    // the members declared after it.
    Wire addWire(const WireData& data) {
        const int first = data.firstTerminal;
        Wire wire{.broken = addOverlay(first),
                  .whole = addOverlay(first + 1),
                  .terminals = {Rect::at(data.corners[0], terminalSize), Rect::at(data.corners[1], terminalSize)},
                  .tail = addChild(make<ParticleSystem>(data.tail), 1000, data.tailTag)};
        wire.whole.setVisible(false);
        wire.tail.stopSystem();
        return wire;
    }

    Node& addOverlay(int terminal) {
        return layout(
            SpriteEntry{.image = formatted("level5/ui/wire/%d.png", 10 + terminal), .z = 100, .tag = 10 * terminal});
    }

    void link(Wire& wire) {
        wire.isLinked = true;
        wire.tail.stopSystem();
        wire.broken.setVisible(false);
        wire.whole.setVisible(true);
        // Has to come before the next line, since it would cut that sound off as well.
        audio().stopAllEffects();
        audio().playEffect("sfx/minigames/mini_game_particles.mp3");
        if (std::ranges::all_of(wires_, &Wire::isLinked)) after(1, finished_);
    }

    std::array<Wire, 2> wires_;
    Callback finished_;
    // Points into `wires_`, a fixed array whose elements stay in place.
    Wire* drawn_ = nullptr;
    Rect partner_;
};

}  // namespace

Ptr<Layer> createWireGame(Callback closeCallback, Callback doneCallback) {
    auto board = make<WireBoard>([close = std::move(closeCallback), done = std::move(doneCallback)] {
        notify(close);
        notify(done);
    });
    board->setPosition(env().visibleCenter);
    auto popup = createFullScreenDarkLayer();
    popup->addResponder(board, {.z = 100});
    return popup;
}

}  // namespace zorvanta
