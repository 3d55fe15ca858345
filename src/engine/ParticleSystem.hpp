#pragma once

#include <string>
#include <vector>

#include "engine/Node.hpp"
#include "engine/ParticleDefinition.hpp"

namespace zorvanta {

/// An emitter, running from the start. Particles stay where they were emitted when it moves on.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& path) : ParticleSystem(ParticleDefinition::load(path)) {}
    explicit ParticleSystem(ParticleDefinition definition);

    /// Starts afresh, without the particles in flight.
    void resetSystem();
    /// Emits no more; the particles in flight live out their lives.
    void stopSystem() { isActive_ = false; }
    bool isActive() const { return isActive_; }
    std::size_t particleCount() const { return particles_.size(); }

protected:
    void update(Seconds time) override;
    void draw(const View& view, Frame& frame) const override;

private:
    struct Particle {
        Texture* picture;
        Color color;
        Point birthplace;  ///< the emitter's, in the world
        Point offset;
        Point velocity;
        float life;
        float size;
        float turn;
        float spin;
        float age = 0;
    };

    void emit(float time);
    Particle bear(Point birthplace) const;

    ParticleDefinition definition_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float due_ = 0;
    bool isActive_ = false;
};

}  // namespace zorvanta
