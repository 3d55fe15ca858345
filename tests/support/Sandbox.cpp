/*
 * Gives each test a temporary folder with its own view of the game's resources, which it can
 * change without touching the baked ones. Folders start out as links, and `ownPlaceOf` replaces
 * those on the way to a changed file with real ones, so only the files along that path are copied.
 */
#include "support/Sandbox.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zorvanta {
namespace {

namespace fs = std::filesystem;

/// Fills a new folder with copies of the files of `original` and links to its folders.
void mirror(const fs::path& original, const fs::path& folder) {
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(original)) {
        const fs::path place = folder / entry.path().filename();
        entry.is_directory() ? fs::create_directory_symlink(entry, place) : fs::copy(entry, place);
    }
}

/// Makes sure that writing into the folder cannot change the baked resources.
void makeOwn(const fs::path& folder) {
    if (fs::is_symlink(folder)) {
        // The target must be read before the link is removed; removing it leaves the original
        // folder untouched.
        const fs::path original = fs::read_symlink(folder);
        fs::remove(folder);
        mirror(original, folder);
    }
    fs::create_directories(folder);
}

}  // namespace

Sandbox::Sandbox() : root_(fs::canonical(fs::temp_directory_path()) / "zorvanta-test-XXXXXX") {
    if (mkdtemp(root_.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    mirror(BAKED_ASSETS, root_ + "/assets/iPhone");
}

Sandbox::~Sandbox() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void Sandbox::putFile(const std::string& path, std::string_view content) {
    std::ofstream(ownPlaceOf(path), std::ios::binary) << content;
}

std::string Sandbox::putPicture(const std::string& path, int width, int height, Rgba fill) {
    putPicture(path, Image(width, height, fill));
    return path;
}

void Sandbox::removeFile(const std::string& path) { fs::remove_all(ownPlaceOf(path)); }

std::string Sandbox::ownPlaceOf(const std::string& path) {
    fs::path place = root_ + "/assets/iPhone";
    for (const fs::path& name : fs::path(path)) {
        // For "menu/15.png" this makes the root and then "menu" real folders, but leaves the last
        // name alone, since that is the caller's to write or remove.
        makeOwn(place);
        place /= name;
    }
    return place;
}

}  // namespace zorvanta
