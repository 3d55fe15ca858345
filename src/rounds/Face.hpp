#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/LayoutData.hpp"
#include "layers/SpriteLayer.hpp"

namespace zorvanta {

enum class Mood { calm, sad, laughing };

/// The layout items "sad", "laugh" and `calm` each place the picture of the same name in `folder`.
struct FaceData {
    std::string folder;
    std::string calm;  ///< its item also tags the face's sprite
    /// A child of the model that shows only while the face laughs.
    std::optional<int> teethTag;
};

/// Switches a model's face. Copies switch the same face.
class Face {
public:
    Face(Node& model, const LayoutData& layout, const FaceData& data);

    void setFace(Mood mood) const;
    /// Calm or laughing, with equal chances.
    void cheerUp() const;
    /// Laughs, and is calm again a second later.
    void laughBriefly() const;

private:
    struct Look {
        std::string image;
        Point center;
    };

    SpriteLayer* sprite_;
    Node* teeth_;
    std::array<Look, 3> looks_;  ///< by mood
};

}  // namespace zorvanta
