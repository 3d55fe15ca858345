/*
 * Tests the popups that ask, announce or offer something: questions, results, rating, more games,
 * the wait for an advert and saving a photo. A test shows a popup on the root layer, waits for it
 * to open, presses buttons by their picture paths, and then reads the recorded events, the
 * pictures still on screen and what the platform was asked to do. A double press is made with a
 * tap and a second press straight after it, before the popup has had time to close. The photo
 * tests also look at the files that a save leaves on disk.
 */
#include <filesystem>

#include "layers/Sounds.hpp"
#include "native/Adverts.hpp"
#include "platform/Desktop.hpp"
#include "platform/Disk.hpp"
#include "platform/Files.hpp"
#include "platform/Format.hpp"
#include "support/RootLayerTest.hpp"
#include "ui/AdLoadingPopup.hpp"
#include "ui/PhotoPopup.hpp"
#include "ui/QuestionPopups.hpp"
#include "ui/RateUsPopup.hpp"
#include "ui/ResultPopups.hpp"
#include "ui/SamplePopups.hpp"

namespace zorvanta {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

using DialogPopupsTest = RootLayerTest;

TEST_F(DialogPopupsTest, BackToMapTakesOneAnswerHoweverItsButtonsArePressed) {
    // A default record supplies the picture paths, so the test follows them if the defaults
    // change.
    const BackMapData card;
    const std::string &yes = card.yesImage, &no = card.noImage;
    // Each case pairs the presses with the one answer expected. In the last two the second press
    // comes while the card is closing, and the first one must win.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{yes}, "yes"}, {{no}, "no"}, {{yes, yes}, "yes"}, {{no, yes}, "no"}};
    for (const auto& [presses, answer] : cases) {
        // Events are cleared for each case, as ElementsAre has to match the whole list.
        events.clear();
        askBackToMap(*root, {.onYes = note("yes"), .onNo = note("no")});
        wait(0.3);
        for (const auto& button : presses) tap(button);
        wait(0.5);
        EXPECT_THAT(events, ElementsAre(answer));
        EXPECT_FALSE(shows(card.bgImage));
    }
    EXPECT_THAT(sounds(), testing::Each(sounds::close));
}

TEST_F(DialogPopupsTest, AQuestionAnswersBeforeItCloses) {
    const auto hear = [this](Answer answer) { events.emplace_back(answer == Answer::yes ? "yes" : "no"); };
    // The popup's own closing callback is ignored and note("close") passed instead, so the list
    // shows that the answer comes before the request to close.
    showPopup([&](const Callback&) { return createRemind(note("close"), hear); }, *root);
    wait(0.3);
    EXPECT_THAT(box("menu/remind/2.png").origin() - box("menu/remind/bg.png").origin(), isNear(Point{351, 100}));
    click("menu/remind/2.png");
    EXPECT_THAT(events, ElementsAre("yes", "close"));
}

TEST_F(DialogPopupsTest, APassIsCelebratedForTwoSecondsBeforeItsCard) {
    const PassData card;
    // A banner has to be on screen first, to show that the card hides it and that closing the card
    // brings it back.
    adverts().showBannerAd();
    gamePass(*root, note("quit"));
    EXPECT_NEAR(waitForPicture(card.bgImage), 2, 0.02);
    EXPECT_THAT(sounds(), ElementsAre("sfx/minigames/pass.mp3", "sfx/minigames/Congratulations.mp3"));
    EXPECT_FALSE(showsBanner());
    click(card.okImage);
    EXPECT_THAT(events, ElementsAre("quit"));
    EXPECT_TRUE(showsBanner());

    // A card without a callback must still close on its button.
    gamePass(*root, nullptr);
    waitForPicture(card.bgImage);
    click(card.okImage);
    EXPECT_FALSE(shows(card.bgImage));
}

TEST_F(DialogPopupsTest, GameOverActsOnTheFirstOfBothButtons) {
    const OverData card;
    for (const auto& [first, second] :
         {std::pair(card.yesImage, card.noImage), std::pair(card.noImage, card.yesImage)}) {
        gameOver(*root, note("retry"), note("quit"));
        wait(0.3);
        tap(first);
        // The second press falls on the other button while the card closes and must be ignored.
        // Events add up over both rounds, giving one entry per card.
        click(second);
        EXPECT_FALSE(shows(card.bgImage));
    }
    EXPECT_THAT(events, ElementsAre("retry", "quit"));
}

TEST_F(DialogPopupsTest, RatingOpensThePlatformsStoreOnceForADoubleTapAndStaysOpen) {
    const std::vector<std::pair<Device, std::string>> stores{
        {devices::android, "market://.*"}, {landscape(devices::ipad), "itms-apps://.*Software&id=42"}};
    for (const auto& [device, address] : stores) {
        startWithRoot({.device = device});
        // The environment is adjusted after the start of each round and before the popup is made.
        env().appStoreID = "42";
        showPopup(createRateUs, *root);
        // Two presses in quick succession may open a single address, and the popup stays until its
        // own close button is pressed.
        tap("menu/rateus/TRW/rate.png");
        click("menu/rateus/TRW/rate.png");
        EXPECT_THAT(desktop().openedUrls(), ElementsAre(testing::MatchesRegex(address)));
        // This background belongs to the landscape layout and must not appear in portrait.
        EXPECT_EQ(shows("menu/rateus/TRW/Lbg.png"), env().isOrientationLandscape);
        click("menu/rateus/TRW/close.png");
        EXPECT_THAT(pictures(), IsEmpty());
    }
}

TEST_F(DialogPopupsTest, TheTemplatePopupsWearTheirPlatformsStudio) {
    for (const auto& [device, studio] : {std::pair(devices::android, "HYD"), std::pair(devices::iphone5, "UZA")}) {
        startWithRoot({.device = device});
        // More games is shown first and so lies beneath the rating popup. Closing the rating must
        // leave it on screen.
        showPopup([](const Callback& close) { return sample::createMoreGames(close, env().moreGamesData); }, *root);
        showPopup(sample::createRateUs, *root);
        // The same picture names exist in a folder for each platform, so finding the button at all
        // proves that the right folder was chosen.
        click(formatted("menu/rateus/%s/1.png", studio));
        EXPECT_EQ(desktop().openedUrls().size(), 1);
        click(formatted("menu/rateus/%s/2.png", studio));
        EXPECT_FALSE(shows(formatted("menu/rateus/%s/3.png", studio)));
        EXPECT_TRUE(shows(formatted("moregames/%s/iphone/bg.png", studio)));
    }
}

TEST_F(DialogPopupsTest, ClosingTheAdvertWaitGivesTheVideoUp) {
    // The flag is raised by hand to stand for a video that is being waited for; closing the popup
    // has to lower it.
    env().fromShowFail = true;
    showPopup(createADLoading, *root);
    wait(0.3);
    EXPECT_THAT(box("menu/13.png").center(), isNear(Point{50, 1086}));
    click("menu/13.png");
    EXPECT_FALSE(env().fromShowFail);
    EXPECT_THAT(pictures(), IsEmpty());
}

// Offers a plain blue picture of the whole canvas, so that a pixel of another colour in the saved
// photo must come from something drawn over it.
class PhotoTest : public RootLayerTest {
protected:
    static constexpr Rgba blue{0, 0, 200, 255};
    static constexpr const char* saveButton = "menu/share/1.png";

    void takePhoto() {
        offerPhoto(root->addChild(make<ColorLayer>(blue, env().canvasSize)), *root);
        wait(0.3);
    }
    // The end of the range is a default directory iterator. The constructor throws if the folder
    // does not exist, so this may only be called once something has been saved.
    static std::vector<fs::path> album() { return {fs::directory_iterator(desktop().albumFolder()), {}}; }
};

TEST_F(PhotoTest, TheAlbumGetsThePictureAtFullSizeWithTheWatermark) {
    // The lower corner of the watermark for each screen size. With a logo of 40 x 40 its middle is
    // 20 further in, so for (360, 18) the pixel at (380, 38) is tested.
    const std::vector<std::pair<Device, Point>> watermarks{
        {devices::iphone4, {360, 18}}, {devices::android, {350, 12}}, {devices::ipad, {500, 19}}};
    constexpr Rgba red{200, 0, 0, 255};
    putPicture("menu/share/logo.png", 40, 40, red);
    for (const auto& [device, corner] : watermarks) {
        startWithRoot({.device = device});
        // Emptied in each round, so that the first file found is the photo just saved.
        fs::remove_all(desktop().albumFolder());
        takePhoto();
        click(saveButton);
        const Image photo = Image::decode(disk::read(album().at(0)).value()).value();
        EXPECT_EQ(photo.size(), device.visibleSize);
        // A tolerance of 8 allows for the colour shifts of JPEG compression.
        EXPECT_THAT(photo.at({3, 3}), isNear(blue, 8));
        EXPECT_THAT(photo.at(corner + Point{20, 20}), isNear(red, 8));
        EXPECT_EQ(alert().value().title, "Photo Saved!");
        answer("Ok");
        // The popup closes after the message is answered, not at the save itself.
        wait(0.2);
        EXPECT_FALSE(shows(saveButton));
    }
}

TEST_F(PhotoTest, SavingTwiceKeepsTwoPhotos) {
    takePhoto();
    tap(saveButton);
    // Unlike the questions, saving is not limited to one press: each press adds a file. The
    // messages are then answered until none is left, as the popup stays open behind them.
    click(saveButton);
    EXPECT_EQ(album().size(), 2);
    while (alert()) answer("Ok");
    wait(0.2);
    EXPECT_FALSE(shows(saveButton));
}

TEST_F(PhotoTest, AFailedSaveIsLoggedAndLeavesThePopupOpen) {
    takePhoto();
    const std::string file = files().writablePath() + "screenshot.jpg";
    // A folder with the file's name makes the first step, writing the screenshot, fail. It is
    // empty, so fs::remove can delete it again.
    fs::create_directory(file);
    click(saveButton);
    EXPECT_TRUE(logged("the photo could not be written"));

    fs::remove(file);
    // Now the screenshot can be written, but a plain file stands where the album folder should be,
    // so the second step fails. No message claims success, and the popup can still be closed by
    // hand.
    disk::replace(desktop().albumFolder(), "a file in the album's place");
    click(saveButton);
    EXPECT_TRUE(logged("the photo could not be added to the album"));
    EXPECT_FALSE(alert());
    click("menu/share/close.png");
    EXPECT_FALSE(shows(saveButton));
}

}  // namespace
}  // namespace zorvanta
