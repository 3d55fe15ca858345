#pragma once

#include <optional>
#include <string>
#include <vector>

#include "layers/ButtonLayer.hpp"

namespace zorvanta {

/// A way of walking, whose frames are the pictures `imageFormat` numbered from `start` to `end`.
struct WalkType {
    std::string typeName;
    std::string imageFormat;
    int start = 1;
    int end = 1;

    int frameNum() const { return end - start + 1; }
    /// The figure's state for a frame, counted from 1.
    std::string state(int frame) const { return typeName + "_" + std::to_string(frame); }
};

struct PlayerArgs {
    std::string normalImage;
    float speed = 0;  ///< points a second
    std::vector<WalkType> types;
    std::vector<std::string> stayImages;
};

/// A figure whose states are the frames of its walks and the poses in which it stays.
class Player : public ButtonLayer {
public:
    explicit Player(const PlayerArgs& args);

    const float speed;

    /// Counts from 1; there is nothing outside the list.
    std::optional<WalkType> getTypeNameAndFrameNumByIndex(int index) const;
    /// Shows the frames of a walk in turn, each for `dt`, in place of the walk before.
    void playForeverAction(const WalkType& type, Seconds dt);
    /// Stops, and takes that stay pose, counted from 1.
    void stay(int pose);
    /// Stops, and shows the normal picture.
    void rest();

private:
    void setAllTypes(const PlayerArgs& args);

    std::vector<WalkType> types_;
    ActionHandle foreverAction_;
};

}  // namespace zorvanta
