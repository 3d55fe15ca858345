#pragma once

#include <array>
#include <string>

#include "engine/Director.hpp"
#include "layers/Counter.hpp"

namespace zorvanta {

struct StartCounterData {
    std::array<std::string, 4> numbersImage{"minigames/number/3.png", "minigames/number/2.png",
                                            "minigames/number/1.png", "minigames/number/go.png"};
    std::array<std::string, 4> numbersSound{"sfx/minigames/3.mp3", "sfx/minigames/2.mp3", "sfx/minigames/1.mp3",
                                            "sfx/minigames/go.mp3"};
};

/// A counter of four seconds that shows and says "3, 2, 1, go".
class StartCounter : public Counter {
public:
    explicit StartCounter(StartCounterData data = {});

private:
    void showNumber(int index);

    StartCounterData data_;
};

/// A scene for developers that plays the countdown twice.
Ptr<PlainScene> createCounterTestScene();

}  // namespace zorvanta
