/*
 * Exercises what the game keeps on disk: resources from loose folders or a packed archive,
 * writable files, saved defaults, the photo album and property lists. A relaunch over the same
 * folders plays the part of the next run of the game, so whatever is found afterwards came from
 * disk. For crashes, a forked child saves without pause and reports its progress through a pipe
 * until it is killed, and the parent then checks what is left.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "PlatformTest.hpp"
#include "platform/Desktop.hpp"
#include "platform/Image.hpp"
#include "platform/Log.hpp"
#include "platform/PropertyList.hpp"
#include "platform/UserDefaults.hpp"

namespace zorvanta {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using FilesTest = PlatformTest;

TEST_F(FilesTest, EachSearchPathFindsItsOwnResources) {
    EXPECT_FALSE(files().exists("assets.pak"));
    addResource("a.txt", "packed");
    // The archive is made inside assets, so its entries begin with iPhone. The loose file changes
    // afterwards, which lets the content tell which of the two was read.
    const std::string zip = "cd '" + root.string() + "/assets' && cmake -E tar cf ../assets.pak --format=zip iPhone";
    ASSERT_EQ(std::system(zip.c_str()), 0);
    addResource("a.txt", "loose");
    platform.reset();

    const Log log(false);
    for (const auto& [path, content] :
         {std::pair{"assets/iPhone", "loose"}, {"assets/assets/iPhone", "loose"}, {"iPhone", "packed"}}) {
        // New for each path, so that a search path from an earlier round cannot supply the answer.
        Files files(root, root / "data");
        EXPECT_TRUE(files.exists("assets.pak"));
        EXPECT_FALSE(files.hasResources());
        files.addSearchPath(path);
        EXPECT_TRUE(files.hasResources());
        EXPECT_EQ(files.read("a.txt"), content) << path;
    }
}

// Real files wait at both levels above the resource folder, so a path that climbed out would find
// something. The name with a zero byte would open a.txt in any C call that stops at the zero; the
// s suffix keeps that byte in the string.
TEST_F(FilesTest, NoPathLeadsOutside) {
    addResource("a.txt", "inside");
    disk::replace(root / "secret", "kept");
    disk::replace(root / "assets/secret", "kept");
    for (const std::string& path : {"../secret"s, "../../secret"s, "/a.txt"s, "a.txt\0.png"s, ""s, writable(""),
                                    writable("../secret"), writable(root / "secret"), (root / "secret").string()}) {
        EXPECT_FALSE(files().exists(path)) << path;
        EXPECT_FALSE(files().read(path)) << path;
        EXPECT_FALSE(files().write(path, "changed")) << path;
    }
    // A resource can be read under this name, but never written.
    EXPECT_FALSE(files().write("a.txt", "changed"));
    EXPECT_EQ(disk::read(root / "secret"), "kept");
}

TEST_F(FilesTest, AnUnusableFolderIsNamedAndLeavesNothingRunning) {
    platform.reset();
    disk::replace(root / "file", "");
    // Gives back a call instead of making it, since the matcher has to run the code that throws.
    // It copies the folder names because the parameters are gone by then.
    const auto start = [](const std::string& resources, const std::string& data) {
        return [=] { Platform({.resourceRoot = resources, .dataDir = data, .headless = true}); };
    };
    EXPECT_THAT(start(root / "nowhere", root / "data"), ThrowsMessage<std::exception>(HasSubstr("nowhere")));
    EXPECT_THAT(start(root, root / "file"), ThrowsMessage<std::exception>(HasSubstr("data folder")));
    // A failed start must leave nothing behind that would block the next one.
    relaunch();
    EXPECT_TRUE(files().hasResources());
}

TEST_F(FilesTest, DefaultsOutliveTheGame) {
    userDefaults().set("round", -3);
    userDefaults().set("passed", true);
    userDefaults().set("name", "Zoë \"Z\"");
    relaunch();
    EXPECT_EQ(userDefaults().getInteger("round"), -3);
    EXPECT_TRUE(userDefaults().getBool("passed"));
    EXPECT_EQ(userDefaults().getString("name"), "Zoë \"Z\"");
    // Asking for a number where text is stored gives zero, not an error.
    EXPECT_EQ(userDefaults().getInteger("name"), 0);
}

TEST_F(FilesTest, UnreadableDefaultsAreSetAsideWithoutReplacingEarlierOnes) {
    const std::string path = writable(UserDefaults::fileName);
    // Text cut short, an empty file, a value of the wrong type and a number too large for a 32-bit
    // integer. Each is moved aside under the next free suffix, and the game starts with empty
    // defaults.
    const std::vector<std::pair<std::string, std::string>> cases{{R"({"round": 3, "pa)", ".unreadable"},
                                                                 {"", ".unreadable-2"},
                                                                 {R"({"round": [3]})", ".unreadable-3"},
                                                                 {R"({"round": 99999999999})", ".unreadable-4"}};
    for (const auto& [text, suffix] : cases) {
        files().write(path, text);
        relaunch();
        EXPECT_TRUE(userDefaults().all().empty()) << text;
    }
    // Checked after the last launch, so a file replaced by a later one would show.
    for (const auto& [text, suffix] : cases) EXPECT_EQ(disk::read(path + suffix), text);
}

// The leftover draft is a second name for the finished first picture. Writing into it would change
// that picture too, so the next copy must begin with a new file. The link made in the second round
// also throws if the old draft is still there.
TEST_F(FilesTest, TheAlbumNeverOverwritesAPicture) {
    for (const char* content : {"first", "second"}) {
        files().write(writable("photo.jpg"), content);
        EXPECT_TRUE(desktop().copyToAlbum(writable("photo.jpg")));
        // As a kill leaves it where a draft gets its name by a link.
        std::filesystem::create_hard_link(root / "data/album/photo.jpg", root / "data/album/.photo.jpg.part");
    }
    EXPECT_EQ(disk::read(root / "data/album/photo.jpg"), "first");
    EXPECT_EQ(disk::read(root / "data/album/photo-2.jpg"), "second");
    EXPECT_FALSE(desktop().copyToAlbum(writable("absent.jpg")));
}

/// Saves without end, and writes to `report` each count that has been flushed.
[[noreturn]] void keepSaving(int report) {
    const std::string picture = Image(64, 64, {255, 0, 0, 255}).encodePng();
    const std::string path = files().writablePath() + "picture.png";
    // Goes on from the stored count, so the numbers keep rising from one killed saver to the next.
    for (int count = userDefaults().getInteger("count") + 1;; ++count) {
        files().write(path, picture);
        desktop().copyToAlbum(path);
        userDefaults().set("count", count);
        // The flush must come before the report: a number in the pipe then proves that its count
        // is on disk.
        userDefaults().flush();
        if (write(report, &count, sizeof count) < 0) _exit(1);
    }
}

/// The last count that the saver reported.
int killWhileSaving(useconds_t delay) {
    std::array<int, 2> ends{};
    EXPECT_EQ(pipe(ends.data()), 0);
    const pid_t saver = fork();
    if (saver == 0) keepSaving(ends[1]);
    // While the parent held a writing end, the last read below would wait for ever instead of
    // seeing the end of the pipe.
    close(ends[1]);
    int count = 0;
    // Waits for the first full round, so the picture exists and the kill falls among later saves.
    EXPECT_GT(read(ends[0], &count, sizeof count), 0);
    usleep(delay);
    kill(saver, SIGKILL);
    // Once the child is reaped no more can be written, and what remains in the pipe is all there
    // is. The read at its end leaves the last count untouched.
    waitpid(saver, nullptr, 0);
    while (read(ends[0], &count, sizeof count) > 0) continue;
    close(ends[0]);
    return count;
}

TEST_F(FilesTest, AKillAtAnyMomentLosesNothingFlushedAndLeavesNoHalfPicture) {
    // A fixed seed gives the same 60 delays, each under two milliseconds, on every run.
    std::minstd_rand chance(1);
    for (int attempt = 0; attempt < 60; ++attempt) {
        const int flushed = killWhileSaving(chance() % 2000);
        relaunch();
        // The stored count may be one ahead, if the kill fell between the flush and the report.
        ASSERT_GE(userDefaults().getInteger("count"), flushed);
        ASSERT_TRUE(Image::load(writable("picture.png")));
        for (const auto& photo : std::filesystem::directory_iterator(desktop().albumFolder())) {
            // A draft may be left half written, but its name ends in .part; whatever ends in .png
            // has to load.
            ASSERT_TRUE(photo.path().extension() != ".png" || Image::load(photo.path()));
        }
        std::filesystem::remove_all(desktop().albumFolder());
    }
}

// A value that is not a finite number, or a key missing at any depth, gives the caller's default,
// and true counts as 1. The damaged list is loaded twice but reported once.
TEST_F(FilesTest, PropertyListsAreReadOrReportedOnce) {
    addResource("good.plist", R"(<plist><dict><key>speed</key><real>-1.5</real><key>wild</key><real>nan</real>
        <key>frames</key><dict><key>a</key><true/></dict></dict></plist>)");
    addResource("cut.plist", "<plist><dict><key>speed</key>");
    const Property list = Property::load("good.plist").value();
    EXPECT_EQ(list["speed"].number(), -1.5);
    EXPECT_EQ(list["frames"]["a"].number(), 1);
    EXPECT_EQ(list["wild"].number(7), 7);
    EXPECT_EQ(list["no"]["such"].number(7), 7);
    for (const char* path : {"cut.plist", "absent.plist", "cut.plist"}) EXPECT_FALSE(Property::load(path));
    EXPECT_THAT(files().missing(), ElementsAre("cut.plist", "absent.plist"));
}

}  // namespace
}  // namespace zorvanta
