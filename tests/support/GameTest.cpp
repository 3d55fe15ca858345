/*
 * Starts and restarts the game for a test, puts scenes on its stage and waits for things to happen
 * in it. Both ways of starting store their choices in `options_` and go through `relaunch`, which
 * closes the old scenes before it launches. The waits advance the game step by step through
 * `waitFor`, so their limits count game time. Sounds and errors are gathered as they are asked
 * for, and each launch begins both afresh.
 */
#include "support/GameTest.hpp"

#include "platform/Audio.hpp"
#include "platform/Log.hpp"

namespace zorvanta {

// The game has to quit before the count, or nodes it still holds would pass for leaks.
GameTest::~GameTest() {
    quit();
    EXPECT_EQ(Node::aliveCount(), nodesBefore_) << "nodes have outlived the game";
}

void GameTest::start(const Launch& how) {
    // Fresh options each time keep a round or a first scene from an earlier start out of this one.
    options_ = optionsFor(how);
    options_.firstScene = [] { return make<PlainScene>(); };
    relaunch();
}

void GameTest::startInRound(int round, const Launch& how) {
    options_ = optionsFor(how);
    options_.round = round;
    relaunch();
}

void GameTest::relaunch() {
    // This comes before the reset, because it checks the old game's errors against the old
    // `takenErrors_`.
    endScenes();
    sounds_.clear();
    takenErrors_ = 0;
    launch(options_);
}

void GameTest::swipe(Point from, Point to, int steps) {
    down(from);
    drag(to, steps);
    up();
}

Seconds GameTest::waitUntil(const std::function<bool()>& condition, Seconds limit) {
    return waitFor("a condition", condition, limit);
}

Seconds GameTest::waitForScene(const std::string& name, Seconds limit) {
    return waitFor(
        name, [&] { return scene() == name; }, limit);
}

Seconds GameTest::waitForPicture(const std::string& path, Seconds limit) {
    return waitFor(
        path, [&] { return shows(path); }, limit);
}

std::vector<Rect> GameTest::boxes(const std::string& path) const {
    std::vector<Rect> found;
    for (const Picture& picture : pictures()) {
        if (picture.path == path) found.push_back(picture.box);
    }
    return found;
}

const std::vector<std::string>& GameTest::sounds() {
    // The audio hands over only what is new, so `sounds_` keeps the whole list for repeated
    // questions.
    std::ranges::move(audio().takeStartedEffects(), std::back_inserter(sounds_));
    return sounds_;
}

int GameTest::timesHeard(const std::string& path) { return static_cast<int>(std::ranges::count(sounds(), path)); }

void GameTest::forgetSounds() {
    audio().takeStartedEffects();
    sounds_.clear();
}

bool GameTest::logged(const std::string& text) const {
    return std::ranges::any_of(Log::current().lines(), [&](auto& line) { return line.find(text) != line.npos; });
}

std::vector<std::string> GameTest::takeErrors() {
    const auto& all = Log::current().errors();
    // The log keeps its errors, and `takenErrors_` marks how many were handed out. With 3 errors
    // and a mark of 1, this answers the last two and moves the mark to 3.
    return {all.begin() + static_cast<std::ptrdiff_t>(std::exchange(takenErrors_, all.size())), all.end()};
}

GameOptions GameTest::optionsFor(const Launch& how) const {
    return {.platform = {.device = how.device, .resourceRoot = resourceRoot(), .dataDir = dataDir()},
            .seed = how.seed,
            .moreGamesUrl = how.moreGamesUrl};
}

void GameTest::putOnStage(const Ptr<Node>& node) {
    waitFor(
        "a change of scene to end", [] { return !director().isChangingScene(); }, 5);
    const auto asScene = std::dynamic_pointer_cast<PlainScene>(node);
    director().replaceScene(asScene ? asScene : make<PlainScene>(node));
    // A step of no length lets the new scene take the stage without game time passing.
    stage().step(0);
}

Seconds GameTest::waitFor(const std::string& what, const std::function<bool()>& condition, Seconds limit) {
    int steps = 0;
    for (; !condition(); ++steps) {
        // The condition is tested first, so one that holds at the outset answers 0, and one that
        // comes true just at the limit still counts.
        if (steps * stepTime >= limit) {
            throw std::runtime_error(
                formatted(R"(waited %g s in vain for %s, in the scene "%s")", limit, what, scene()));
        }
        wait(stepTime);
    }
    return steps * stepTime;
}

void GameTest::endScenes() {
    if (!isRunning()) return;
    // Clearing comes first, so that errors raised while the scenes close are checked too.
    stage().clear();
    EXPECT_THAT(takeErrors(), testing::IsEmpty()) << "errors have reached the top-level handler";
}

}  // namespace zorvanta
