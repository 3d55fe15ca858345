#pragma once

#include <string>

#include "layers/SpriteLayer.hpp"
#include "platform/Audio.hpp"

namespace zorvanta {

struct StoryData {
    std::string storyImage;
    std::string storyEffect;
    float storyScale = 1;
    std::string closeImage = "menu/13.png";
    Point storyClosePos{0, 740};
    /// The banner comes back when the card leaves.
    bool hasBanner = false;
    /// Runs when the card has gone, for a scene that passes it on to its board.
    Callback hideCallBack;
};

/// The card that opens a round, at the size that suits the screen.
StoryData roundStory(const std::string& image, const std::string& narration);

/// The story card: it slides in with its narration, takes every touch, and leaves by its button or after 7 s.
class StoryBoard : public SpriteLayer {
public:
    /// Hidden until `show`.
    explicit StoryBoard(const StoryData& data);

    /// Runs 1 s after the card has begun to leave.
    Callback hideCallBack;

    void show();
    /// Only the first call acts.
    void hide();

private:
    float slideDistance() const;
    void close();

    SpriteLayer& card_;
    std::string storyEffect_;
    SoundHandle narration_ = SoundHandle::none;
    bool hasBanner_;
    bool hadHide_ = false;
};

}  // namespace zorvanta
