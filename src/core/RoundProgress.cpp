/*
 * Keeps the progress under three keys of the user defaults, clamped when read as a whole, and
 * raised by `finishRound`.
 */
#include "core/RoundProgress.hpp"

#include <algorithm>

#include "platform/UserDefaults.hpp"

namespace zorvanta {
namespace {

constexpr const char* currRoundKey = "CURR_ROUND";
constexpr const char* lastRoundKey = "LAST_ROUND";
constexpr const char* passRoundKey = "PASS_ROUND";

// With a lowest value of 1, a stored 0 is read as 1 and a stored 12 as 7.
int stored(const char* key, int lowest) { return std::clamp(userDefaults().getInteger(key), lowest, roundNumber); }

}  // namespace

RoundProgress RoundProgress::read() {
    return {.currRound = stored(currRoundKey, 1),
            .lastRound = stored(lastRoundKey, 1),
            .passRound = stored(passRoundKey, 0)};
}

void RoundProgress::storeLastRound(int round) { userDefaults().set(lastRoundKey, round); }
void RoundProgress::storePassRound(int round) { userDefaults().set(passRoundKey, round); }

void RoundProgress::reset() {
    for (const char* key : {passRoundKey, currRoundKey, lastRoundKey}) userDefaults().set(key, 1);
    userDefaults().flush();
}

void finishRound(int round) {
    // Finishing round 7 aims at 7 again. Replaying round 3 with round 5 reached aims at 4 and
    // changes nothing.
    const int target = std::min(round + 1, roundNumber);
    if (userDefaults().getInteger(currRoundKey) < target) userDefaults().set(currRoundKey, target);
    userDefaults().flush();
}

}  // namespace zorvanta
