/*
 * Plays sounds through the audio layer and compares the outcome with SDL_mixer's own counts of
 * playing and paused channels. The fixture writes one long silent sound, so that none ends by
 * itself between two counts.
 */
#include <SDL_mixer.h>

#include "PlatformTest.hpp"
#include "platform/Audio.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;

class AudioTest : public PlatformTest {
protected:
    /// Most of a minute of silence, as an 8-bit WAV file.
    AudioTest() {
        using namespace std::string_literals;
        // The s suffix keeps the zero bytes inside the literal; a plain literal would end at the
        // first of them.
        const auto header =
            "RIFF\x24\0\x08\0WAVEfmt \x10\0\0\0\1\0\1\0\x11\x2b\0\0\x11\x2b\0\0\1\0\x08\0data\0\0\x08\0"s;
        addResource("long.wav", header + std::string(0x80000, '\x80'));
    }

    static int playing() { return Mix_Playing(-1); }
};

// A hundred further effects push the second sound off its channel, so its handle is stale.
// Stopping it must not silence whichever sound holds that channel now, and releasing idle effects
// must not touch playing ones. Only the loop's own handle lowers the count, by one.
TEST_F(AudioTest, AHandleStopsOnlyItsOwnPlayingAndLoopsSurviveACrowd) {
    const SoundHandle loop = audio().loopEffect("long.wav");
    const SoundHandle crowdedOut = audio().playEffect("long.wav");
    for (int count = 0; count < 100; ++count) audio().playEffect("long.wav");
    const int all = playing();
    audio().releaseIdleEffects();
    audio().stopEffect(crowdedOut);
    audio().stopEffect(SoundHandle::none);
    EXPECT_EQ(playing(), all);
    EXPECT_THAT(audio().loops(), ElementsAre("long.wav"));

    audio().stopEffect(loop);
    EXPECT_EQ(playing(), all - 1);
    EXPECT_TRUE(audio().loops().empty());
}

TEST_F(AudioTest, WhatStartsInTheBackgroundWaitsForTheForeground) {
    audio().setSuspended(true);
    audio().playMusic("long.wav");
    audio().playEffect("long.wav");
    // One for the paused music and one for the single paused channel.
    EXPECT_EQ(Mix_PausedMusic() + Mix_Paused(-1), 2);
    audio().setSuspended(false);
    EXPECT_EQ(Mix_PausedMusic() + Mix_Paused(-1), 0);
    EXPECT_EQ(Mix_PlayingMusic() + playing(), 2);
}

// A damaged file and an absent one are reported in the same list, in the order in which they were
// asked for.
TEST_F(AudioTest, DamagedSoundsAreReported) {
    addResource("effect.mp3", "not a sound, not at all");
    addResource("music.mp3", "");
    audio().playEffect("effect.mp3");
    audio().playMusic("music.mp3");
    audio().playEffect("absent.mp3");
    EXPECT_THAT(files().missing(), ElementsAre("effect.mp3", "music.mp3", "absent.mp3"));
}

}  // namespace
}  // namespace zorvanta
