#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/Sprite.hpp"

namespace zorvanta {

/// One of a row of numbered things on a model that a tool takes away.
class DropThing : public Sprite {
public:
    using Sprite::Sprite;

    int index = 0;  ///< counted from 1
    bool isDrop = false;
};

/// Where the things' pictures come from. A format holds one %d for the thing's number.
struct ImageFormat {
    std::string format;
};
struct FrameNameFormat {
    std::string format;
};
/// Frame names to cycle through: one list for each thing, or a single list for all.
struct FrameCycles {
    std::vector<std::vector<std::string>> names;
};
using ThingPictures = std::variant<ImageFormat, FrameNameFormat, FrameCycles>;

struct OneByOneLayersSpec {
    ThingPictures pictures;
    int z = 0;
    int baseTag = 0;        ///< thing i has the tag `baseTag` + i
    std::vector<Point> xy;  ///< one lower-left corner for each thing
    /// A sprite sheet to load first.
    std::string plist;
    std::string plistImage;
};

/// Things with a ring round each, hidden at first.
struct DropThingsSpec {
    OneByOneLayersSpec things;
    std::string ringName;
    int ringBaseTag = 0;
    std::vector<Point> ringxy;
};

/// Both make the things that the layer lacks, and put all of them back in their places.
void newOneByOneLayers(const OneByOneLayersSpec& spec, Node& layer, bool hidden = false);
void newDropThings(const DropThingsSpec& spec, Node& layer);

/// The things that the layer still has, in order.
std::vector<DropThing*> getOneByOneLayers(const OneByOneLayersSpec& spec, const Node& layer);
inline std::vector<DropThing*> getDropThings(const DropThingsSpec& spec, const Node& layer) {
    return getOneByOneLayers(spec.things, layer);
}

}  // namespace zorvanta
