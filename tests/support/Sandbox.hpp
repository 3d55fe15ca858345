#pragma once

#include <string>
#include <string_view>

#include "platform/Image.hpp"

namespace zorvanta {

/// A temporary folder for one test: a data folder, and a view of the game's resources that the test may change.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    const std::string& resourceRoot() const { return root_; }
    std::string dataDir() const { return root_ + "/data"; }

    /// Adds or replaces a resource, before the game starts or while it runs.
    void putFile(const std::string& path, std::string_view content);
    void putPicture(const std::string& path, const Image& picture) { putFile(path, picture.encodePng()); }
    /// A picture of one colour. Answers `path`.
    std::string putPicture(const std::string& path, int width, int height, Rgba fill = {255, 255, 255, 255});
    /// Makes a resource, or a folder of them, missing.
    void removeFile(const std::string& path);

private:
    std::string ownPlaceOf(const std::string& path);

    std::string root_;
};

}  // namespace zorvanta
