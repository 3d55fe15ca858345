#pragma once

#include <string>
#include <utility>

#include "platform/Audio.hpp"

namespace zorvanta {

/// A looped effect that plays at most once at a time, and does not outlive its owner.
class LoopSound {
public:
    explicit LoopSound(std::string path) : path_(std::move(path)) {}
    ~LoopSound() { stop(); }
    LoopSound(const LoopSound&) = delete;
    LoopSound& operator=(const LoopSound&) = delete;

    /// Does nothing if it has been started and not stopped.
    void start() {
        if (handle_ == SoundHandle::none) handle_ = audio().loopEffect(path_);
    }
    void stop() { audio().stopEffect(std::exchange(handle_, SoundHandle::none)); }

private:
    std::string path_;
    SoundHandle handle_ = SoundHandle::none;
};

}  // namespace zorvanta
