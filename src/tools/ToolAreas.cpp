/*
 * Ties actions and sounds to a tool's presence in a rectangle. actionInsideArea chooses an action
 * on each move, and the sound functions for areas supply it with handlers that remember whether
 * the tool has already entered. The tool owns those flags, loops and sound handles, so the
 * handlers can hold references to them after the setup call returns.
 */
#include "tools/ToolAreas.hpp"

#include "tools/LoopSound.hpp"

namespace zorvanta {
namespace {

using Condition = std::function<bool()>;

bool always() { return true; }

void loopInside(ToolLayer& tool, const ToolArea& area, const std::string& sound, Condition isListening,
                Condition needPlay) {
    auto& loop = tool.own<LoopSound>(sound);
    auto& isInside = tool.own<bool>(false);
    // Takes a copy of isListening, because leave moves the original away below.
    const auto enter = [&, isListening, needPlay = std::move(needPlay)](Point) {
        // The exchange lets only the first move inside through, so needPlay is asked once for each
        // entry, not on every move.
        if (!isListening() || std::exchange(isInside, true)) return;
        loop.stop();
        if (needPlay()) loop.start();
    };
    const auto silence = [&](Point) {
        isInside = false;
        loop.stop();
    };
    // Leaving the area stops the loop only while the tool is listened to, but a release always
    // stops it. A tool that becomes done inside thus sounds until it is let go.
    const auto leave = [silence, isListening = std::move(isListening)](Point finger) {
        if (isListening()) silence(finger);
    };
    actionInsideArea(
        tool, area,
        {.inside = enter, .outside = leave, .touchBegan = [&](Point) { isInside = false; }, .touchEnded = silence});
}

}  // namespace

void actionInsideArea(ToolLayer& tool, const ToolArea& area, const AreaActions& actions) {
    if (actions.touchBegan) tool.addTouchBeganAction(actions.touchBegan);
    tool.addTouchMovedAction([&tool, area, inside = actions.inside, outside = actions.outside](Point finger) {
        // The tool's point decides, or detectPoint if there is one; the finger is merely passed
        // on. As this runs on moves, a pick-up inside the area starts nothing by itself.
        const auto& action = area.rect.contains(area.detectPoint.value_or(tool.toolPoint)) ? inside : outside;
        if (action) action(finger);
    });
    if (actions.touchEnded) tool.addTouchEndedAction(actions.touchEnded);
}

void playLoopSoundInsideArea(ToolLayer& tool, const ToolArea& area, const std::string& sound) {
    const auto isAtWork = [&tool] { return !tool.hadDone; };
    loopInside(tool, area, sound, isAtWork, always);
}

void playLoopSoundInsideAreaWithCondition(ToolLayer& tool, const ToolArea& area, const std::string& sound,
                                          Condition needPlay) {
    loopInside(tool, area, sound, always, std::move(needPlay));
}

void playOneOffSoundInsideArea(ToolLayer& tool, const ToolArea& area, const std::string& sound, bool playOnceGlobally) {
    playOneOffSoundInsideAreaWithCondition(tool, area, sound, playOnceGlobally, always);
}

void playOneOffSoundInsideAreaWithCondition(ToolLayer& tool, const ToolArea& area, const std::string& sound,
                                            bool playOnceGlobally, Condition needPlay) {
    auto& isSpent = tool.own<bool>(false);
    const auto enter = [&isSpent, sound, needPlay = std::move(needPlay)](Point) {
        // The flag is set before needPlay is asked, so a refusal uses up the turn as well.
        if (!std::exchange(isSpent, true) && needPlay()) audio().playEffect(sound);
    };
    // Without playOnceGlobally, each pick-up and release clears the flag, which allows one sound
    // per hold even if the tool leaves and comes back. With it, a spent sound stays spent.
    const auto rearm = [&isSpent, playOnceGlobally](Point) { isSpent = isSpent && playOnceGlobally; };
    actionInsideArea(tool, area, {.inside = enter, .touchBegan = rearm, .touchEnded = rearm});
}

void playSoundOnPickup(ToolLayer& tool, const std::string& sound, bool isLoop) {
    if (isLoop) {
        auto& loop = tool.own<LoopSound>(sound);
        tool.addTouchBeganAction([&loop](Point) { loop.start(); });
        tool.addTouchEndedAction([&loop](Point) { loop.stop(); });
    } else {
        // The handle lives with the tool, so the release can stop the effect that the pick-up
        // started.
        auto& handle = tool.own<SoundHandle>();
        tool.addTouchBeganAction([&handle, sound](Point) { handle = audio().playEffect(sound); });
        tool.addTouchEndedAction([&handle](Point) { audio().stopEffect(handle); });
    }
}

}  // namespace zorvanta
