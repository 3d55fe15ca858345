#pragma once

#include <string>
#include <vector>

#include "engine/Actions.hpp"
#include "engine/Sprite.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {

inline constexpr Rgba red{255, 0, 0, 255};
inline constexpr Rgba green{0, 255, 0, 255};
inline constexpr Rgba black{0, 0, 0, 255};
inline constexpr Rgba white{255, 255, 255, 255};

/// A blank stage, and a diary of what has happened on it.
class EngineTest : public GameTest {
protected:
    EngineTest() { start(); }

    Callback note(std::string entry) {
        return [this, entry = std::move(entry)] { diary.push_back(entry); };
    }
    /// The entries since the last call.
    std::vector<std::string> happened() { return std::exchange(diary, {}); }

    std::vector<std::string> diary;
};

}  // namespace zorvanta
