#pragma once

#include <map>
#include <string>

#include "layers/SpriteLayer.hpp"

namespace zorvanta {

struct ButtonAttributes {
    /// Without one, the button plays the default that was in force when it was made.
    std::string touchSound;
    /// Touches are refused for this long after each release.
    Seconds minClickInterval = 0;
    bool dimOnPress = true;
    /// A press bounces the button, and the click comes at the end of the bounce.
    bool enableOnTouchAnimation = true;
    /// A press shows the state "selected", the release "normal".
    bool enableAutoState = false;
    bool doClickHandlerOnTouchEnded = false;
    Callback clickHandler;
};

/// A picture with named states that sounds, dims, bounces and clicks. A state is only a picture.
class ButtonLayer : public SpriteLayer, public ButtonAttributes {
public:
    using Attributes = ButtonAttributes;

    /// An empty path gives that state no picture.
    explicit ButtonLayer(const std::string& normal = {}, const std::string& selected = {},
                         const std::string& disabled = {});

    std::string defaultTouchSound;

    Sprite& setStateSprite(Ptr<Sprite> sprite, const std::string& state);
    Sprite& setStateSprite(const std::string& image, const std::string& state);
    Sprite* stateSprite(const std::string& state) const;
    /// Shows that state's picture alone and takes its size. A state without a picture changes nothing.
    void setState(const std::string& state);

    bool onTouchBegan(Point point) override;
    void onTouchEnded(Point point) override;

protected:
    /// The bounce. An override takes over calling `clickOnPress`.
    virtual void onTouchAnimation();
    void clickOnPress();

private:
    std::map<std::string, Weak<Sprite>> otherStates_;
    ActionHandle bounce_;
};

/// Sets the default press sound while a group of buttons is built, and leaves none set afterwards.
class TouchSoundScope {
public:
    explicit TouchSoundScope(const std::string& sound);
    ~TouchSoundScope();
    TouchSoundScope(const TouchSoundScope&) = delete;
    TouchSoundScope& operator=(const TouchSoundScope&) = delete;
};

}  // namespace zorvanta
