/*
 * Turns random numbers into touches, pauses and interruptions, one command for each call of act.
 * An interruption leaves its ending in comeBack_, and a later act or the end of play runs it, so
 * that no second one starts before the first is over. The finger may stay down from one act to the
 * next, and the choice of commands depends on it.
 */
#include "playtest/Monkey.hpp"

#include <array>

#include "engine/Stage.hpp"

namespace zorvanta {
namespace {

constexpr std::array pauses{0.05, 0.1, 0.2, 0.3, 0.5, 1.0, 1.0, 2.0, 4.0};

struct AdvertVisit {
    const char* show;
    const char* dismiss;
};
constexpr std::array advertVisits{
    AdvertVisit{"interstitialDidShow", "interstitialDidDismiss"},
    AdvertVisit{"rewardedVideoDidShow", "rewardedVideoDidDismiss"},
    AdvertVisit{"newsblastDidShow", "newsblastDidClickOK"},
    AdvertVisit{"willPresentModalViewForBanner", "didDismissModalViewForBanner"},
};
constexpr std::array loneAdvertEvents{"rewardedVideoDidClickAdUnitID", "rewardedVideoShowFail", "rewardedVideoDidLoad",
                                      "rewardedVideoDidFailToLoad", "interstitialDidDismiss"};

/// Taken only now and then: a monkey that leaves at the first chance never sees the end of a round.
constexpr std::array<std::string_view, 3> waysOut{"menu/back_to_map/2.png", "menu/1.png", "home/play.png"};

bool asksToQuit(const Alert& alert) { return alert.message.find("quit") != std::string::npos; }

}  // namespace

void Monkey::play(int count) {
    for (int i = 0; i < count; ++i) act();
    // Closes what the last acts left open, so that the caller gets the game back with no
    // interruption under way and no finger held.
    if (comeBack_) endInterruption();
    if (driver_.finger()) driver_.cancel();
}

void Monkey::act() {
    // The order matters: an alert is answered before any new interruption or touch. With an
    // interruption under way, 40 acts in 100 still go on to the commands below.
    if (comeBack_ && percent(60)) return endInterruption();
    if (const auto alert = driver_.alert()) return answerAlert(*alert);
    if (!comeBack_ && percent(2)) return interrupt();
    if (percent(1)) return driver_.back();
    if (driver_.finger()) return useHeldFinger();
    useFreeFinger();
}

void Monkey::answerAlert(const Alert& alert) {
    driver_.answer(asksToQuit(alert) ? alert.buttons.back() : whim_.pick(alert.buttons));
}

void Monkey::useHeldFinger() {
    // Of 100 acts with a held finger, about 25 end the touch, 7 or 8 wait and the other 67 or so
    // drag.
    if (percent(25)) return percent(90) ? driver_.up() : driver_.cancel();
    if (percent(10)) return driver_.wait(whim_.pick(pauses));
    const Point to = percent(50) ? aim() : somewhereIn(Rect::around(*driver_.finger(), {240, 240}));
    driver_.drag(to, whim_.between(1, 12));
}

void Monkey::useFreeFinger() {
    if (percent(25)) return driver_.wait(whim_.pick(pauses));
    percent(60) ? driver_.tap(aim()) : driver_.down(aim());
}

void Monkey::interrupt() {
    // The shares are of what is left: 40 in 100 go to the background, then half of the remaining
    // 60 open an advert, and 30 send a lone event that needs no ending.
    if (percent(40)) {
        driver_.background();
        comeBack_ = [this] { driver_.foreground(); };
    } else if (percent(50)) {
        const AdvertVisit visit = whim_.pick(advertVisits);
        driver_.advert(visit.show);
        // Holds its own copy of the visit, because the local one is gone by the time this runs.
        comeBack_ = [this, visit] { driver_.advert(visit.dismiss); };
    } else {
        driver_.advert(whim_.pick(loneAdvertEvents));
    }
}

// Empties comeBack_ before calling it, so each ending runs once. Callers check first that there is
// one.
void Monkey::endInterruption() { std::exchange(comeBack_, nullptr)(); }

Point Monkey::aim() {
    const std::vector<Picture> pictures = driver_.pictures();
    Point point = aimAtOneOf(pictures);
    // Sees the point by reference, so the loop below tests each new aim. A way out is accepted one
    // time in ten.
    const auto leadsOut = [&point](const Picture& picture) {
        return picture.box.contains(point) && std::ranges::count(waysOut, picture.path) > 0;
    };
    while (std::ranges::any_of(pictures, leadsOut) && percent(90)) point = aimAtOneOf(pictures);
    return point;
}

// Buttons, tools and popups lie on top, so the later of two pictures is taken.
Point Monkey::aimAtOneOf(const std::vector<Picture>& pictures) {
    const Rect screen = Rect::at({}, stage().size());
    if (pictures.empty() || percent(10)) return somewhereIn(screen);
    const int last = static_cast<int>(pictures.size()) - 1;
    // With four pictures, the later of two even draws is the last one in 7 cases of 16 and the
    // first in only 1. The cut with the screen keeps the aim on the part that can be touched.
    const Rect target = pictures[std::max(whim_.between(0, last), whim_.between(0, last))].box.intersection(screen);
    return percent(60) ? target.center() : somewhereIn(target);
}

Point Monkey::somewhereIn(Rect area) {
    return area.center() + Point{whim_.spread(area.width / 2), whim_.spread(area.height / 2)};
}

}  // namespace zorvanta
