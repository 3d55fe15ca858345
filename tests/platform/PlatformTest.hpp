/*
 * Gives each test a platform that can be shut down and started again over the same temporary
 * folder. Tests add resources by name, write through the platform and relaunch to see what lasted.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Disk.hpp"
#include "platform/Files.hpp"
#include "platform/Platform.hpp"

namespace zorvanta {

/// A headless platform over resource and data folders of its own.
class PlatformTest : public testing::Test {
protected:
    PlatformTest() {
        std::filesystem::create_directories(root / "assets/iPhone");
        relaunch();
    }
    ~PlatformTest() override {
        // The platform goes first, so that it is not still using the folder when that is deleted.
        platform.reset();
        std::filesystem::remove_all(root);
    }

    // Files on disk carry over, but all that the platform held in memory is lost, and the search
    // path has to be added again.
    void relaunch() {
        platform.reset();
        platform.emplace(PlatformOptions{.resourceRoot = root, .dataDir = root / "data", .headless = true});
        files().addSearchPath("assets/iPhone");
    }

    void addResource(const std::string& name, std::string_view content) {
        ASSERT_TRUE(disk::replace(root / "assets/iPhone" / name, content));
    }

    /// Makes a folder of the game's real resources available here too.
    void borrowBaked(const std::string& folder) {
        // Found beside the test program itself, so the working directory does not matter.
        const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        std::filesystem::create_symlink(programs / "assets/iPhone" / folder, root / "assets/iPhone" / folder);
    }

    static std::string writable(const std::string& name) { return files().writablePath() + name; }

    // mkdtemp replaces the X characters in place and creates the folder, so tests running side by
    // side do not meet.
    const std::filesystem::path root = mkdtemp((testing::TempDir() + "zorvanta-XXXXXX").data());
    std::optional<Platform> platform;
};

}  // namespace zorvanta
