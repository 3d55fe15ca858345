/*
 * Emits particles, then moves, ages and draws them. Each update() lets emit() add what has fallen
 * due before it moves the particles and drops the expired ones; draw() works out size, turn and
 * fade from a particle's age. The node asks for updates while it emits or has particles left, and
 * resetSystem() turns them on again.
 */
#include "engine/ParticleSystem.hpp"

#include "engine/Stage.hpp"

namespace zorvanta {
namespace {

Point heading(float degrees) { return {std::cos(radians(degrees)), std::sin(radians(degrees))}; }

/// A particle fades over the last two fifths of its life.
std::uint8_t alphaAt(float progress) { return static_cast<std::uint8_t>(255 * std::min(1.F, 2.5F * (1 - progress))); }

}  // namespace

ParticleSystem::ParticleSystem(ParticleDefinition definition) : definition_(std::move(definition)) { resetSystem(); }

void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = 0;
    due_ = 0;
    isActive_ = true;
    setUpdating(true);
}

void ParticleSystem::update(Seconds time) {
    const auto step = static_cast<float>(time);
    if (isActive_) emit(step);
    // Exponential slowing doesn't depend on step length: two half steps slow a particle as much as
    // one whole step.
    const float slowing = std::exp(-definition_.drag * step);
    for (Particle& particle : particles_) {
        particle.age += step;
        particle.velocity = particle.velocity * slowing - Point{0, definition_.gravity * step};
        particle.offset += particle.velocity * step;
    }
    // A life of zero or less ends here in the step of its birth, so draw() never divides by it.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    setUpdating(isActive_ || !particles_.empty());
}

void ParticleSystem::emit(float time) {
    constexpr std::size_t mostParticles = 2000;
    const bool isEndless = definition_.duration < 0;
    // The last step counts only the time left: with duration 1, elapsed 0.9 and a step of 0.25,
    // births fall due for 0.1.
    due_ += definition_.rate * (isEndless ? time : std::min(time, definition_.duration - elapsed_));
    const Point birthplace = toWorldSpace({});
    // The fraction carries over: 1.5 due gives one birth and leaves 0.5. Births beyond the limit
    // are dropped, not saved up.
    for (; due_ >= 1; --due_) {
        if (particles_.size() < mostParticles) particles_.push_back(bear(birthplace));
    }
    elapsed_ += time;
    isActive_ = isEndless || elapsed_ < definition_.duration;
}

// The draws run in the order written, so changing that order changes what a given seed produces.
// The picture pointer stays valid because definition_ owns the textures.
ParticleSystem::Particle ParticleSystem::bear(Point birthplace) const {
    Random& random = chance();
    const Point direction = heading(definition_.angle.draw(random));
    return {.picture = random.pick(definition_.pictures).get(),
            .color = random.pick(definition_.colors),
            .birthplace = birthplace,
            .offset = {definition_.x.draw(random), definition_.y.draw(random)},
            .velocity = direction * definition_.speed.draw(random),
            .life = definition_.life.draw(random),
            .size = definition_.size.draw(random),
            .turn = definition_.turn.draw(random),
            .spin = definition_.spin.draw(random)};
}

void ParticleSystem::draw(const View& view, Frame& frame) const {
    // Carries world points into the view, so particles keep their birthplace when the emitter
    // moves. With the emitter at world x 30 and shown at 50, drift is 20, and a particle born at
    // 10 appears at 30.
    const Point drift = view.toScreen.origin - toWorldSpace({});
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        const float size = particle.size * (1 + (definition_.growth - 1) * progress);
        const Point across = heading(-particle.turn - particle.spin * particle.age) * size;
        const View own{
            .toScreen = {view.toScreen.turn(across), view.toScreen.turn({-across.y, across.x}),
                         particle.birthplace + drift + view.toScreen.turn(particle.offset)},
            .tint = view.tint * Rgba{particle.color.r, particle.color.g, particle.color.b, alphaAt(progress)},
            .clip = view.clip};
        frame.push_back(own.quad({-0.5F, -0.5F, 1, 1}, particle.picture, Rect::at({}, particle.picture->size())));
        // Has to follow quad(), which multiplies the colour by alpha; a zero alpha before that
        // would turn it black.
        if (definition_.additive) frame.back().tint.a = 0;
    }
}

}  // namespace zorvanta
