/*
 * Plays the dressing round and checks what the girl wears, how garments fly and come off, how
 * locks, scrolling and praise behave, and what the saved picture and the photo contain. Tests
 * enter through the stored progress with begin(), or through a changed configuration with
 * beginWith(), which needs the game started first. Most then tap through pick() and compare the
 * garments found among the screen's pictures. The tests at the end repeat the play on three
 * screens, and compare the saved picture pixel by pixel with the dressing screen and the stage.
 */
#include "core/RoundProgress.hpp"
#include "core/VideoLockManager.hpp"
#include "native/Adverts.hpp"
#include "platform/Audio.hpp"
#include "platform/Files.hpp"
#include "platform/Format.hpp"
#include "playtest/rounds/PlayCare.hpp"
#include "playtest/rounds/PlayRound7.hpp"
#include "rounds/dress/DressRound.hpp"
#include "rounds/dress/Round7.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {
namespace {

/// The clothes on the screen, worn or in flight, as "dress/1".
std::vector<std::string> clothesShown(const Driver& driver) {
    std::vector<std::string> clothes;
    for (const Picture& picture : driver.pictures()) {
        // A worn "level7/dress/1.png" matches and gives "dress/1". The buttons lie under
        // "level7/ui/" and so do not count. One character after the last slash is enough, as items
        // run from 1 to 8.
        for (const std::string_view kind : kindsOfClothes) {
            if (!picture.path.starts_with("level7/" + std::string(kind))) continue;
            clothes.push_back(std::string(kind) + "/" + picture.path.substr(picture.path.rfind('/') + 1, 1));
        }
    }
    return clothes;
}

// The order is free but the match is exact: an extra garment, or the same one shown twice, fails.
auto isOutfit(const auto&... clothes) { return testing::UnorderedElementsAre(std::string(clothes)...); }

class DressRoundTest : public GameTest {
protected:
    void begin() {
        startInRound(7);
        waitForScene("round7");
        beginCareRound(*this);
    }
    void beginWith(DressLevelConfig config) {
        show(make<DressRound>(std::move(config)));
        beginCareRound(*this);
    }
    void pick(std::string_view kind, int item) { pickClothes(*this, kind, item); }
    std::vector<std::string> outfit() const { return clothesShown(*this); }
    long praisesHeard() {
        // Counts the voices of this round except "-1.mp3", which is not taken as praise.
        return std::ranges::count_if(
            sounds(), [](const auto& path) { return path.starts_with("sfx/lv7/") && path != "sfx/lv7/-1.mp3"; });
    }
};

TEST_F(DressRoundTest, CountsAsReachedOnEntry) {
    begin();
    EXPECT_EQ(RoundProgress::read().currRound, 7);
    EXPECT_EQ(audio().music(), "sfx/bgs/4 - lv7.mp3");
    EXPECT_TRUE(heard("sfx/story/lv7.mp3"));
    EXPECT_TRUE(shows("menu/1.png"));
    EXPECT_THAT(outfit(), isOutfit("dress/1", "shoes/1"));
}

TEST_F(DressRoundTest, SheWearsTheDressOrThePairAndOnlySomeThingsComeOff) {
    struct Step {
        const char* kind;
        int item;
        std::vector<std::string> outfit;
    };
    // Taking off the dress uncovers top 8 and trousers 6, so she is not left without clothes. A
    // top picked twice stays on, while shoes and gloves come off. The dress only hides the pair:
    // picking trousers 7 over it brings back top 2, chosen earlier.
    const std::vector<Step> steps{
        {"dress", 1, {"dress/1", "shoes/1"}},  // not picked before, so it goes on again
        {"dress", 1, {"top/8", "pant/6", "shoes/1"}},
        {"dress", 1, {"dress/1", "shoes/1"}},
        {"top", 2, {"top/2", "pant/6", "shoes/1"}},
        {"top", 2, {"top/2", "pant/6", "shoes/1"}},
        {"dress", 1, {"dress/1", "shoes/1"}},  // the last one picked, but hidden
        {"pant", 7, {"top/2", "pant/7", "shoes/1"}},
        {"shoes", 5, {"top/2", "pant/7", "shoes/5"}},
        {"shoes", 5, {"top/2", "pant/7"}},
        {"glove", 3, {"top/2", "pant/7", "glove/3"}},
        {"headwear", 8, {"top/2", "pant/7", "glove/3", "headwear/8"}},
        {"glove", 3, {"top/2", "pant/7", "headwear/8"}},
    };
    begin();
    for (const Step& step : steps) {
        // The steps build on each other, so the first wrong outfit ends the test, and the message
        // gives its index, counted from 0.
        pick(step.kind, step.item);
        ASSERT_THAT(outfit(), testing::UnorderedElementsAreArray(step.outfit)) << "step " << &step - steps.data();
    }
}

TEST_F(DressRoundTest, GarmentsFlyFromTheirButtonsAndTheLastOneTappedStays) {
    begin();
    const Rect worn = box("level7/dress/1.png");
    openClothes(*this, "dress");
    const Rect button = box("level7/ui/dress/2.png");
    tapClothes(*this, "dress", 2);
    // Right after the tap the garment still has the place and width of its button, which shows
    // where the flight starts.
    EXPECT_THAT(box("level7/dress/2.png").center(), isNear(button.center(), 12));
    EXPECT_NEAR(box("level7/dress/2.png").width, button.width, 5);

    tapClothes(*this, "dress", 3);  // too soon
    wait(0.25);
    tapClothes(*this, "dress", 4);
    // Dress 3 was refused, while dress 4 was accepted with dress 2 still in the air. The old dress
    // stays on until one lands, so three dresses are on screen at once.
    EXPECT_THAT(outfit(), isOutfit("dress/1", "dress/2", "dress/4", "shoes/1"));
    wait(0.55);
    EXPECT_THAT(outfit(), isOutfit("dress/4", "shoes/1"));
    EXPECT_THAT(box("level7/dress/4.png"), isNear(worn));

    // The accepted picks are 2, 4, 2 and 3. The praise count stands at 1 after the second, 2 after
    // the third and still 2 after the fourth.
    EXPECT_EQ(praisesHeard(), 1);
    pick("dress", 2);
    EXPECT_EQ(praisesHeard(), 2);
    pick("dress", 3);
    EXPECT_EQ(praisesHeard(), 2);
}

TEST_F(DressRoundTest, ACategoryOpenedAgainKeepsItsScrollPosition) {
    begin();
    // Reaching item 8 moves the list, so the position noted next differs from that of a freshly
    // opened one.
    pick("top", 8);
    const Rect last = box("level7/ui/top/8.png");
    openClothes(*this, "top");
    EXPECT_THAT(box("level7/ui/top/8.png"), isNear(last));
    openClothes(*this, "pant");
    // The scroll position belongs to a category: the trousers still open at their first item.
    EXPECT_THAT(box("level7/ui/pant/1.png").center(), isNear(Point{80, 650}));
}

TEST_F(DressRoundTest, TheMapButtonSavesHerWhateverTheAnswer) {
    begin();
    tap("menu/7.png");
    wait(1);
    tap("menu/back_to_map/3.png");
    wait(1);
    // The answer was to stay, yet the picture is already written.
    EXPECT_TRUE(files().exists(files().writablePath() + "QLM418-girl5.png"));
    EXPECT_TRUE(shows("level1/laugh.png"));
    pick("top", 1);

    tap("menu/7.png");
    wait(1);
    tap("menu/back_to_map/2.png");
    waitUntil([&] { return showsAdvert(); });
    waitForScene("map");
}

TEST_F(DressRoundTest, TheNextButtonLeadsToTheShowWithoutAnAdvert) {
    startInRound(7);
    waitForScene("round7");
    playRound7(*this);
    // The wait ends at whichever comes first, so being in the show proves that no advert came
    // before it.
    waitUntil([&] { return showsAdvert() || scene() == "show"; });
    EXPECT_EQ(scene(), "show");
}

TEST_F(DressRoundTest, ThePhotoLeavesTheBenchOut) {
    constexpr Rgba wall{0, 0, 255, 255};
    // A plain blue background makes it possible to tell from one pixel whether something covers
    // it.
    putPicture("backgrounds/lv7-i5.png", 640, 1136, wall);
    begin();
    tap("menu/15.png");
    wait(1);
    EXPECT_FALSE(showsBanner());
    tap("menu/share/1.png");
    waitUntil([&] { return alert().has_value(); });
    const auto photo = Image::load(files().writablePath() + "screenshot.jpg");
    ASSERT_TRUE(photo);
    // The point is where the first button of an opened list sits, so blue there means the bench is
    // missing. The tolerance allows for JPEG compression.
    EXPECT_THAT(photo->at({80, 650}), isNear(wall, 6));
    // The second point makes sure that she herself is still in the photo.
    EXPECT_THAT(photo->at(box("level7/dress/1.png").center()), testing::Not(isNear(wall, 40)));
}

TEST_F(DressRoundTest, AVideoUnlocksAnItemForOneDay) {
    const auto visit = [&](int day) {
        start();
        desktop().setToday({2026, day});
        // A new manager for each visit forgets what the last one held in memory, so an unlocked
        // item must come from storage.
        env().videoLockManagers["dress"] = std::make_shared<VideoLockManager>("dress");
        DressLevelConfig config = configLv7();
        config.dressItemData[2].lockArray = {2, 4};
        beginWith(std::move(config));
        openClothes(*this, "dress");
    };
    visit(36);
    EXPECT_EQ(boxes("menu/lock.png").size(), 2);
    pick("dress", 2);
    EXPECT_TRUE(showsAdvert());
    waitUntil([&] { return !showsAdvert(); });
    wait(0.5);
    // The video only removes the lock. The dress goes on with the second pick.
    EXPECT_THAT(outfit(), isOutfit("dress/1", "shoes/1"));
    pick("dress", 2);
    EXPECT_THAT(outfit(), isOutfit("dress/2", "shoes/1"));

    visit(36);
    ASSERT_EQ(boxes("menu/lock.png").size(), 1);
    // On the same day one lock remains, and its height shows that it is the one on item 4; the
    // next day both are back.
    EXPECT_FLOAT_EQ(box("menu/lock.png").center().y, box("level7/ui/dress/4.png").center().y);
    visit(37);
    EXPECT_EQ(boxes("menu/lock.png").size(), 2);
}

TEST_F(DressRoundTest, AHorizontalBenchShowsBothRowsAndScrollsTheChosenCategoryIntoView) {
    start();
    DressLevelConfig config = configLv7();
    config.dressBottomItemData.direction = ScrollDirection::horizontal;
    config.dressBottomItemData.items[3].sound = "sfx/lv5/1.mp3";
    beginWith(std::move(config));
    EXPECT_TRUE(shows("level7/ui/1a.png"));
    EXPECT_THAT(box("level7/ui/top/2.png"), isNear(Rect{200, 125, 110, 110}));

    tap({590, 60});  // the fourth category, half out of sight
    wait(0.3);
    EXPECT_TRUE(heard("sfx/lv5/1.mp3"));
    EXPECT_FALSE(shows("level7/ui/1a.png"));
    // The tapped category must slide from the edge to a centre of 532.5, and later the first one
    // back to 115.
    EXPECT_NEAR(box("level7/ui/4a.png").center().x, 600 - 7.5 - 60, 0.01);
    tap("level7/ui/glove/3.png");
    wait(0.55);
    EXPECT_THAT(outfit(), isOutfit("dress/1", "glove/3", "shoes/1"));

    tap({50, 60});
    wait(0.3);
    EXPECT_NEAR(box("level7/ui/1a.png").center().x, 40 + 15 + 60, 0.01);
}

TEST_F(DressRoundTest, EyesBlinkAgainAndAgain) {
    start();
    blink(add(make<SpriteLayer>()), 2);
    // Two passes show that the blinking repeats. One cycle takes 3.5 + 0.05 + 0.25 = 3.8 seconds.
    for (int blinks = 0; blinks < 2; ++blinks) {
        EXPECT_NEAR(waitForPicture("model/2/closeeye2.png"), 3.5, 0.02);
        EXPECT_NEAR(waitForPicture("model/2/closeeye3.png"), 0.05, 0.02);
        EXPECT_NEAR(waitForPicture("model/2/closeeye1.png"), 0.25, 0.02);
    }
}

using DressScreenTest = ScreenTest;
INSTANTIATE_TEST_SUITE_P(, DressScreenTest, threeScreens(), testing::PrintToStringParamName());

TEST_P(DressScreenTest, EveryGarmentCanBeReachedAndWorn) {
    startInRound(7, {.device = GetParam()});
    waitForScene("round7");
    beginCareRound(*this);
    for (const std::string_view kind : kindsOfClothes) {
        for (int item = 1; item <= 8; ++item) {
            pickClothes(*this, kind, item);
            ASSERT_EQ(boxes(formatted("level7/%s/%d.png", kind, item)).size(), 1) << kind << item;
        }
    }
    // A picture that one screen size lacks would be listed here.
    EXPECT_THAT(files().missing(), testing::IsEmpty());
}

/// The number of places where the picture is opaque and the screen shows something else, with the picture in `box`.
int differences(const Image& picture, const Image& screen, Rect box) {
    int count = 0;
    // Sampling starts at 0.5 so that each point falls in the middle of a pixel and not on the
    // border between two.
    for (float y = 0.5F; y < box.height; ++y) {
        for (float x = 0.5F; x < box.width; ++x) {
            const Rgba pixel = picture.at({x, y});
            // Only fully opaque pixels are compared, because translucent ones mix with whatever
            // lies behind them. A difference of up to 3 is tolerated.
            if (pixel.a == 255 && !isNear(pixel, 3).Matches(screen.at(box.origin() + Point{x, y}))) ++count;
        }
    }
    return count;
}

TEST_P(DressScreenTest, SheStandsOnTheStageExactlyAsDressed) {
    // Nothing may cover her, here or on the stage.
    for (const char* cover :
         {"particles/dressblink.plist", "particles/dressblink-ipad.plist", "show/man.png", "menu/15.png"}) {
        removeFile(cover);
    }
    startInRound(7, {.device = GetParam()});
    waitForScene("round7");
    beginCareRound(*this);
    pickClothes(*this, "top", 3);
    pickClothes(*this, "shoes", 6);
    tap("menu/7.png");  // an earlier picture, which the next button must replace
    wait(1);
    tap("menu/back_to_map/3.png");
    wait(1);
    pickClothes(*this, "dress", 5);
    while (!shows("level1/laugh.png")) pickClothes(*this, "glove", 2);
    // The banner must not lie over her in the screenshot that serves as the reference.
    adverts().hideBannerAd();
    const Image dressed = screenshot();

    tap("menu/1.png");
    waitForScene("show");
    const std::string path = files().writablePath() + nameForScreen("QLM418-girl%d.png");
    const auto saved = Image::load(path);
    ASSERT_TRUE(saved);
    // A transparent corner shows that she is saved without the background.
    EXPECT_EQ(saved->at({5, 5}).a, 0);
    // Without enough opaque pixels the comparisons below would find no differences even in an
    // empty picture.
    EXPECT_GT(std::ranges::count(saved->pixels(), 255, &Rgba::a), 100'000);
    EXPECT_EQ(differences(*saved, dressed, Rect::at({}, saved->size())), 0);
    // On the stage the same file is looked up at the place where it is shown, so this checks that
    // it appears there unscaled and unchanged.
    EXPECT_EQ(differences(*saved, screenshot(), box(path)), 0);
}

}  // namespace
}  // namespace zorvanta
