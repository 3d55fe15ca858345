#pragma once

#include <vector>

#include "engine/ParticleSystem.hpp"
#include "engine/ProgressBar.hpp"
#include "layers/ToolLayer.hpp"

namespace zorvanta {

/// The blender's jug, with its lid and all that is in it. Each step calls `done` when it has played.
class Jug : public ToolLayer {
public:
    static constexpr std::size_t capacity = 3;
    static constexpr const char* lidImage = "minigames/mixliquid/top.png";
    static constexpr float lyingLidAngle = 60;

    /// Its place on the blender is the one with this lower-left corner.
    explicit Jug(Point corner);

    /// Takes the bottle with that number.
    void add(int bottle);
    bool isFull() const { return bottles_.size() == capacity; }
    /// The mix of a full jug. The last bottle weighs as much as the first two together.
    Color mixedColor() const;

    void closeLid(Callback done);
    void blend(Callback done);
    /// Ends with the lid hidden where it lay at first.
    void openLid(Callback done);
    /// Leaves the finger, and pours until `stopPouring`.
    void startPouring();
    void stopPouring();
    bool hasBegunPouring() const { return !moveOnTouch; }

private:
    Action goHome() const;

    Point originPos_;
    std::vector<int> bottles_;
    Node& contents_;
    ProgressBar& liquid_;
    Sprite& lid_;
    Sprite& lyingLid_;
    ParticleSystem& spill_;
    ParticleSystem& sparkle_;
};

}  // namespace zorvanta
