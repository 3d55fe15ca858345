#pragma once

#include "layers/Layer.hpp"

namespace zorvanta {

/// After a rewarded video has failed to show, waits 5 s behind a popup for one to load, and then gives up.
/// Nothing happens while the running scene has no top layer.
class VideoWait {
public:
    void onShowFailed();
    void onLoaded();

private:
    void begin(Layer& layer);
    void giveUp();
    void closePopup() { notify(std::exchange(autoADLoadingCloseHandle_, {})); }

    Callback autoADLoadingCloseHandle_;
    int failCounter_ = 0;
};

}  // namespace zorvanta
