#pragma once

#include "engine/ProgressBar.hpp"
#include "layers/Sounds.hpp"
#include "native/EnhancedRenderTexture.hpp"
#include "playtest/rounds/PlayCare.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {

/// A test that plays a care round.
class CareTest : public GameTest {
protected:
    /// Starts the round, and closes its story card.
    void enterRound(int round, Device device = devices::android) {
        startInRound(round, {.device = device});
        beginCareRound(*this);
        forgetSounds();
    }

    /// The topmost visible node that shows that picture.
    template <class T = Node>
    static const T& shown(const std::string& path) {
        const T* found = nullptr;
        director().runningScene()->visit({}, [&](const Node& node, const View&) {
            if (node.picturePath() == path) found = dynamic_cast<const T*>(&node);
        });
        if (found == nullptr) throw std::runtime_error("nothing shows " + path);
        return *found;
    }

    static float barPercentage() { return shown<ProgressBar>("menu/p1.png").percentage(); }
    /// The sounds that were heard last, as many as asked for.
    std::vector<std::string> lastSounds(std::ptrdiff_t count) {
        return {sounds().end() - std::min(count, std::ssize(sounds())), sounds().end()};
    }
    /// The rows ticked since the sounds were last forgotten.
    int ticks() { return timesHeard(sounds::check); }
    int praises() {
        return static_cast<int>(
            std::ranges::count_if(sounds(), [](const std::string& path) { return path.starts_with("sfx/lv7/"); }));
    }
};

}  // namespace zorvanta
