#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Director.hpp"

namespace zorvanta {

/// Which items of one list a rewarded video has unlocked for today, kept in three entries of the user defaults.
/// A list reads its store, adds each lockable item in order, and writes the store back when it is left.
class VideoLockManager {
public:
    struct Item {
        bool isUnlocked = false;
        std::string stamp = "00000";  ///< the day of the unlock: two digits of the year, three of the day
    };

    explicit VideoLockManager(std::string key, int baseIndex = 10)
        : key_(std::move(key)), baseIndex_(baseIndex), curIndex_(baseIndex) {}

    /// Locks again what was unlocked on another day. A record without a sound sum counts as nothing stored.
    void readFile();
    /// Registers the item at `curIndex` as locked, unless the store was restored, and moves on to the next index.
    void addItem();
    /// Stamps the item with the day on which any store was last read.
    void recordUnlockItem(int index);
    /// Does not flush, and writes nothing while there are no items.
    void writeFile() const;

    /// True while the item is locked, and for one that was never registered.
    bool getLockStateByIndex(int index) const;
    int curIndex() const { return curIndex_; }
    bool isRestored() const { return isRestored_; }
    const std::map<int, Item>& items() const { return items_; }

private:
    std::optional<std::size_t> itemCountOf(const std::string& record) const;
    void decomposite(const std::string& record, std::size_t itemCount);
    void updateValuesByTime();

    std::string key_;
    int baseIndex_;
    int curIndex_;
    bool isRestored_ = false;
    std::map<int, Item> items_;  ///< without gaps from `baseIndex_`, so the sum of their indices tells their number
};

/// The pieces between the delimiters, empty ones included. Nothing for an empty text or delimiter.
std::optional<std::vector<std::string>> split(std::string_view text, std::string_view delimiter);

/// Any table's entries in ascending order of their keys.
template <class Table>
auto pairsByKeys(const Table& table) {
    return std::map<typename Table::key_type, typename Table::mapped_type>(table.begin(), table.end());
}

struct SystemTime {
    std::string year;  ///< two digits
    std::string day;   ///< of the year, three digits
};

SystemTime getSystemTime();

namespace testScene {

/// An empty scene. Making it takes a store of ten items through the user defaults, and shows them in the log.
Ptr<PlainScene> create();

}  // namespace testScene
}  // namespace zorvanta
