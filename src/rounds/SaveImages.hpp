#pragma once

#include <string>
#include <vector>

#include "engine/Node.hpp"

namespace zorvanta {

/// A picture that a round leaves in the writable folder.
struct SaveImageEntry {
    std::string name;
    /// The children of `layer` that are left out.
    std::vector<int> hideTags;
    /// The node drawn. The first entry of a list always shows the model.
    Weak<Node> layer;
};

struct SaveImageOptions {
    Size offset;  ///< added to the canvas's size
    bool logsPath = false;
};

/// A file name whose "%d" tells the three screens apart.
std::string nameForScreen(const std::string& format);

/// Writes each entry's node, as it stands, on a transparent PNG of the canvas's size. A failure is only logged.
void writeImages(const std::vector<SaveImageEntry>& entries, Node& model, const SaveImageOptions& options = {});

}  // namespace zorvanta
