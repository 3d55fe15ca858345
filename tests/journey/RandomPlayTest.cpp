#include <cstdlib>

#include "app/Game.hpp"
#include "platform/Files.hpp"
#include "platform/Format.hpp"
#include "platform/UserDefaults.hpp"
#include "playtest/Guide.hpp"
#include "playtest/PlayShell.hpp"
#include "playtest/rounds/PlayJourney.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {
namespace {

/// scripts/soak asks for other seeds and longer play.
int setting(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::stoi(value) : usual;
}

/// 0 for a scene that is no round.
int roundOf(const std::string& scene) { return scene.starts_with("round") ? scene.back() - '0' : 0; }

using Place = std::tuple<std::string, Device>;

/// The monkey on its own would hardly finish a task. So it takes turns with the guide, whom it interrupts at any
/// moment, and who must in the end find a way on from whatever it has left behind.
class RandomPlayTest : public GameTest, public testing::WithParamInterface<Place> {
protected:
    static const std::string& place() { return std::get<std::string>(GetParam()); }
    /// Elsewhere the guide would leave at once.
    bool hasTasks() const { return roundOf(scene()) >= 1 && roundOf(scene()) <= 6; }

    void arrive() {
        const auto seed = static_cast<std::uint32_t>(whim_.between(1, 1 << 30));
        startInRound(roundOf(place()), {.device = std::get<Device>(GetParam()), .seed = seed});
        userDefaults().set("PASS_ROUND", 7);  // every station is lit
        userDefaults().set("CURR_ROUND", roundOf(place()));
        if (place() == "map" || place() == "show") playFromHomeToMap(*this);
        if (place() == "show") playFromMapToShow(*this);
    }

    /// Answers how many commands the monkey has given.
    int takeTurns(int mostCommands) {
        int given = 0;
        while (given < mostCommands) {
            if (hasTasks()) playAtMost(upToOneOf({200, 600, 2000}), [this] { guide_.finishScene(); });
            const int burst = upToOneOf({4, 20, 100});
            monkey(burst);
            given += burst;
            Frame frame;
            game().list(frame);
        }
        return given;
    }

    /// Lets what the monkey has set off take its course, and then finishes the scene that it has led to.
    void getOn() try {
        waitUntil([this] { return !showsAdvert(); });
        wait(1);
        while (scene() == "fade" || scene() == "loading") guide_.finishScene();
        const int round = roundOf(scene());
        guide_.finishScene();
        const bool isFinished = round == 0 || userDefaults().getInteger("CURR_ROUND") >= std::min(round + 1, 7);
        EXPECT_TRUE(isFinished) << "round " << round << " was left unfinished";
    } catch (const std::runtime_error& error) {
        const std::string picture = formatted("%sdead-end-%s-%d.png", testing::TempDir(), place(), seed_);
        shot(picture);
        FAIL() << error.what() << " (see " << picture << ")";
    }

private:
    int upToOneOf(std::array<int, 3> limits) { return whim_.between(1, whim_.pick(limits)); }

    int seed_ = setting("ZORVANTA_SEED", 1);
    Random whim_{static_cast<std::uint32_t>(std::hash<std::string>{}(testing::PrintToString(GetParam())) + seed_)};
    Guide guide_{*this, whim_};
};

TEST_P(RandomPlayTest, BreaksNothingAndLeavesNoDeadEnd) {
    for (int commands = setting("ZORVANTA_COMMANDS", 200); commands > 0 && !HasFailure();) {
        arrive();
        commands -= takeTurns(std::min(commands, 400));
        getOn();
        EXPECT_THAT(files().missing(), testing::IsEmpty());
    }
}

std::string nameOf(const testing::TestParamInfo<Place>& info) {
    return std::get<std::string>(info.param) + "_" + testing::PrintToString(std::get<Device>(info.param));
}

INSTANTIATE_TEST_SUITE_P(, RandomPlayTest,
                         testing::Combine(testing::Values("home", "map", "round1", "round2", "round3", "round4",
                                                          "round5", "round6", "round7", "show"),
                                          testing::Values(devices::android, devices::iphone4, devices::iphone5,
                                                          devices::ipad, devices::desktop)),
                         nameOf);

}  // namespace
}  // namespace zorvanta
