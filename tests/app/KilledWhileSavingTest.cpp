/*
 * Kills the real playtest program in the middle of its writing and then starts the game in this
 * process on the folder left behind. Each pass lets the program get one change further, so the
 * kill falls at different points of the saving. Whatever the point, the stored files must be
 * readable and few.
 */
#include <poll.h>
#include <sys/inotify.h>

#include <filesystem>

#include "platform/Disk.hpp"
#include "platform/UserDefaults.hpp"
#include "support/GameTest.hpp"
#include "support/Process.hpp"

namespace zorvanta {
namespace {

constexpr const char* figure = "QLM418-girl5.png";

class KilledWhileSavingTest : public GameTest {
protected:
    /// Round 7 stores the progress as it begins, and its figure whenever the child asks for the map.
    KilledWhileSavingTest() {
        std::string script = "wait 10\n";
        // Each turn goes to the map and back, which stores the figure again, so there is plenty of
        // writing to interrupt.
        for (int i = 0; i < 20; ++i) script += "tap \"menu/7.png\"\nwait 1\ntap \"menu/back_to_map/3.png\"\nwait 1\n";
        disk::replace(resourceRoot() + "/script", script);
    }

    /// Writing takes too little of the game's time to be hit by chance, so the kill follows a change to the folder.
    void killAtChange(int count) const {
        pollfd watch{.fd = inotify_init1(IN_CLOEXEC), .events = POLLIN};
        // Watched before the program starts, or its first changes could be missed.
        inotify_add_watch(watch.fd, dataDir().c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO);
        Process game({PLAYTEST_PROGRAM, "--round", "7", "--data-dir", dataDir(), resourceRoot() + "/script"});
        std::array<char, 4096> events{};
        // One read may take several events together, so this counts wake-ups. A minute without a
        // change ends the wait.
        while (count-- > 0 && poll(&watch, 1, 60'000) == 1 && read(watch.fd, events.data(), events.size()) > 0)
            continue;
        EXPECT_EQ(game.stop(SIGKILL), -1) << "it had ended by itself";
        close(watch.fd);
    }

    std::vector<std::string> storedFiles() const {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(dataDir())) names.push_back(file.path().filename());
        return names;
    }
};

TEST_F(KilledWhileSavingTest, ProgressAndFigureStayWholeAndDraftsDoNotPileUp) {
    start();
    for (int change = 1; change <= 6; ++change) {
        SCOPED_TRACE(change);
        // Every pass begins at round 6 without a figure, so what is found afterwards comes from
        // the killed program.
        userDefaults().set("CURR_ROUND", 6);
        userDefaults().flush();
        std::filesystem::remove(dataDir() + "/" + figure);
        killAtChange(change);
        relaunch();

        const bool hasFigure = std::ranges::count(storedFiles(), figure) > 0;
        // The progress is stored before the figure: with a figure there, round 7 must be too.
        // Without one, the kill may have come before either.
        EXPECT_GE(userDefaults().getInteger("CURR_ROUND"), hasFigure ? 7 : 6);
        EXPECT_EQ(Image::load(dataDir() + "/" + figure).has_value(), hasFigure);
        EXPECT_THAT(storedFiles(), testing::SizeIs(testing::Le(4))) << "the two files, and at most one draft of each";
    }
}

}  // namespace
}  // namespace zorvanta
