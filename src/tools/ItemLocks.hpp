#pragma once

#include <memory>
#include <vector>

#include "layers/ButtonLayer.hpp"

namespace zorvanta {

class VideoLockManager;

/// The rewarded-video locks of an item list that is filled again and again. Without a store nothing is locked.
class ItemLocks {
public:
    /// Before each filling: writes the last store, and reads this one. `lockArray` holds the locked items' numbers.
    void open(std::shared_ptr<VideoLockManager> store, std::vector<int> lockArray);
    /// Puts the lock badge on the item's button if it is one of those. Items register in the order of these calls.
    void add(ButtonLayer& button, int itemNumber) const;
    /// Writes the store, if there is one.
    void save() const;

    /// For a button's click. True if it is still locked: a video is then asked for, whose reward unlocks it.
    static bool offerVideo(ButtonLayer& button);

private:
    std::shared_ptr<VideoLockManager> store_;
    std::vector<int> lockArray_;
};

}  // namespace zorvanta
