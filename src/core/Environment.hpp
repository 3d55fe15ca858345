#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MoreGamesData.hpp"
#include "engine/Node.hpp"
#include "platform/Desktop.hpp"
#include "platform/Device.hpp"
#include "platform/Service.hpp"

namespace zorvanta {

class VideoLockManager;

/// The device class, the canvas, and the few values that all screens of one game share.
class Environment : public Service<Environment> {
public:
    static constexpr float defaultMusicVolume = 0.4F;
    static constexpr float defaultEffectsVolume = 1.0F;

    /// Also starts the first fetch of the other games.
    explicit Environment(const Device& device);

    /// Sets the canvas: the band of the design height, centred in the visible area, in which every layout is placed.
    void setDesignResolutionSize(Size design);
    void soundMute(bool mute);
    bool isSoundMute() const { return isSoundMute_; }
    /// Runs the pending reward if the video was watched.
    void videoHandler(bool watched) const {
        if (watched) notify(recallFunction);
    }

    const Size frameSize;
    const Size visibleSize;
    const Point visibleOrigin;
    const Point visibleCenter;
    const bool isOrientationLandscape;
    const bool isAndroid;
    const bool isDesktopPlayer;
    const bool isIPAD;
    const bool isIPHONE;
    const bool isIPHONE5;

    Size designResolutionSize;
    Point canvasOrigin;
    Size canvasSize;
    Point canvasCenter;
    float canvasScaleFactor = 1;  ///< points to a pixel of the frame

    std::string studio;  ///< the studio's code in picture paths
    std::string appStoreID;
    std::optional<int> characterId;
    bool isBackground = false;
    MoreGamesData moreGamesData;

    /// The press sound that buttons made from now on play when they have none of their own.
    std::string defaultTouchSound;
    /// An advert may have swallowed a release: the next touch that begins first ends the stale one.
    bool isGlobalTouchIntercepted = false;
    /// How often each care round has asked for praise, by round.
    std::map<int, int> praiseCounters;

    /// The reward for the video last asked for. It outlives scenes, so it must hold nodes weakly.
    Callback recallFunction;
    /// The popup that waits for a video after a failure is still waiting.
    bool fromShowFail = false;
    std::map<std::string, std::shared_ptr<VideoLockManager>> videoLockManagers;
    /// The day that unlocks are stamped with: noted at the start, and whenever a lock store is read.
    Date lockDate = desktop().today();

private:
    bool isSoundMute_ = false;
};

inline Environment& env() { return Environment::current(); }

/// A value for each of the three screens; Android takes the middle one. Numbers are lengths or scales unless a
/// type is named, as in `iOSValue<int>(4, 5, 6)` or `iOSValue<Point>({0, 1}, {0, 2}, {0, 3})`.
template <class T = float>
T iOSValue(std::type_identity_t<T> iphone4, std::type_identity_t<T> iphone5, std::type_identity_t<T> ipad) {
    if (env().isIPAD) return ipad;
    return env().isIPHONE5 || env().isAndroid ? iphone5 : iphone4;
}

inline std::string iOSValue(const char* iphone4, const char* iphone5, const char* ipad) {
    return iOSValue<std::string>(iphone4, iphone5, ipad);
}

/// A value for phones, and one for the tablet.
template <class T = float>
T iOSValue2(std::type_identity_t<T> iphone, std::type_identity_t<T> ipad) {
    return env().isIPAD ? ipad : iphone;
}

inline std::string iOSValue2(const char* iphone, const char* ipad) { return iOSValue2<std::string>(iphone, ipad); }

/// The value for the chosen character; the first while none is chosen.
template <class T>
T characterValue(T c1, T c2, T c3, T c4) {
    switch (env().characterId.value_or(1)) {
        case 2: return c2;
        case 3: return c3;
        case 4: return c4;
        default: return c1;
    }
}

/// The content's rectangle centred on the node's position, in its parent's space.
inline Rect nodeRect(const Node& node) { return Rect::around(node.position(), node.contentSize()); }
/// From where the content's lower-left corner is in the world to where its upper-right one is.
Rect nodeWorldRect(const Node& node);

/// Draws the node, centred and unscaled, into a JPEG of the writable folder. Answers its full path if that worked.
std::optional<std::string> saveImageFile(Node& node, const std::string& fileName);

struct Resources {
    std::vector<std::string> images;
    std::vector<std::string> sounds;
    std::vector<std::string> musics;
};

/// Preloads, and logs how many and how long it took.
void loadResources(const Resources& resources);

}  // namespace zorvanta
