#pragma once

#include "engine/Director.hpp"
#include "engine/InputRouter.hpp"
#include "engine/Random.hpp"
#include "engine/Scheduler.hpp"
#include "engine/TextureCache.hpp"
#include "platform/Service.hpp"

namespace zorvanta {

/// The engine as a whole. The host feeds it input and time, and asks it for frames.
class Stage : public Service<Stage> {
public:
    Stage(Size size, std::uint32_t seed) : random(seed), size_(size) {}
    ~Stage() { clear(); }

    Size size() const { return size_; }

    /// No input is delivered during a fade.
    void touch(TouchPhase phase, Point point);
    void backKey();
    void step(Seconds time);
    /// Appends what the screen shows now.
    void list(Frame& frame) const;

    /// Keeps a removed node alive until the touch or the step in progress is over.
    void keepUntilIdle(Ptr<Node> node) { removed_.push_back(std::move(node)); }
    /// Ends every scene. The host does this before it ends the services that scenes use when they exit.
    void clear();

    Random random;
    TextureCache textures;
    Scheduler scheduler;
    InputRouter input;
    Director director;

private:
    void releaseRemoved();

    Size size_;
    std::vector<Ptr<Node>> removed_;
};

inline Stage& stage() { return Stage::current(); }
inline Director& director() { return stage().director; }
inline Scheduler& scheduler() { return stage().scheduler; }
inline TextureCache& textures() { return stage().textures; }
inline Random& chance() { return stage().random; }

/// Draws a node, as it stands in its parent's space, into a transparent picture of `size`.
Image renderToImage(const Node& node, Size size);

}  // namespace zorvanta
