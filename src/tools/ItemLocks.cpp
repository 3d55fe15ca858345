/*
 * Hangs lock badges on item buttons and removes a lock once a rewarded video has been earned. A
 * badge's visibility is the lock state that offerVideo checks, while the store keeps it between
 * fillings.
 */
#include "tools/ItemLocks.hpp"

#include "core/Environment.hpp"
#include "core/VideoLockManager.hpp"
#include "engine/ParticleSystem.hpp"
#include "layers/Sounds.hpp"
#include "native/Adverts.hpp"
#include "platform/Audio.hpp"

namespace zorvanta {
namespace {

constexpr int badgeTag = 100;

class LockBadge : public Sprite {
public:
    // The index is read before addItem registers this badge, and unlock later records under that
    // same index.
    explicit LockBadge(std::shared_ptr<VideoLockManager> store)
        : Sprite("menu/lock.png"), store_(std::move(store)), lockIndex_(store_->curIndex()) {
        store_->addItem();
        // With nothing restored, the item starts out locked.
        setVisible(!store_->isRestored() || store_->getLockStateByIndex(lockIndex_));
    }

    void unlock() {
        setVisible(false);
        store_->recordUnlockItem(lockIndex_);
        Node& button = *parent();
        button.addChild(make<ParticleSystem>("particles/done.plist"), 200).setPosition(button.contentSize().center());
        audio().playEffect(sounds::iconClick);
    }

private:
    std::shared_ptr<VideoLockManager> store_;
    int lockIndex_;
};

}  // namespace

void ItemLocks::open(std::shared_ptr<VideoLockManager> store, std::vector<int> lockArray) {
    save();
    store_ = std::move(store);
    lockArray_ = std::move(lockArray);
    if (store_) store_->readFile();
}

void ItemLocks::add(ButtonLayer& button, int itemNumber) const {
    if (!store_ || std::ranges::count(lockArray_, itemNumber) == 0) return;
    const Size size = button.contentSize();
    button.addChild(make<LockBadge>(store_), 100, badgeTag).setPosition({size.width, size.height / 2});
}

void ItemLocks::save() const {
    if (store_) store_->writeFile();
}

bool ItemLocks::offerVideo(ButtonLayer& button) {
    const Weak badge(button.findChild<LockBadge>(badgeTag));
    if (!badge || !badge->isVisible()) return false;
    button.after(0.1, [] { adverts().showRewardedVideo(); });
    // The reward arrives later, when the list may have been refilled and the badge destroyed. The
    // weak reference then turns the call into nothing.
    env().recallFunction = [badge] {
        if (badge) badge->unlock();
    };
    return true;
}

}  // namespace zorvanta
