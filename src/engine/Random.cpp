/*
 * Draws numbers from one seeded Mersenne Twister, so an added or dropped draw shifts the results
 * of those after it.
 */
#include "engine/Random.hpp"

#include <random>

namespace zorvanta {

struct Random::Generator : std::mt19937 {
    using std::mt19937::mt19937;
};

Random::Random(std::uint32_t seed) : generator_(std::make_unique<Generator>(seed)) {}
Random::~Random() = default;

// `low` must not exceed `high`.
int Random::between(int low, int high) { return std::uniform_int_distribution(low, high)(*generator_); }
float Random::spread(float reach) { return reach * std::uniform_real_distribution(-1.F, 1.F)(*generator_); }

}  // namespace zorvanta
