#pragma once

#include "native/Overlay.hpp"

namespace zorvanta {

/// One of the game's own pictures, shown as a full-screen advert.
class HouseAdvert : public Cover {
public:
    struct Kind {
        const char* picture;
        Seconds duration;
        bool isSkippable;  ///< by a tap or the back key
    };
    static constexpr Kind card{.picture = "host/advert.png", .duration = 1.5, .isSkippable = true};
    static constexpr Kind video{.picture = "host/video.png", .duration = 3, .isSkippable = false};

    /// With `hasOwnScreen`, it stands where a phone shows an advert's own screen.
    HouseAdvert(Kind kind, bool hasOwnScreen, Callback shown, Callback gone);

    void onShown() override { shown_(); }
    void onTouch(TouchPhase phase, Point point) override;
    void onBackKey() override { skip(); }
    void onTime(Seconds time) override;
    void onGone() override { gone_(); }
    bool hasOwnScreen() const override { return hasOwnScreen_; }

private:
    void skip();

    Kind kind_;
    bool hasOwnScreen_;
    Callback shown_;
    Callback gone_;
    Seconds age_ = 0;
    bool isPressed_ = false;
};

}  // namespace zorvanta
