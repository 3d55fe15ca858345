#pragma once

#include <string>
#include <utility>

#include "layers/ToolLayer.hpp"

namespace zorvanta {

/// A picture for a tool to show: a path, a sprite, or none.
class ToolPicture {
public:
    ToolPicture() = default;
    ToolPicture(const char* path) : path_(path) {}
    ToolPicture(std::string path) : path_(std::move(path)) {}
    ToolPicture(Ptr<Sprite> sprite) : sprite_(std::move(sprite)) {}

    explicit operator bool() const { return sprite_ || !path_.empty(); }
    /// Makes it the tool's normal picture. Without a picture the tool stays as it is.
    void showOn(ToolLayer& tool) const;

private:
    std::string path_;
    Ptr<Sprite> sprite_;
};

/// What a tool shows, and whom it tells, when it is picked up and when it is let go.
struct ToolHandling {
    ToolPicture beganImg;
    ToolPicture endedImg;
    Callback beganCallBack;
    Callback endedCallBack;

    /// Raises an error unless both pictures are given.
    void requirePictures() const;
};

enum class HandlingOrder { pictureFirst, callbackFirst };

/// Appends the usual pick-up and release actions.
void wireHandling(ToolLayer& tool, const ToolHandling& handling, HandlingOrder order = HandlingOrder::pictureFirst);

/// Makes the tool show two pictures in turn, each for `frameTime`, until the action is stopped.
ActionHandle startWorkCycle(ToolLayer& tool, const ToolPicture& first, const ToolPicture& second, Seconds frameTime);

/// Plays an effect once, if there is one.
void playIfGiven(const std::string& effect);

/// Something that the patient says only once, until it is armed again.
class PatientRemark {
public:
    explicit PatientRemark(std::string sound) : sound_(std::move(sound)) {}

    void say() {
        if (!std::exchange(hadPlayEffect_, true)) playIfGiven(sound_);
    }
    void rearm() { hadPlayEffect_ = false; }

private:
    std::string sound_;
    bool hadPlayEffect_ = false;
};

}  // namespace zorvanta
