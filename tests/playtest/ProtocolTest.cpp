/*
 * Drives the game with text commands and checks the JSON answers, the touches that arrive on the
 * stage and the state that is reported. The fixture starts a game in its constructor; run() plays
 * a whole script on that same game through runScript() and turns the output into one JSON value
 * per line. Tests put nodes on the stage first and then compare the answers with them. The last
 * two tests call monkey() directly and look at its touches and alert answers.
 */
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "engine/Label.hpp"
#include "native/Utils.hpp"
#include "platform/Audio.hpp"
#include "platform/Files.hpp"
#include "platform/UserDefaults.hpp"
#include "playtest/Protocol.hpp"
#include "support/GameTest.hpp"
#include "support/TouchPad.hpp"

namespace zorvanta {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using enum TouchPhase;

class ProtocolTest : public GameTest {
protected:
    ProtocolTest() { start(); }

    // A line that is not valid JSON makes json::parse throw, which fails the test. The verdict on
    // the whole script goes to succeeded, and the next run overwrites it.
    std::vector<json> run(const std::string& script) {
        std::istringstream commands(script);
        std::stringstream output;
        succeeded = runScript(*this, commands, output);
        std::vector<json> answers;
        for (std::string line; std::getline(output, line);) answers.push_back(json::parse(line));
        return answers;
    }

    Sprite& addSprite(const std::string& path, Point place) {
        auto& sprite = add(make<Sprite>(putPicture(path, 40, 20, {255, 0, 0, 255})));
        sprite.setPosition(place);
        return sprite;
    }

    bool succeeded = false;
};

TEST_F(ProtocolTest, FingerCommandsReachTheStageInsideTheScreen) {
    auto& pad = add(make<TouchPad>());
    addSprite("a b.png", {100, 100});
    addSprite("a b.png", {300, 200});

    // The comment and the blank line get no answer, so seven lines give five. From (10, 20) the
    // two-step drag passes (20, 30) and then (30, 40). The move is clamped to (0, 1136), where the
    // cancel is reported too. Both sprites share a path, and the tap takes the one added later.
    const auto answers =
        run("# a comment\n\ndown 10 20\r\ndrag 30 40 2 # two moves\nmove -5 9999\ncancel\ntap \"a b.png\"");

    EXPECT_EQ(answers, std::vector(5, json{{"ok", true}}));
    EXPECT_TRUE(succeeded);
    EXPECT_THAT(pad.phases, ElementsAre(began, moved, moved, moved, cancelled, began, ended));
    EXPECT_EQ(pad.points,
              (std::vector<Point>{{10, 20}, {20, 30}, {30, 40}, {0, 1136}, {0, 1136}, {300, 200}, {300, 200}}));
}

TEST_F(ProtocolTest, ABadCommandFailsWithoutEffectAndTheScriptGoesOn) {
    auto& pad = add(make<TouchPad>());
    // "move 1 2" is bad here because no finger is down. The byte \xff is not valid UTF-8, yet its
    // error must still arrive as parsable JSON.
    for (const std::string bad :
         {"dance", "tap", "tap 1", "tap 1 x", "tap 1 2 3", "tap \"none.png\"", "move 1 2", "wait -1", "wait nan",
          "answer \"Yes\"", "monkey -1", "shot \"/no/such/place.png\"", "state now", "\xff"}) {
        const auto answers = run(bad + "\nwait 0");
        ASSERT_EQ(answers.size(), 2) << bad;
        EXPECT_EQ(answers[0]["ok"], false) << bad;
        EXPECT_TRUE(answers[0]["error"].is_string());
        EXPECT_EQ(answers[1]["ok"], true);
        EXPECT_FALSE(succeeded);
    }
    EXPECT_TRUE(pad.phases.empty());
}

TEST_F(ProtocolTest, StateDescribesWhatCanBeSeenAndHeard) {
    director().runningScene()->name = "map";
    addSprite("shown.png", {100.25, 100}).setScale(2);
    addSprite("hidden.png", {100, 100}).setVisible(false);
    addSprite("outside.png", {-100, 100});
    add(make<Sprite>("absent.png")).after(0, [] { throw std::runtime_error("oops"); });
    add(make<Label>("Hello", TextStyle{.font = "Helvetica"})).setPosition({300, 300});
    userDefaults().set("CURR_ROUND", 3);
    step();

    // The node count depends on the whole stage, so it is checked against the live count and
    // erased before the literal comparison. At scale 2 the 40 by 20 picture covers 80 by 40 around
    // (100.25, 100), which puts its corner at (60.25, 80).
    json state = run("state").at(0);
    EXPECT_EQ(state["nodes"], Node::aliveCount());
    state.erase("nodes");
    EXPECT_EQ(state, json::parse(R"({"ok": true, "scene": "map", "size": [640, 1136],
        "pictures": [{"path": "shown.png", "box": [60.25, 80, 80, 40]}], "labels": ["Hello"], "sounds": [],
        "music": null, "alert": null, "advert": false, "banner": false, "defaults": {"CURR_ROUND": 3},
        "missing": ["absent.png"], "errors": ["oops"]})"));
    takeErrors();

    audio().playEffect("sfx/common/bottom icon click.mp3");
    utils().messageBox("Title", "Message", "Ok");
    director().replaceScene(make<PlainScene>(), 1);
    // A sound is reported by one state command only: the second one no longer lists it.
    const auto answers = run("state\nanswer \"Ok\"\nstate");
    EXPECT_EQ(answers[0]["sounds"], json::array({"sfx/common/bottom icon click.mp3"}));
    EXPECT_EQ(answers[0]["alert"], json::parse(R"({"title": "Title", "message": "Message", "buttons": ["Ok"]})"));
    EXPECT_EQ(answers[2]["sounds"], json::array());
    EXPECT_EQ(answers[2]["alert"], nullptr);
    EXPECT_EQ(answers[2]["scene"], "fade");
}

TEST_F(ProtocolTest, ShotWritesTheScreenOnBlack) {
    addSprite("red.png", {100, 100});
    const std::string file = files().writablePath() + "screen.png";
    run("shot \"" + file + '"');

    const Image screen = Image::load(file).value();
    EXPECT_EQ(screen.size(), (Size{640, 1136}));
    EXPECT_EQ(screen.at({100, 100}), (Rgba{255, 0, 0, 255}));
    // 1036 is 1136 - 100, the sprite's place mirrored, so an image written upside down would show
    // red here.
    EXPECT_EQ(screen.at({100, 1036}), (Rgba{0, 0, 0, 255}));
}

TEST_F(ProtocolTest, TheScriptEndsWithTheGame) {
    add(make<Node>()).after(1, [] { director().end(); });
    // The game ends after 0.98 + 0.02 = 1 second, so the state command gets no answer. Stopping
    // early this way still counts as success.
    EXPECT_EQ(run("wait 0.98\nwait 0.02\nstate").size(), 2);
    EXPECT_TRUE(succeeded);
}

TEST_F(ProtocolTest, TheMonkeyFollowsItsSeedAimsAtPicturesAndLeavesTheGameRunning) {
    // Restarting with the seed gives each play the same fresh stage, so equal seeds must give
    // equal touches. Afterwards the game must be in the foreground, unpaused and without a finger
    // down.
    const auto play = [this](std::uint32_t seed) {
        start({.seed = seed});
        auto& pad = add(make<TouchPad>());
        addSprite("target.png", {100, 100});
        monkey(500);
        wait(2);
        EXPECT_FALSE(env().isBackground || scheduler().isPaused() || finger());
        return pad.points;
    };
    const auto points = play(7);
    EXPECT_EQ(play(7), points);
    EXPECT_NE(play(8), points);
    EXPECT_GT(std::ranges::count(points, Point{100, 100}), 50);
}

TEST_F(ProtocolTest, TheMonkeyNeverConfirmsQuitting) {
    auto& asker = add(make<Node>());
    std::vector<AlertAnswer> answers;
    // Twenty alerts wait at once; a single "Yes" or an unanswered alert would make the final
    // comparison fail.
    for (int i = 0; i < 20; ++i) {
        utils().startAlertView("", "Are you sure you want to quit the game?", "Yes", "No", asker,
                               [&](AlertAnswer answer) { answers.push_back(answer); });
    }
    monkey(100);
    EXPECT_EQ(answers, std::vector(20, AlertAnswer::no));
}

}  // namespace
}  // namespace zorvanta
