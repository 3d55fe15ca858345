/*
 * Serves two kinds of path and keeps them apart. `isWritable` decides: a path inside the writable
 * folder goes to the disk, and any other is looked up as a resource among the PhysicsFS mounts.
 * Resources are found only along the search paths, so `addSearchPath` has to come before the first
 * lookup. Failed reads end in `reportMissing`, which logs each path once.
 */
#include "platform/Files.hpp"

#include <physfs.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/Disk.hpp"
#include "platform/Log.hpp"
#include "platform/Owned.hpp"

namespace zorvanta {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view packName = "assets.pak";

// Makes the folder if need be and returns its real path with a slash at the end. `isWritable`
// compares prefixes, and without that slash "/data/game2" would pass as lying inside "/data/game".
std::string prepareWritable(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    const fs::path full = fs::canonical(folder, error);
    // A folder needs the execute right as well, or the files in it cannot be reached.
    if (error || !fs::is_directory(full) || access(full.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error(formatted("cannot write to the data folder \"%s\"", folder));
    }
    return (full / "").string();
}

// The 1 appends the source to the search order, so where two mounts hold the same path, the
// earlier one wins.
bool mount(const fs::path& source, const char* place) { return PHYSFS_mount(source.c_str(), place, 1) != 0; }

/// A C library would read such a path only up to the zero byte.
bool hasZeroByte(std::string_view path) { return path.find('\0') != std::string_view::npos; }

bool isMounted(const std::string& path, PHYSFS_FileType type) {
    PHYSFS_Stat status{};
    return PHYSFS_stat(path.c_str(), &status) != 0 && status.filetype == type;
}

// A file cut short gives nothing rather than a part, while an empty file gives an empty string.
std::optional<std::string> readMounted(const std::string& path) {
    const Owned<PHYSFS_File, PHYSFS_close> file(PHYSFS_openRead(path.c_str()));
    const PHYSFS_sint64 size = file ? PHYSFS_fileLength(file.get()) : -1;
    if (size < 0) return std::nullopt;
    std::string content(size, '\0');
    if (PHYSFS_readBytes(file.get(), content.data(), size) != size) return std::nullopt;
    return content;
}

}  // namespace

Files::Files(const std::string& resourceRoot, const std::string& writable) : writablePath_(prepareWritable(writable)) {
    PHYSFS_init(nullptr);
    // PhysicsFS ignores symbolic links unless they are permitted.
    PHYSFS_permitSymbolicLinks(1);
    std::error_code error;
    const fs::path root = fs::absolute(resourceRoot, error);
    // A folder is mounted only once under one spelling.
    const bool hasLoose = mount(root / "assets", "assets") && mount(root / "assets/.", "assets/assets");
    hasPack_ = mount(root / packName, "");
    if (!hasLoose && !hasPack_) {
        // The destructor does not run when a constructor throws, so PhysicsFS is closed here.
        PHYSFS_deinit();
        throw std::runtime_error(formatted("cannot find the game's resources in \"%s\"", resourceRoot));
    }
}

Files::~Files() { PHYSFS_deinit(); }

// The slash lets `findResource` simply join folder and name.
void Files::addSearchPath(const std::string& path) { searchPaths_.push_back(path + "/"); }

bool Files::hasResources() const {
    return std::ranges::any_of(searchPaths_, [](auto& path) { return isMounted(path, PHYSFS_FILETYPE_DIRECTORY); });
}

bool Files::exists(const std::string& path) const {
    // The pack is itself a mount and not a file within one, so a lookup would not find it.
    if (path == packName) return hasPack_;
    std::error_code error;
    return isWritable(path) ? fs::is_regular_file(path, error) : findResource(path).has_value();
}

std::optional<std::string> Files::read(const std::string& path) {
    std::optional<std::string> content;
    if (isWritable(path)) {
        content = disk::read(path);
    } else if (const auto resource = findResource(path)) {
        content = readMounted(*resource);
    }
    if (!content) reportMissing(path);
    return content;
}

bool Files::write(const std::string& path, std::string_view content) {
    // The path is checked first, so nothing outside the writable folder is touched.
    const bool written = isWritable(path) && disk::replace(path, content);
    if (!written) cclog("cannot write %s", path);
    return written;
}

void Files::reportMissing(const std::string& path) {
    if (std::ranges::find(missing_, path) != missing_.end()) return;
    missing_.push_back(path);
    cclog("missing or damaged file: %s", path);
}

bool Files::isWritable(const std::string& path) const {
    if (!path.starts_with(writablePath_)) return false;
    const fs::path inside = path.substr(writablePath_.size());
    // Each part must be a plain name, which refuses "save/../x" for its ".." and "save/" for the
    // empty part after the slash.
    return !inside.empty() && std::ranges::all_of(inside, [](auto& name) { return isPlainFileName(name.native()); });
}

std::optional<std::string> Files::findResource(const std::string& name) const {
    if (name.starts_with('/') || hasZeroByte(name)) return std::nullopt;
    // The first search path that holds the file wins, so their order sets which variant is used.
    for (const std::string& folder : searchPaths_) {
        if (std::string path = folder + name; isMounted(path, PHYSFS_FILETYPE_REGULAR)) return path;
    }
    return std::nullopt;
}

bool isPlainFileName(std::string_view name) {
    // The backslash is refused along with the slash, so neither style of separator can lead into
    // another folder.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           !hasZeroByte(name);
}

}  // namespace zorvanta
