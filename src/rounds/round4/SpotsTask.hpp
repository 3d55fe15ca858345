#pragma once

#include <vector>

#include "rounds/care/ToolContext.hpp"

namespace zorvanta {

struct SpotsData {
    struct Tags {
        int spot = 0;
        int ring = 0;
    };

    int slot = 0;
    int row = 0;
    /// Where boxes overlap, the earlier spot is rubbed.
    std::vector<Tags> spots;
};

/// Fades each spot by the distance rubbed on it, while a ring points out those that are left.
class SpotsTask {
public:
    SpotsTask(const ToolContext& round, const SpotsData& data);

private:
    struct Spot {
        Node* picture;
        Node* ring;
        float rubbed = 0;

        bool isLeft() const { return picture->isVisible(); }
    };

    void onBegan();
    void onMoved();
    void rub(Spot& spot, float length);
    void clear(const Spot& spot);

    ToolContext round_;
    ToolLayer& tool_;
    int row_;
    ParticleSystem& sparkles_;
    std::vector<Spot> spots_;
    const Spot* previousSpot_ = nullptr;
    Point previousPoint_;
};

}  // namespace zorvanta
