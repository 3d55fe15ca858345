#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Texture.hpp"

namespace zorvanta {

class Random;

/// What a particle file says. Its keys are these fields' names; assets/README.md explains them.
struct ParticleDefinition {
    /// A value that differs from particle to particle: in the file a number, or an array of middle and reach.
    struct Varied {
        float middle = 0;
        float reach = 0;

        float draw(Random& random) const;
    };

    /// A missing or damaged file gives a definition that emits nothing.
    static ParticleDefinition load(const std::string& path);

    std::vector<std::shared_ptr<Texture>> pictures;
    std::vector<Color> colors;
    float rate = 0;
    float duration = 0;
    Varied life;
    Varied x;
    Varied y;
    Varied angle;
    Varied speed;
    Varied size;
    Varied turn;
    Varied spin;
    float growth = 1;
    float gravity = 0;
    float drag = 0;
    bool additive = false;
};

}  // namespace zorvanta
