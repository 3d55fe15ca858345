#pragma once

#include <cstdint>
#include <memory>

namespace zorvanta {

/// The game's one source of chance: the same seed gives the same game.
class Random {
public:
    explicit Random(std::uint32_t seed);
    ~Random();

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high);
    /// A number from `-reach` to `reach`.
    float spread(float reach);
    /// One element of a list that is not empty.
    const auto& pick(const auto& list) { return list[between(0, static_cast<int>(list.size()) - 1)]; }

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

}  // namespace zorvanta
