#pragma once

#include <string>
#include <vector>

#include "layers/CheckList.hpp"
#include "tools/DropThings.hpp"
#include "tools/Scratching.hpp"
#include "tools/toolbox/ToolHandling.hpp"

namespace zorvanta {

/// Which tool does a job, and which row of the check list it ticks. All count from 1.
struct ToolAssignment {
    int benchIndex = 1;
    int toolIndex = 1;
    Weak<CheckList> checkListLayer;
    int checkListIndex = 1;
};

/// How a tool paints foam over a part of the model.
struct Lathering {
    ToolPicture normalSprite;
    ToolPicture brushingSprite;
    ScratchBrush brushSolidSprite;
    /// The part is covered when no more than this fraction of the foam is transparent.
    float brushStopTransparent = 0.1F;
};

struct BrushToothParams {
    struct CupPictures {
        std::string onTray;
        std::string lifted;
        std::string half;
        std::string empty;
    };

    ToolAssignment job;
    Lathering lathering;
    int scratchYellowTeethTag = 0;
    int scratchTeethMaskTag = 0;
    float modelScale = 1;
    Point modelOffset;  ///< from the canvas centre, while zoomed
    std::string loopSoundWhenBrushing = "sfx/tool/tooth.mp3";
    CupPictures cupToolSprites;
    Point toolPointLocalOfTheCup;
    /// The mouth, in the foam layer's unzoomed space.
    Rect drinkArea;
    std::string waterSprite;
    Point waterPositionOffset;  ///< from the canvas centre
    Weak<Node> backgroundLayer;
    /// Marks the cup's tip and two corners of the mouth.
    bool needDebugToolPointLocal = false;
};

struct BubbleParams {
    ToolAssignment job;
    Lathering lathering;
    int scratchDirt = 0;  ///< the tag of the bubbles
    int dust = 0;         ///< the tag of the dirt
    Seconds delayDisappearTime = 1.65;
};

struct NipperParams {
    ToolAssignment job;
    std::vector<Weak<DropThing>> dropThings;
    ToolPicture normalSprite;
    ToolPicture snippingSprite;
    ToolPicture catchSprite;
    std::string playSoundWhenCatch;
};

struct CottonBudParams {
    ToolAssignment job;
    /// The tags of the two ears' dirt. A hidden one counts as emptied.
    int dirtyEarsL = 0;
    int dirtyEarsR = 0;
    Rect rectInfo;              ///< the dirty area in the left ear's space
    Rect rectInfo2;             ///< and in the right ear's
    float pickUpRotationR = 0;  ///< at the left ear
    float pickUpRotationL = 0;  ///< at the right ear
    float pickUpScale = 1;
    float normalScale = 1;
    std::string dropSpriteCotton;
    std::string dropSpriteCerumen;
    float dropCerumenScale = 1;
};

}  // namespace zorvanta
