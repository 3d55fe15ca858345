#pragma once

#include <string>

#include "core/MoreGamesData.hpp"
#include "layers/Layer.hpp"

namespace zorvanta {

inline constexpr const char* gameIconFrame = "moregames/6.png";
/// The icon that the frame is drawn for. The service's icons are shown at this size, whatever theirs is.
inline constexpr Size gameIconSize{144, 144};

/// The list of other games, or "Coming Soon..." when there are none.
Ptr<Layer> createMoreGames(const Callback& closeCallback, const MoreGamesData& data);
/// The same with another studio's pictures.
Ptr<Layer> createMoreGamesOf(const std::string& studio, const Callback& closeCallback, const MoreGamesData& data);

/// Scales a node on each axis, so that it takes up `size`.
void stretchTo(Node& node, Size size);

}  // namespace zorvanta
