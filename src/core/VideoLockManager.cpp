/*
 * Stores which items are unlocked, each unlock lasting for the day it is stamped with. The key
 * leads to a record name that ends in the sum of the item indices, and that name leads to the
 * flags and, with a suffix, to the stamps. The item count is not stored but recovered from the
 * sum, which works because the indices run on from `baseIndex_` without gaps. `readFile` comes
 * first, then one `addItem` for each item, then `writeFile`.
 */
#include "core/VideoLockManager.hpp"

#include <charconv>

#include "core/Environment.hpp"
#include "platform/Log.hpp"
#include "platform/UserDefaults.hpp"

namespace zorvanta {
namespace {

constexpr std::size_t stampLength = 5;

// Two digits and three make the five of `stampLength`: day 7 of 2031 gives "31" and "007".
SystemTime digitsOf(Date date) { return {formatted("%02d", date.year % 100), formatted("%03d", date.dayOfYear)}; }

std::string todaysStamp() {
    // Uses the noted day, not the clock, so stamps made after midnight still match until a store
    // is read again.
    const auto [year, day] = digitsOf(env().lockDate);
    return year + day;
}

std::string stampsKey(const std::string& record) { return record + "unlock"; }

}  // namespace

void VideoLockManager::readFile() {
    const std::string record = userDefaults().getString(key_);
    const auto itemCount = itemCountOf(record);
    // Must come before `updateValuesByTime`, which compares the stamps with this day.
    env().lockDate = desktop().today();
    curIndex_ = baseIndex_;
    isRestored_ = itemCount.has_value();
    if (!itemCount) return;
    decomposite(record, *itemCount);
    updateValuesByTime();
}

void VideoLockManager::addItem() {
    // Restored items keep their state, and only the index moves on.
    if (!isRestored_) items_[curIndex_] = {};
    ++curIndex_;
}

void VideoLockManager::recordUnlockItem(int index) {
    if (index < baseIndex_) return;
    // Fills the gap below the index without touching items already there. With a base of 10, a
    // lone item 12 would give a sum that cannot be turned back into a count.
    for (int before = baseIndex_; before < index; ++before) items_.try_emplace(before);
    items_[index] = {.isUnlocked = true, .stamp = todaysStamp()};
}

void VideoLockManager::writeFile() const {
    if (items_.empty()) return;
    long long sum = 0;
    std::string flags;
    std::string stamps;
    for (const auto& [index, item] : items_) {
        sum += index;
        flags += item.isUnlocked ? '1' : '0';
        stamps += item.stamp;
    }
    const std::string record = formatted("%s*%d", key_, sum);
    userDefaults().set(key_, record);
    userDefaults().set(record, flags);
    userDefaults().set(stampsKey(record), stamps);
}

// An unknown index counts as locked.
bool VideoLockManager::getLockStateByIndex(int index) const {
    return !items_.contains(index) || !items_.at(index).isUnlocked;
}

std::optional<std::size_t> VideoLockManager::itemCountOf(const std::string& record) const {
    const auto pieces = split(record, "*");
    if (!pieces || pieces->size() < 2) return std::nullopt;
    // The last piece is taken, so the key may itself contain an asterisk.
    const std::string& digits = pieces->back();
    int sum = 0;
    // Trailing characters are refused here. A number too large for `int` leaves `sum` at 0, which
    // the check of the count refuses.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), sum).ptr != digits.data() + digits.size()) {
        return std::nullopt;
    }
    // Takes away successive indices until nothing is left: 145 with a base of 10 loses 10, 11 and
    // so on up to 19, which makes ten items. A remainder below 0 means that the sum does not fit
    // this base.
    long long left = sum;
    int count = 0;
    while (left > 0) left -= baseIndex_ + count++;
    if (count == 0 || left != 0) return std::nullopt;
    return count;
}

void VideoLockManager::decomposite(const std::string& record, std::size_t itemCount) {
    std::string flags = userDefaults().getString(record);
    std::string stamps = userDefaults().getString(stampsKey(record));
    // Flags or stamps that are too short are filled up with zeros, so items without a flag are
    // locked.
    flags.resize(itemCount, '0');
    stamps.resize(itemCount * stampLength, '0');
    for (std::size_t i = 0; i < itemCount; ++i) {
        items_[baseIndex_ + static_cast<int>(i)] = {flags[i] == '1', stamps.substr(i * stampLength, stampLength)};
    }
}

void VideoLockManager::updateValuesByTime() {
    const std::string today = todaysStamp();
    for (auto& [index, item] : items_) {
        // An expired item is reset but not removed, which keeps the indices without gaps.
        if (item.isUnlocked && item.stamp != today) item = {};
    }
}

std::optional<std::vector<std::string>> split(std::string_view text, std::string_view delimiter) {
    if (text.empty() || delimiter.empty()) return std::nullopt;
    std::vector<std::string> pieces;
    for (auto end = text.find(delimiter); end != text.npos; end = text.find(delimiter)) {
        pieces.emplace_back(text.substr(0, end));
        // The text shrinks with each piece, so the next search starts at its new beginning. "a*b*"
        // gives "a", "b" and an empty piece.
        text.remove_prefix(end + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

SystemTime getSystemTime() { return digitsOf(desktop().today()); }

Ptr<PlainScene> testScene::create() {
    VideoLockManager store("testScene", 10);
    store.readFile();
    // The first run creates items 10 to 19; later runs find them restored.
    for (int i = 0; i < 10; ++i) store.addItem();
    store.writeFile();
    for (const auto& [index, item] : store.items()) cclog("%d\t%d\t%s", index, item.isUnlocked, item.stamp);
    return make<PlainScene>();
}

}  // namespace zorvanta
