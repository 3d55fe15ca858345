#pragma once

#include "tools/toolbox/TargetHits.hpp"
#include "tools/toolbox/ToolHandling.hpp"

namespace zorvanta {

class MenuLayer;

struct EyeLiquidParams {
    Weak<ToolLayer> tool;
    ToolHandling handling;
    OneByOneLayersSpec dropData;
    /// Holds the eyes, and must get touches for the dropper to be tapped.
    Weak<Layer> parentLayer;
    float moreTouchSpace = defaultTouchSpace;
    Callback doneCallBack;
};

struct SyringeParams {
    Weak<ToolLayer> tool;
    ToolHandling handling;
    OneByOneLayersSpec dropData;
    Weak<Layer> parentLayer;
    Callback doneCallBack;
};

struct HotWaterBottleParams {
    Weak<ToolLayer> tool;
    ToolHandling handling;
    /// Fades away. It needs a sibling with the tag `spaTags::eyeball`.
    Weak<SpriteLayer> hitLayer;
    float moreTouchSpace = defaultTouchSpace;
    Callback doneCallBack;
};

struct PerfumeParams {
    Weak<ToolLayer> tool;
    Weak<Node> modelLayer;
    Weak<MenuLayer> menuLayer;
    /// A child of the model that shows the way, if there is one.
    Weak<Node> fingerLayer;
    ToolPicture beganImg;
    ToolPicture endedImg;     ///< after the drink
    ToolPicture finishImg;    ///< at rest, once the drink is mixed
    ToolPicture unfinishImg;  ///< at rest, until then
    Callback clickCallBack;
    Callback doneCallBack;
};

}  // namespace zorvanta
