#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Number.hpp"
#include "layers/StoryBoard.hpp"
#include "rounds/Face.hpp"
#include "rounds/RoundSet.hpp"
#include "rounds/SaveImages.hpp"
#include "tools/DressBench.hpp"
#include "ui/QuestionPopups.hpp"

namespace zorvanta {

/// What a dress-up round may work with when it enters.
struct DressContext {
    SpriteLayer& layerModel;
    DressBench& layerBench;
    ParticleSystem& emitter;
    Layer& layer;
};

/// All that tells one dress-up round from another.
struct DressLevelConfig {
    BaseData baseData;
    /// Both hold "storyboard".
    NumberTable z;
    NumberTable tag;
    LayoutData layout;
    FaceData face;
    std::vector<LayoutEntry> modelData;
    /// Written when the map button or the next button is pressed.
    std::vector<SaveImageEntry> saveImages;
    /// In the order of the bench's categories. The round fills in the model.
    std::vector<DressCategoryData> dressItemData;
    DressBottomItemData dressBottomItemData;
    StoryData storyData;
    /// At one item tap in three, one of these voices plays.
    std::vector<std::string> soundRandoms;
    BackMapData backMapData;

    DressCallBack dressCallBack;
    std::function<void(SpriteLayer& model, int category, int item)> itemSelectedCallBack;
    std::function<void(const DressContext&)> onEnterActions;
};

}  // namespace zorvanta
