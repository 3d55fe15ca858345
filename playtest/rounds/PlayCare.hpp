#pragma once

#include <functional>
#include <string>

#include "playtest/Driver.hpp"

/// The steps that all care rounds are played with.
namespace zorvanta {

/// Closes the story card of a round that has just begun, and waits until it has gone.
void beginCareRound(Driver& driver);
/// Once every task is done: closes the check list that opens, presses next, and returns as the round fades out.
void leaveCareRound(Driver& driver);

/// A tool in the hand. Places are those of its tip, on the screen.
class HeldTool {
public:
    /// Picks up the tool that shows `image`. Its `tip` is measured in the picture shown while it is held.
    HeldTool(Driver& driver, const std::string& image, const std::string& heldImage, Point tip);
    /// For a tool that works where its resting picture has its centre.
    HeldTool(Driver& driver, const std::string& image, const std::string& heldImage)
        : HeldTool(driver, image, heldImage, driver.box(image).size().center()) {}

    /// Goes there at a child's pace, and stays long enough for the tip to catch up.
    void bringTo(Point place);
    /// Sweeps to and fro over the area, from the top down, until `isDone`. Throws if that does not come.
    void sweep(Rect area, const std::function<bool()>& isDone);
    /// Waits for the tool to fly back.
    void letGo();

private:
    Driver& driver_;
    Point grip_;  ///< from the tip to the finger
};

/// Wears the picture `dirt` away with a tool that works at its centre.
void scrubAway(Driver& driver, const std::string& image, const std::string& heldImage, const std::string& dirt);
/// Combs over the first tangle, with the comb of the round in `folder`, until it is done.
void combHair(Driver& driver, const std::string& folder, const std::string& firstTangle);

/// In an open picker, scrolls to that item, taps it and waits for the choice.
void chooseItem(Driver& driver, const std::string& iconsFormat, int number);
void closePanel(Driver& driver);

}  // namespace zorvanta
