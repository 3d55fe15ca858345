/*
 * Keeps the tree of nodes, tells them when they come and go, and runs their actions. Entering and
 * leaving are walks down the tree, made by the director for whole scenes and by `adopt` and
 * `removeFromParent` for single branches. The `presence_` of a node guards these walks, so that
 * entering or exiting twice has no effect. Actions are only marked when stopped, and `advance`
 * clears them away.
 */
#include "engine/Node.hpp"

#include "engine/Actions.hpp"
#include "engine/Stage.hpp"
#include "platform/Log.hpp"

namespace zorvanta {
namespace {

int aliveNodes = 0;

}  // namespace

Node::Node() { ++aliveNodes; }

Node::~Node() {
    // Comes first, so that weak references already read as empty while the possessions are
    // destroyed.
    expire();
    possessions_.clear();
    // A child may outlive its parent if someone else holds it, and must not point back to it.
    for (const auto& child : children_) child->parent_ = nullptr;
    --aliveNodes;
}

int Node::aliveCount() { return aliveNodes; }

void Node::adopt(Ptr<Node> child, int z, int tag) {
    if (child->parent_ != nullptr) throw std::logic_error("a node cannot have two parents");
    Node& added = *child;
    added.parent_ = this;
    added.zOrder_ = z;
    added.tag_ = tag;
    insert(std::move(child));
    if (isOnStage()) added.enter();
    // If this node is still entering, the child gets this event later, along with its parent.
    if (presence_ == Presence::onStage) added.finishEntering();
}

void Node::insert(Ptr<Node> child) {
    // Goes behind children of equal z: a new 0 among 0, 0, 5 becomes the third. The list must
    // already be sorted.
    const auto after = std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_);
    children_.insert(after, std::move(child));
}

// The child must be in this list, as the search result is used unchecked.
Ptr<Node> Node::extract(const Node& child) {
    const auto found = std::ranges::find(children_, &child, &Ptr<Node>::get);
    auto owned = std::move(*found);
    children_.erase(found);
    return owned;
}

void Node::removeFromParent() {
    if (parent_ == nullptr) return;
    // The stage takes over ownership before any hook runs, since the parent's pointer may be the
    // last one. With `parent_` already null, a hook that removes the node again does nothing.
    stage().keepUntilIdle(std::exchange(parent_, nullptr)->extract(*this));
    startLeaving();
    exit();
    cleanup();
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::setZOrder(int z) {
    zOrder_ = z;
    if (parent_ != nullptr) parent_->insert(parent_->extract(*this));
}

Node* Node::childWithTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found != children_.end() ? found->get() : nullptr;
}

void Node::throwMissingChild(int tag) { throw std::runtime_error(formatted("no fitting child has the tag %d", tag)); }

/// Children hear of an event before their parent. Any hook may change the tree, so this walks a copy of the list.
void Node::passDown(void (Node::*event)(), void (Node::*hook)()) {
    for (const auto& child : std::vector(children_)) {
        // Skips a child that an earlier hook has removed or moved to another parent.
        if (child->parent_ == this) (*child.*event)();
    }
    protectedCall([&] { (this->*hook)(); });
}

void Node::enter() {
    if (isOnStage()) return;
    presence_ = Presence::entering;
    // Actions may have been added off stage, when `askForTime` did nothing.
    askForTime();
    passDown(&Node::enter, &Node::onEnter);
}

void Node::finishEntering() {
    if (presence_ != Presence::entering) return;
    presence_ = Presence::onStage;
    passDown(&Node::finishEntering, &Node::onEnterTransitionFinish);
}

void Node::startLeaving() {
    if (isOnStage()) passDown(&Node::startLeaving, &Node::onExitTransitionStart);
}

void Node::exit() {
    if (!isOnStage()) return;
    presence_ = Presence::offStage;
    passDown(&Node::exit, &Node::onExit);
}

void Node::cleanup() {
    stopAllActions();
    passDown(&Node::cleanup, &Node::onCleanup);
}

ActionHandle Node::runAction(Action action) {
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action), {*this}}));
    askForTime();
    return ActionHandle(actions_.back());
}

ActionHandle Node::after(Seconds time, Callback callback) {
    return runAction(sequence(delay(time), call(std::move(callback))));
}

ActionHandle Node::every(Seconds interval, Callback callback) {
    return runAction(repeatForever(sequence(delay(interval), call(std::move(callback)))));
}

void Node::stopAllActions() {
    for (const auto& running : actions_) running->run.stopped = true;
}

void Node::setUpdating(bool updating) {
    isUpdating_ = updating;
    askForTime();
}

void Node::askForTime() {
    if (needsTime() && !std::exchange(isScheduled_, true)) scheduler().animate(*this);
}

void Node::advance(Seconds time, std::size_t actionCount) {
    // Goes by index, because a callback may start an action and make the vector reallocate.
    // Nothing is erased until the loop is over.
    for (std::size_t i = 0; i < actionCount; ++i) {
        RunningAction& running = *actions_[i];
        if (running.run.stopped) continue;
        bool goesOn = false;
        protectedCall([&] { goesOn = !running.action.advance(running.run, time); });
        if (!goesOn) running.run.stopped = true;
    }
    std::erase_if(actions_, [](const auto& running) { return running->run.stopped; });
    // Checked after the actions, which may have taken the node off stage or turned updating off.
    if (isUpdating_ && isOnStage()) protectedCall([&] { update(time); });
}

}  // namespace zorvanta
