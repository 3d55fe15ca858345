/*
 * Keeps the progress of numbered tasks and shows it on a card that slides in from the right.
 * `done` records progress and pops a mark over the button, but the ticks on the card catch up only
 * when `show` next runs. `show` and `hide` mirror each other: they swap the button for the card,
 * and decide whether touches may pass through the layer to what lies behind.
 */
#include "layers/CheckList.hpp"

#include "core/Environment.hpp"
#include "layers/Layout.hpp"
#include "layers/Popup.hpp"
#include "layers/Sounds.hpp"
#include "native/Adverts.hpp"
#include "platform/Audio.hpp"
#include "platform/Log.hpp"

namespace zorvanta {
namespace {

constexpr int itemTagBase = 1000;

// One canvas width right of the centre, so a slide by minus one width ends in the middle: on a
// canvas 1000 wide, from x = 1500 to 500.
Point besideTheScreen() { return env().canvasSize.center() + Point{env().canvasSize.width, 0}; }

}  // namespace

CheckList::CheckList(const CheckListData& data)
    : button_(layout(ButtonEntry{
          .image = data.btn.image,
          .at = data.btn.at,
          .z = 1,
          .tag = 9999,
          .touch = 1,
          .attributes = {.touchSound = sounds::menuClick, .minClickInterval = 1, .clickHandler = [this] { show(); }}})),
      backdrop_(addChild(createFullScreenDarkLayer(), 10)),
      card_(addResponder(make<SpriteLayer>(data.popup.bgImage), {.z = 11})),
      doneMark_(addChild(make<Sprite>(data.doneOne), 6)),
      test_(data.test) {
    // While the card is closed, the layer is hit only where its button is, which leaves the rest
    // of the scene playable.
    touchThroughTransparent = true;
    backdrop_.setPosition(env().canvasSize.center());
    backdrop_.setVisible(false);
    doneMark_.setPosition(button_.position());
    doneMark_.setVisible(false);
    buildCard(data.popup);
}

void CheckList::buildCard(const CheckListData::Card& data) {
    card_.setPosition(besideTheScreen());
    card_.setScale(data.scale);
    card_.setVisible(false);
    auto& close =
        addCloseButton(card_, data.close.image, data.close.at, {.z = 10, .tag = 10000, .touch = 1}, [this] { hide(); });
    // A quick second tap within these 2 s cannot run `hide` again.
    close.minClickInterval = 2;
    int tag = itemTagBase;
    for (const Point at : data.checkXY) {
        // The tag is raised before use, so task 1 has the tick tagged 1001.
        tasks_.push_back({card_.layout(SpriteEntry{.image = data.checkImage, .at = at, .z = 2, .tag = ++tag})});
    }
}

void CheckList::done(int index) {
    if (!isTask(index)) return;
    // Only the step from open to done counts. Calling this twice after one reset adds 1, not 2.
    if (std::exchange(tasks_[index - 1].progress, Progress::done) == Progress::open) ++checkDoneCounter_;
    audio().playEffect(sounds::check);
    doneMark_.stopAllActions();
    // The mark may still be shrinking from the task before, so its scale is set anew.
    doneMark_.setScale(1.2F);
    doneMark_.setVisible(true);
    doneMark_.runAction(spawn(scaleTo(1.5, 0.2F), fadeOut(1.5)));
    if (checkDoneCounter_ >= std::ssize(tasks_)) notify(allDoneCallBack);
}

bool CheckList::isDone(int index) const { return isTask(index) && tasks_[index - 1].progress == Progress::done; }

void CheckList::reset(int index) {
    if (isTask(index)) tasks_[index - 1].progress = Progress::open;
}

void CheckList::resetAll() {
    for (Task& task : tasks_) task.progress = Progress::open;
    // With 3 tasks and the counter left at 3, the first `done` of a new round would already report
    // them all done.
    checkDoneCounter_ = 0;
}

void CheckList::show() {
    button_.setVisible(false);
    cclog("-- show checklist --");
    touchThroughTransparent = false;
    // A `hide` less than 1.7 s ago still has this pending, and it would take the backdrop away
    // from under the reopened card.
    backdropHiding_.stop();
    backdrop_.setVisible(true);
    card_.setVisible(true);
    card_.setPosition(besideTheScreen());
    // This also drops the rest of a slide out, which would let touches through again and hide the
    // card.
    card_.stopAllActions();
    card_.runAction(slideCardBy(-env().canvasSize.width));
    revealTicks();
    adverts().hideBannerAd();
}

void CheckList::revealTicks() {
    int revealed = 0;
    for (const Task& task : tasks_) {
        if (!task.tick) continue;
        task.tick->setVisible(test_);
        if (task.progress != Progress::done) continue;
        // The delay grows with the ticks revealed, not with the task number: if tasks 2 and 5 are
        // done, their ticks appear after 1.6 s and 1.7 s.
        card_.after(1.5 + 0.1 * ++revealed, [tick = task.tick] {
            if (!tick) return;
            tick->setVisible(true);
            audio().playEffect(sounds::check);
        });
    }
}

void CheckList::hide() {
    button_.setVisible(true);
    cclog("-- close checklist --");
    // Touches pass through again only once the card has left, so nothing behind it reacts during
    // the slide.
    card_.runAction(
        sequence(slideCardBy(env().canvasSize.width), call([this] { touchThroughTransparent = true; }), hideNode()));
    backdropHiding_.stop();
    backdropHiding_ = after(1.7, [this] { backdrop_.setVisible(false); });
    adverts().showBannerAd();
}

}  // namespace zorvanta
