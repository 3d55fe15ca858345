#include "core/VideoLockManager.hpp"
#include "platform/UserDefaults.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using testing::Optional;

class VideoLockManagerTest : public GameTest {
protected:
    VideoLockManagerTest() {
        start();
        desktop().setToday({2007, 36});
    }

    static VideoLockManager filled(int items) {
        VideoLockManager store("hats");
        store.readFile();
        for (int i = 0; i < items; ++i) store.addItem();
        return store;
    }
    static std::vector<std::string> stored() {
        const std::string record = userDefaults().getString("hats");
        return {record, userDefaults().getString(record), userDefaults().getString(record + "unlock")};
    }
};

TEST_F(VideoLockManagerTest, AnUnlockIsStoredAndLastsUntilTheDayChanges) {
    filled(0).writeFile();
    EXPECT_TRUE(userDefaults().all().empty());

    auto store = filled(3);
    desktop().setToday({2007, 37});
    store.recordUnlockItem(11);
    store.writeFile();
    EXPECT_THAT(stored(), ElementsAre("hats*33", "010", "000000703600000")) << "stamped with the day of the reading";

    for (const auto& [today, isLocked] : {std::pair(Date{2007, 36}, false), {{2007, 37}, true}, {{2008, 36}, true}}) {
        desktop().setToday(today);
        EXPECT_EQ(filled(3).getLockStateByIndex(11), isLocked);
        EXPECT_TRUE(filled(3).getLockStateByIndex(10));
    }
}

TEST_F(VideoLockManagerTest, ARestoredStoreKeepsItsSizeUntilAnItemBeyondItIsUnlocked) {
    filled(2).writeFile();
    auto store = filled(4);
    EXPECT_TRUE(store.isRestored() && store.getLockStateByIndex(13));
    EXPECT_EQ(store.curIndex(), 14);
    store.writeFile();
    EXPECT_EQ(stored()[0], "hats*21");

    store.recordUnlockItem(13);
    store.writeFile();
    EXPECT_THAT(stored(), ElementsAre("hats*46", "0001", "00000000000000007036"));
}

TEST_F(VideoLockManagerTest, DamagedRecordsLeaveItemsLocked) {
    for (const char* record :
         {"hats", "hats*", "hats*x", "hats*21x", "hats*22", "hats*0", "hats*-10", "hats*1e99", "hats*99999999999999"}) {
        userDefaults().set("hats", record);
        EXPECT_FALSE(filled(0).isRestored()) << record;
    }
    userDefaults().set("hats", "hats*33");
    userDefaults().set("hats*33", "11");
    userDefaults().set("hats*33unlock", "0703607");
    filled(3).writeFile();
    EXPECT_THAT(stored(), ElementsAre("hats*33", "100", "070360000000000"));
}

TEST_F(VideoLockManagerTest, HelpersAndTestScene) {
    EXPECT_THAT(split("a**b**", "**"), Optional(ElementsAre("a", "b", "")));
    EXPECT_FALSE(split("", "*") || split("a", ""));
    EXPECT_EQ(pairsByKeys(std::unordered_map<int, int>{{2, 0}, {1, 0}, {3, 0}}).begin()->first, 1);
    EXPECT_EQ(getSystemTime().year + getSystemTime().day, "07036");

    show(testScene::create());
    EXPECT_EQ(userDefaults().getString("testScene*145"), "0000000000");
    EXPECT_TRUE(logged("19\t0\t00000"));
}

}  // namespace
}  // namespace zorvanta
