#pragma once

namespace zorvanta {

/// The number of rounds along the road.
inline constexpr int roundNumber = 7;

/// How far the child has come, as the user defaults hold it.
struct RoundProgress {
    int currRound = 1;  ///< the furthest round reached
    int lastRound = 1;  ///< the station last set out for
    int passRound = 0;  ///< the highest station that was lit when the map was last left

    /// Stored values are brought into their ranges.
    static RoundProgress read();
    /// These two do not flush.
    static void storeLastRound(int round);
    static void storePassRound(int round);
    static void reset();
};

/// Opens the way to the round after this one. Progress is never lowered.
void finishRound(int round);

}  // namespace zorvanta
