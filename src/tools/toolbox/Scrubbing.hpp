#pragma once

#include <functional>
#include <string>

#include "core/Environment.hpp"
#include "platform/Log.hpp"
#include "tools/Scratching.hpp"
#include "tools/ToolAreas.hpp"

namespace zorvanta {

/// Every scrubbing operation judges its layer after this many moves.
inline constexpr int movesPerReport = 50;

inline constexpr const char* soapSound = "sfx/tool/soap.mp3";

inline void playLoopSoundOver(ToolLayer& tool, const Node& node, const std::string& sound) {
    if (!sound.empty()) playLoopSoundInsideArea(tool, {nodeRect(node)}, sound);
}

/// `performScratch`, with reports of the transparent fraction that are logged before they are judged.
inline void scrubAndLog(ToolLayer& tool, ScratchLayer& layer, ScratchParams params, std::function<void(float)> judge,
                        LogFormat logLine = "p:%0.2f") {
    params.timesAfterCheck = movesPerReport;
    params.percentageCallback = [logLine, judge = std::move(judge)](float fraction) {
        cclog(logLine, fraction);
        judge(fraction);
    };
    performScratch(tool, layer, std::move(params));
}

}  // namespace zorvanta
