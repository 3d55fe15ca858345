#pragma once

#include <string>
#include <vector>

#include "tools/toolbox/SpaParts.hpp"
#include "tools/toolbox/TargetHits.hpp"
#include "tools/toolbox/ToolHandling.hpp"

namespace zorvanta {

struct HitLayerParams {
    Weak<ToolLayer> tool;
    ToolHandling handling;
    Weak<Node> hitLayer;
    float moreTouchSpace = defaultTouchSpace;
    Callback doneCallBack;
};

struct BranchParams {
    Weak<ToolLayer> tool;
    ToolHandling handling;  ///< needs both pictures
    OneByOneLayersSpec dropData;
    Weak<Node> parentLayer;
    float moreTouchSpace = defaultTouchSpace;
    /// Where the targets land, in their parent's space.
    float moveToY = 0;
    /// A reset parks it out of sight, if there is one.
    Weak<Node> broomLayer;
    std::string beganEffect;
    std::string doneEffect;
    Callback doneCallBack;
    Callback resetCallBack;
};

struct KillWormsParams {
    Weak<ToolLayer> tool;
    ToolHandling handling;  ///< needs both pictures
    OneByOneLayersSpec dropData;
    Weak<Node> parentLayer;
    std::string beganEffect;
    std::string doneEffect;
    Callback doneCallBack;
};

struct HandNailParams {
    Weak<ToolLayer> tool;  ///< the third of its bench
    /// Its child with the tag 1 bounds the sound.
    Weak<Node> handLayer;
    /// The five nails to cut. A hidden one counts as cut.
    std::vector<int> handTags;
    /// The nails that the second hand shows.
    std::vector<NailData> handData{spaHandData.begin(), spaHandData.end()};
    ToolPicture normalImg;
    ToolPicture cutImg;
    ToolPicture endedImg;
    Callback beganCallBack;  ///< while there are nails to cut
    Callback endCallBack;    ///< at a release after the last nail
    Callback doneCallBack;
};

}  // namespace zorvanta
