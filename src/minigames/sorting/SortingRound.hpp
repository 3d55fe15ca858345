#pragma once

#include "engine/Label.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/Scheduler.hpp"
#include "minigames/sorting/SortingLevelConfig.hpp"

namespace zorvanta {

/// The root layer of a round in which things are swiped towards their boxes. Whether enough of them were sorted is
/// judged only when the time is up.
class SortingRound : public Layer {
public:
    explicit SortingRound(SortingLevelConfig config);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addTopBar();

    void setupLevel();
    void startLevel();
    void runTimeBar();
    void tick();
    void judgeSwipe(Side side);
    void updateLabel();

    void passLevel();
    void failLevel();
    void backToMap();

    const SortingLevel& level() const { return config_.levels.at(levelNumber_ - 1); }

    SortingLevelConfig config_;
    SortingTable& table_;
    StoryBoard& storyBoard_;
    Weak<ProgressBar> timeBar_;
    Weak<Label> countLabel_;
    /// Set exactly while the round runs: swipes and the map button do nothing at any other time.
    Scheduler::Entry clock_;
    int levelNumber_ = 1;
    int remaining_ = 0;
    int count_ = 0;
};

}  // namespace zorvanta
