#pragma once

#include <string>

#include "layers/ToolLayer.hpp"

namespace zorvanta {

/// Lets each of the five tools say its line, "%d" being its slot, when it is first picked up.
void addToolVoices(const ToolBench& bench, const std::string& format);

/// A round's words of praise, which would wear thin if every choice earned them.
struct Praise {
    int round = 0;
    int every = 1;

    /// Speaks on the first call of a game, and then on each `every`-th, across visits.
    void playPraise() const;
};

}  // namespace zorvanta
