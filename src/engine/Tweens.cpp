/*
 * Builds timed changes to nodes and runs them as action steps. A Tween pairs a duration with a
 * begin function, which reads the node's starting state and returns an apply function; TweenStep
 * calls that with the share of time passed, up to 1. eased() wraps another tween and bends the
 * share it passes on.
 */
#include "engine/Actions.hpp"
#include "engine/Node.hpp"

namespace zorvanta {
namespace {

class TweenStep final : public Action::Step {
public:
    explicit TweenStep(Tween tween) : tween_(std::move(tween)) {}

    std::optional<Seconds> advance(Action::Run& run, Seconds time) override {
        // Beginning on the first advance lets a tween in a sequence start from where earlier steps
        // left the node.
        if (!apply_) apply_ = tween_.begin(run.node);
        elapsed_ += time;
        // A duration of zero fails this test, so the division below never meets it.
        if (elapsed_ < tween_.duration - timeTolerance) {
            apply_(static_cast<float>(elapsed_ / tween_.duration));
            return std::nullopt;
        }
        // Clearing apply_ and elapsed_ lets the step be run again from a fresh start. Time left
        // over goes back to the caller: 1.25 spent on a duration of 1 returns 0.25.
        std::exchange(apply_, nullptr)(1);
        return std::max(0.0, std::exchange(elapsed_, 0) - tween_.duration);
    }

private:
    Tween tween_;
    Tween::Apply apply_;
    Seconds elapsed_ = 0;
};

Point lerp(Point from, Point to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

/// Leads a node along `path`, a curve of offsets from its start, keeping any shift that others give it on the way.
Tween follow(Seconds duration, auto path) {
    return {duration, [=](Node& node) {
                return [&node, path, start = node.position(), last = node.position()](float t) mutable {
                    // A shift by others moves the start too: if last was 10 and the node is now at
                    // 13, the rest of the path runs 3 further on.
                    start += node.position() - last;
                    last = start + path(t);
                    node.setPosition(last);
                };
            }};
}

Tween scale(Seconds duration, auto target) {
    return {duration, [=](Node& node) {
                const Point from{node.scaleX(), node.scaleY()};
                return [&node, from, to = target(from)](float t) {
                    const Point now = lerp(from, to, t);
                    node.setScale(now.x, now.y);
                };
            }};
}

Tween rotate(Seconds duration, auto target) {
    return {duration, [=](Node& node) {
                return [&node, from = node.rotation(), to = target(node.rotation())](float t) {
                    node.setRotation(std::lerp(from, to, t));
                };
            }};
}

Tween fade(Seconds duration, std::optional<float> from, float to) {
    return {duration, [=](Node& node) {
                return [&node, start = from.value_or(node.opacity()), to](float t) {
                    node.setOpacity(std::lerp(start, to, t));
                };
            }};
}

Tween eased(Tween tween, auto curve) {
    return {tween.duration, [begin = std::move(tween.begin), curve](Node& node) {
                // A curve may miss the end slightly, as the elastic one does, so the last call
                // passes exactly 1.
                return [apply = begin(node), curve](float t) { apply(t >= 1 ? 1 : curve(t)); };
            }};
}

float backIn(float t) {
    constexpr float overshoot = 1.70158F;
    // Dips below 0 first, to about -0.088 at t 0.5, so the tween pulls back before it sets off.
    return t * t * ((overshoot + 1) * t - overshoot);
}

}  // namespace

Tween::operator Action() const { return Action(std::make_unique<TweenStep>(*this)); }

Tween moveTo(Seconds duration, Point place) {
    return {duration, [=](Node& node) {
                return [&node, from = node.position(), place](float t) { node.setPosition(lerp(from, place, t)); };
            }};
}

Tween moveBy(Seconds duration, Point offset) {
    return follow(duration, [=](float t) { return offset * t; });
}

Tween jumpBy(Seconds duration, Point offset, float height, int jumps) {
    return follow(duration, [=](float t) {
        const float phase = std::fmod(t * static_cast<float>(jumps), 1.F);
        // Each jump is a parabola that reaches `height` at phase 0.5. At t 1 the phase is 0 again,
        // so the node lands on `offset`.
        return offset * t + Point{0, 4 * height * phase * (1 - phase)};
    });
}

Tween scaleTo(Seconds duration, float scale) { return scaleTo(duration, scale, scale); }

Tween scaleTo(Seconds duration, float scaleX, float scaleY) {
    return scale(duration, [=](Point) { return Point{scaleX, scaleY}; });
}

Tween scaleBy(Seconds duration, float factor) {
    return scale(duration, [=](Point from) { return from * factor; });
}

Tween rotateTo(Seconds duration, float degrees) {
    // Picks the equal angle nearest to the start: from 350, a target of 10 becomes 370, a turn of
    // 20 rather than 340.
    return rotate(duration, [=](float from) { return degrees - 360 * std::round((degrees - from) / 360); });
}

Tween rotateBy(Seconds duration, float degrees) {
    return rotate(duration, [=](float from) { return from + degrees; });
}

Tween fadeTo(Seconds duration, float opacity) { return fade(duration, std::nullopt, opacity); }
// Starts from 0 whatever the opacity was, unlike fadeTo().
Tween fadeIn(Seconds duration) { return fade(duration, 0, 255); }
Tween fadeOut(Seconds duration) { return fade(duration, 255, 0); }

Tween delay(Seconds duration) {
    return {duration, [](Node&) { return [](float) {}; }};
}

Tween easeBackIn(Tween tween) { return eased(std::move(tween), backIn); }

Tween easeBackOut(Tween tween) {
    // The mirrored curve overshoots the target near the end and then comes back.
    return eased(std::move(tween), [](float t) { return 1 - backIn(1 - t); });
}

Tween easeElasticInOut(Tween tween, float period) {
    return eased(std::move(tween), [=](float t) {
        const float fromMiddle = 2 * t - 1;
        // The swing is 0.5 in the middle, where both halves meet, and its reach shrinks about a
        // thousandfold towards either end.
        const float swing = std::exp2(-10 * std::abs(fromMiddle)) * std::cos(radians(360) * fromMiddle / period) / 2;
        return fromMiddle < 0 ? swing : 1 - swing;
    });
}

}  // namespace zorvanta
