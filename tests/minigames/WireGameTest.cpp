/*
 * Draws sparks between the numbered terminals of the wire game and checks which of them link. The
 * sound loop tells whether a spark is alive, the wire pictures show the links, and the two
 * callbacks note their calls in order.
 */
#include "minigames/WireGame.hpp"
#include "platform/Audio.hpp"
#include "playtest/rounds/PlayRound5.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WireGameTest : public GameTest {
protected:
    WireGameTest() {
        start();
        Layer& root = show(make<Layer>());
        root.enableTouchDispatching(true);
        root.addResponder(
                createWireGame([this] { calls.emplace_back("close"); }, [this] { calls.emplace_back("done"); }))
            .setPosition(stage().size().center());
    }

    std::vector<std::string> calls;
};

TEST_F(WireGameTest, ASparkLinksOnlyItsPartnerAndEndsWithTheTouch) {
    // Terminals 1 and 3 are no partners: the spark crackles as long as the finger is down and
    // leaves no wire.
    drawSpark(*this, 1, 3);
    EXPECT_THAT(audio().loops(), ElementsAre("sfx/minigames/mini_game_electricity1.mp3"));
    up();
    EXPECT_THAT(audio().loops(), IsEmpty());
    EXPECT_FALSE(shows("level5/ui/wire/12.png") || shows("level5/ui/wire/14.png"));

    // With partners the link is made, and the loop stops, before the finger lifts.
    drawSpark(*this, 4, 3);
    EXPECT_THAT(audio().loops(), IsEmpty());
    EXPECT_TRUE(shows("level5/ui/wire/14.png"));
    EXPECT_FALSE(shows("level5/ui/wire/13.png"));
}

TEST_F(WireGameTest, ALinkedTerminalStartsNothingAndTheSecondLinkEndsTheGameOnce) {
    // The first pair links. The other three touch a linked terminal at one end or both, so no
    // second link may be heard.
    for (const auto& [from, to] : {std::pair{3, 4}, {1, 3}, {4, 2}, {4, 3}}) {
        drawSpark(*this, from, to);
        up();
    }
    wait(2);
    EXPECT_EQ(timesHeard("sfx/minigames/mini_game_particles.mp3"), 1);
    EXPECT_THAT(calls, IsEmpty());

    drawSpark(*this, 1, 2);
    // The end is delayed: 0.8 s after the second link nothing has been called yet. Later the close
    // comes before the done, once each.
    wait(0.8);
    EXPECT_THAT(calls, IsEmpty());
    wait(2);
    EXPECT_THAT(calls, ElementsAre("close", "done"));
}

}  // namespace
}  // namespace zorvanta
