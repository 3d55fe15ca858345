#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/Number.hpp"
#include "layers/StoryBoard.hpp"
#include "rounds/RoundSet.hpp"
#include "rounds/SaveImages.hpp"
#include "rounds/care/ToolContext.hpp"
#include "tools/DropThings.hpp"
#include "tools/ModelScratchLayers.hpp"
#include "tools/ToolsData.hpp"
#include "ui/QuestionPopups.hpp"
#include "ui/ResultPopups.hpp"
#include "ui/SpaMenu.hpp"

namespace zorvanta {

/// All that makes one care round. Of its functions, only `toolsPerform` is required.
struct TreatmentLevelConfig {
    using RoundAction = std::function<void(const ToolContext&)>;

    BaseData baseData;
    /// Both hold "storyboard".
    NumberTable z;
    NumberTable tag;
    std::vector<LayoutEntry> modelData;
    std::vector<ScratchLayerSpec> scratchData;
    std::vector<OneByOneLayersSpec> dropData;
    ToolsData toolsData;
    CheckListData checkListData;
    StoryData storyData;
    MenuData menuData;
    BackMapData backMapData;
    PassData passData;
    /// Written when the next button is pressed.
    std::vector<SaveImageEntry> saveImages;
    Size saveImagesOffset;

    /// These four run in this order when the round comes on stage.
    std::function<void(Layer& root)> baseLayerConfig;
    RoundAction initActions;
    RoundAction toolsPerform;
    std::function<void(SpriteLayer& model)> otherFunctions;
    /// Runs first when the next button is pressed.
    RoundAction exitActions;
    /// The slots of the tools that the model's child with the tag "eye" follows, as it then follows any touch.
    std::optional<std::vector<int>> movingeyeData;
};

}  // namespace zorvanta
