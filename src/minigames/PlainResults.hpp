#pragma once

#include "layers/Layer.hpp"

/// Plainer endings for a minigame than those of ui/ResultPopups.hpp. Any callback may be empty.
namespace zorvanta::plain {

void gameOver(Layer& parent, const Callback& yes, const Callback& no);
/// Celebrates and shows its card at once.
void gamePass(Layer& parent, const Callback& ok);

}  // namespace zorvanta::plain
