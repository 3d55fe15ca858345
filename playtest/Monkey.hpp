#pragma once

#include "playtest/Driver.hpp"

namespace zorvanta {

/// Plays like a small child in a hurry: taps and rubs what is on the screen, and is interrupted now and then.
class Monkey {
public:
    Monkey(Driver& driver, Random& whim) : driver_(driver), whim_(whim) {}

    void play(int count);

private:
    void act();
    void answerAlert(const Alert& alert);
    void useHeldFinger();
    void useFreeFinger();
    void interrupt();
    void endInterruption();

    Point aim();
    Point aimAtOneOf(const std::vector<Picture>& pictures);
    Point somewhereIn(Rect area);
    bool percent(int share) { return whim_.between(1, 100) <= share; }

    Driver& driver_;
    Random& whim_;
    /// Ends the advert or the stay in the background that is under way.
    Callback comeBack_;
};

}  // namespace zorvanta
