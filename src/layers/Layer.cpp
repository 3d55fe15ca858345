/*
 * Gives a layer its default touch handling, its registration with the stage's input and its list
 * of touch responders. The list holds weak references sorted by descending priority. While a touch
 * is under way the list is locked and changes are queued, to be applied when the dispatcher
 * becomes idle.
 */
#include "layers/Layer.hpp"

#include "core/Environment.hpp"
#include "engine/Actions.hpp"
#include "engine/Stage.hpp"
#include "layers/Popup.hpp"

namespace zorvanta {

Layer::Layer() {
    setContentSize(stage().size());
    setPlacedByCorner(true);
}

bool Layer::onTouchBegan(Point point) {
    // The copy keeps the function alive if the handler replaces itself or destroys the layer
    // during the call.
    const auto handler = touchBeganHandler;
    return !handler || handler(point);
}

void Layer::onTouchMoved(Point point) { notify(touchMovedHandler, point); }

void Layer::onTouchEnded(Point point) {
    notify(touchEndedHandler, point);
    notify(tapHandler);
}

void Layer::enableTouchDispatching(bool enabled) {
    if (enabled) {
        stage().input.addTouchListener(*this);
    } else {
        stage().input.removeTouchListener(*this);
    }
}

void Layer::enableKeypadHandling(bool enabled) {
    if (enabled && env().isAndroid) {
        stage().input.addKeyListener(*this);
    } else {
        stage().input.removeKeyListener(*this);
    }
}

void Layer::onBackKey() {
    askToConfirm(*this, "Are you sure you want to quit the game? Your current progress will be lost.",
                 [] { director().end(); });
}

void Layer::setTouchPriority(int priority) {
    if (std::exchange(touchPriority_, priority) == priority) return;
    // A layer in no list just stores its priority; `addResponder` relies on this and sets it
    // before joining.
    if (touchDispatcher_) touchDispatcher_->reorderTouchResponders();
}

void Layer::addToTouchResponders(Layer& child) {
    if (areRespondersLocked_) {
        pendingAdditions_.emplace_back(child);
    } else {
        realAddToTouchResponders(child);
    }
}

void Layer::removeFromTouchResponders(Layer& child) {
    if (areRespondersLocked_) {
        pendingRemovals_.emplace_back(child);
    } else {
        realRemoveFromTouchResponders(child);
    }
}

void Layer::removeAllTouchResponders() {
    // It will never hear of the release, and must not wait for it if it joins a list again.
    if (isResponderTouched()) currentResponder_->abandonTouch();
    touchResponders_.clear();
    currentResponder_ = {};
}

void Layer::realAddToTouchResponders(Layer& child) {
    child.isTouchEnabled = true;
    child.touchDispatcher_ = *this;
    // Going in at the front puts the newcomer before its equals, as the sort is stable: adding a 1
    // to the priorities 5, 1 gives 5, new 1, old 1.
    touchResponders_.insert(touchResponders_.begin(), child);
    reorderTouchResponders();
}

void Layer::realRemoveFromTouchResponders(Layer& child) {
    child.isTouchEnabled = false;
    child.touchDispatcher_ = {};
    const auto entry = std::ranges::find(touchResponders_, &child, &Weak<Layer>::get);
    if (entry != touchResponders_.end()) touchResponders_.erase(entry);
}

void Layer::reorderTouchResponders() {
    // Dead entries must go first, since the sort dereferences each one.
    std::erase_if(touchResponders_, [](const auto& responder) { return !responder; });
    std::ranges::stable_sort(touchResponders_, std::greater{}, [](const auto& layer) { return layer->touchPriority_; });
}

ActionHandle Layer::runActionSafe(Action action) {
    safeAction_.stop();
    // A safe action cut short never reaches its closing call, so the touchability it saved is put
    // back here. Otherwise the new action would save false, and the layer would stay untouchable.
    isTouchEnabled = wasTouchEnabled_.value_or(isTouchEnabled);
    safeAction_ =
        runAction(sequence(call([this] { wasTouchEnabled_ = std::exchange(isTouchEnabled, false); }), std::move(action),
                           call([this] { isTouchEnabled = wasTouchEnabled_.value_or(isTouchEnabled); })));
    return safeAction_;
}

}  // namespace zorvanta
