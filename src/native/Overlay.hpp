#pragma once

#include <vector>

#include "engine/Node.hpp"
#include "platform/Input.hpp"

namespace zorvanta {

/// Something that the host shows over the whole screen. It is never on stage, so it runs no actions.
class Cover : public Node {
public:
    virtual void onShown() {}
    virtual void onTouch(TouchPhase phase, Point point) = 0;
    virtual void onBackKey() = 0;
    virtual void onTime(Seconds /*time*/) {}
    /// Runs in the step after `close`, when the cover has left the screen.
    virtual void onGone() = 0;
    /// Whether the device shows it on a screen of its own, for which the game leaves the foreground.
    virtual bool hasOwnScreen() const { return false; }

    bool isClosed() const { return isClosed_; }

protected:
    /// Starts with a veil of that colour over the screen.
    explicit Cover(Rgba veil);
    void close() { isClosed_ = true; }

private:
    bool isClosed_ = false;
};

/// What lies above the scene: the banner, and one cover at a time. Its clock runs on while the game's is paused.
class Overlay {
public:
    /// Shows the cover after those that came before it. A finger that is down on the stage is cancelled.
    void show(Ptr<Cover> cover);
    /// The cover that is up. It is owed all input.
    Cover* cover() const { return covers_.empty() ? nullptr : covers_.front().get(); }

    /// Null takes the banner away.
    void setBanner(Ptr<Node> banner) { banner_ = std::move(banner); }
    bool hasBanner() const { return banner_ != nullptr; }
    bool bannerCovers(Point point) const { return hasBanner() && banner_->boundingBox().contains(point); }

    /// Runs `callback` at the next step, outside of whatever asked for it.
    void post(Callback callback) { posted_.push_back(std::move(callback)); }
    void step(Seconds time);

    /// Back to front.
    std::vector<const Node*> shownNodes() const;

private:
    void advanceCover(Seconds time);
    void raiseCover() const;

    Ptr<Node> banner_;
    std::vector<Ptr<Cover>> covers_;
    std::vector<Callback> posted_;
};

}  // namespace zorvanta
