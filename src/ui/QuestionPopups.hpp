#pragma once

#include <functional>
#include <string>

#include "layers/Popup.hpp"

namespace zorvanta {

enum class Answer { no, yes };
using AnswerCallback = std::function<void(Answer)>;

struct BackMapData {
    std::string bgImage = "menu/back_to_map/1.png";
    std::string noImage = "menu/back_to_map/3.png";
    std::string yesImage = "menu/back_to_map/2.png";
};

/// Both questions pass on one answer, and close after that.
Ptr<Layer> createBackToMap(const Callback& closeCallback, const AnswerCallback& callback, const BackMapData& data = {});
Ptr<Layer> createRemind(const Callback& closeCallback, const AnswerCallback& callback);

struct BackToMapQuestion {
    Banner banner = Banner::leave;
    Callback onYes;
    Callback onNo;
    BackMapData data;
};

/// Asks over `parent` whether to go back to the map.
void askBackToMap(Layer& parent, const BackToMapQuestion& question);

}  // namespace zorvanta
