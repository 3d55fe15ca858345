#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Service.hpp"

namespace zorvanta {

/// The game's files. A path is either a resource name, looked up along the search paths, or the full path of a file
/// in the writable folder. Neither kind leads anywhere else.
class Files : public Service<Files> {
public:
    /// `resourceRoot` holds "assets/" or "assets.pak". Throws if it holds neither, or if `writable` cannot be written.
    Files(const std::string& resourceRoot, const std::string& writable);
    ~Files();

    /// "assets/iPhone" and "assets/assets/iPhone" both name the loose resources, "iPhone" those in "assets.pak".
    void addSearchPath(const std::string& path);
    /// Whether any search path leads to a folder.
    bool hasResources() const;
    /// The writable folder's full path, ending in "/".
    const std::string& writablePath() const { return writablePath_; }

    bool exists(const std::string& path) const;
    /// The whole content. A file that cannot be read is reported as missing.
    std::optional<std::string> read(const std::string& path);
    /// Replaces a file of the writable folder, given by its full path, so that a kill leaves the old or the new.
    bool write(const std::string& path, std::string_view content);

    /// Logs and remembers a file that is absent or damaged, once for each path.
    void reportMissing(const std::string& path);
    const std::vector<std::string>& missing() const { return missing_; }

private:
    bool isWritable(const std::string& path) const;
    std::optional<std::string> findResource(const std::string& name) const;

    bool hasPack_ = false;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
    std::vector<std::string> missing_;
};

inline Files& files() { return Files::current(); }

/// Whether `name` can only mean a file directly inside a folder.
bool isPlainFileName(std::string_view name);

}  // namespace zorvanta
