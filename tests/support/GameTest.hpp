#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Stage.hpp"
#include "playtest/Driver.hpp"
#include "support/Matchers.hpp"
#include "support/Sandbox.hpp"

namespace zorvanta {

struct Launch {
    Device device = devices::android;
    std::uint32_t seed = 1;
    std::string moreGamesUrl;
};

/// The same device on its side.
constexpr Device landscape(Device device) {
    std::swap(device.frameSize.width, device.frameSize.height);
    std::swap(device.visibleSize.width, device.visibleSize.height);
    return device;
}

/// A test that plays the game: every command of the `Driver` and the `Sandbox` is at hand. It fails if an error that
/// it has not taken reached the top-level handler, or if a node outlives the game.
class GameTest : public testing::Test, public Driver, public Sandbox {
public:
    /// Starts on a blank stage. Each of these three ends the game that is running, and keeps its data folder.
    void start(const Launch& how = {});
    void startAtHome(const Launch& how = {}) { startInRound(0, how); }
    void startInRound(int round, const Launch& how = {});
    /// Quits, and starts again as before.
    void relaunch();

    /// Puts a scene on stage, or a scene that holds just this node.
    template <class T>
    T& show(Ptr<T> node) {
        putOnStage(node);
        return *node;
    }
    /// Adds a node to the running scene.
    template <class T>
    T& add(Ptr<T> node, int z = 0) {
        return director().runningScene()->addChild(std::move(node), z);
    }

    /// A whole stroke: down, drag and up.
    void swipe(Point from, Point to, int steps = 10);
    /// Waits until the condition holds, and answers how long that took. Throws when it does not within `limit`.
    Seconds waitUntil(const std::function<bool()>& condition, Seconds limit = 60);
    Seconds waitForScene(const std::string& name, Seconds limit = 60);
    Seconds waitForPicture(const std::string& path, Seconds limit = 60);

    /// The boxes of all visible pictures of that path, in drawing order.
    std::vector<Rect> boxes(const std::string& path) const;
    /// The effects started since the game began, or since `forgetSounds`.
    const std::vector<std::string>& sounds();
    int timesHeard(const std::string& path);
    bool heard(const std::string& path) { return timesHeard(path) > 0; }
    void forgetSounds();
    /// Whether a line of the log contains the text.
    bool logged(const std::string& text) const;
    /// The errors that have reached the top-level handler since the last call. They no longer fail the test.
    std::vector<std::string> takeErrors();

protected:
    ~GameTest() override;
    /// Ends the scenes while the members of the test, which their hooks may use, are still there.
    void TearDown() override { endScenes(); }

private:
    GameOptions optionsFor(const Launch& how) const;
    void putOnStage(const Ptr<Node>& node);
    Seconds waitFor(const std::string& what, const std::function<bool()>& condition, Seconds limit);
    void endScenes();

    GameOptions options_;
    std::vector<std::string> sounds_;
    std::size_t takenErrors_ = 0;
    int nodesBefore_ = Node::aliveCount();
};

/// A test for each of the three screens, with the device in `GetParam()`:
/// `INSTANTIATE_TEST_SUITE_P(, MapTest, threeScreens(), testing::PrintToStringParamName());`
class ScreenTest : public GameTest, public testing::WithParamInterface<Device> {};

inline auto threeScreens() { return testing::Values(devices::iphone4, devices::android, devices::ipad); }

}  // namespace zorvanta
