/*
 * Tests the scene that shows two saved figures, read from picture files in the writable folder
 * whose names end in a digit for the screen. The tests plant coloured squares there with
 * `saveFigure`, or play the rounds that lead up to the scene, and then judge it by the boxes and
 * colours on the screen. Figures are saved before `show` builds the scene, and showing it again
 * picks up whatever the files hold by then. Starting another game keeps the data folder, so
 * figures carry over between starts within one test.
 */
#include <filesystem>

#include "platform/Audio.hpp"
#include "platform/Files.hpp"
#include "playtest/rounds/PlayRound4.hpp"
#include "playtest/rounds/PlayRound7.hpp"
#include "rounds/SaveImages.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {
namespace {

constexpr const char* dad = "show/man.png";
constexpr Rgba red{255, 0, 0, 255};
constexpr Rgba blue{0, 0, 255, 255};

class ShowTest : public GameTest {
protected:
    static std::string saved(const std::string& name) { return files().writablePath() + "QLM418-" + name + ".png"; }

    /// A figure 200 square whose right half is transparent.
    static void saveFigure(const std::string& name, Rgba color) {
        // The two unlike halves let a test tell a touch on the figure from one on its empty part,
        // and a mirrored figure from an unturned one.
        Image picture(200, 200);
        for (int y = 0; y < 200; ++y) std::fill_n(picture.row(y), 100, color);
        ASSERT_TRUE(picture.savePng(saved(name)));
    }

    /// The height on the screen of the picture's lowest opaque pixel.
    float solesOf(const std::string& path) const {
        const Image picture = Image::load(path).value();
        // Counting back from the last pixel and dividing by the width gives the rows at the bottom
        // without an opaque pixel. With 1000 such pixels at the end of a picture 200 wide, that is
        // 5 rows, which a box half as high as the picture turns into 2.5 units above its lower
        // edge. Only an alpha of exactly 255 counts as opaque.
        const auto fromTheEnd = std::ranges::find(picture.pixels().rbegin(), picture.pixels().rend(), 255, &Rgba::a) -
                                picture.pixels().rbegin();
        const auto emptyRows = fromTheEnd / picture.width();
        return box(path).y + static_cast<float>(emptyRows) * box(path).height / picture.size().height;
    }

    Rgba colorAt(Point point) const { return screenshot().at(point); }
};

TEST_F(ShowTest, EachScreenShowsTheFiguresThatItSaved) {
    struct Case {
        Device device;
        std::string digit;
        Rect girl;
        Rect littleGirl;
    };
    for (const Case& each :
         {Case{devices::iphone4, "4", Rect::around({150, 530}, {200, 200}), Rect::around({300, 220}, {100, 100})},
          {devices::android, "5", Rect::around({150, 500}, {200, 200}), Rect::around({300, 280}, {120, 120})},
          {devices::ipad, "6", Rect::around({200, 400}, {200, 200}), Rect::around({360, 300}, {120, 120})}}) {
        start({.device = each.device});
        // Neither figure exists for this digit yet, so the scene has to manage without them.
        show(routes().show());
        EXPECT_EQ(pictures().size(), 4) << "the stage, Dad and two buttons";

        saveFigure("girl" + each.digit, red);
        saveFigure("littleGirl" + each.digit, blue);
        show(routes().show());
        EXPECT_THAT(box(saved("girl" + each.digit)), isNear(each.girl));
        EXPECT_THAT(box(saved("littleGirl" + each.digit)), isNear(each.littleGirl));
        EXPECT_THAT(files().missing(), testing::IsEmpty());
    }
}

TEST_F(ShowTest, BothSistersComeFromTheirRoundsAndStandOnTheFloor) {
    for (const Device& device : {devices::iphone4, devices::android, devices::ipad}) {
        startInRound(4, {.device = device});
        playRound4(*this);
        // This ends the first game but keeps its data folder, so what round 4 saved is still there
        // when the show follows round 7.
        startInRound(7, {.device = device});
        playRound7(*this);
        waitForScene("show");
        for (const char* sister : {"girl%d", "littleGirl%d"}) {
            EXPECT_THAT(solesOf(saved(nameForScreen(sister))), testing::AllOf(testing::Gt(0), testing::Lt(150)))
                << sister;
        }
    }
}

TEST_F(ShowTest, AFigureSavedAgainIsShownAnewAndADamagedOneIsLeftOut) {
    start();
    for (const Rgba color : {red, blue}) {
        // Both passes write to the same path, so a picture remembered from the first pass would
        // show up as red in the second.
        saveFigure("girl5", color);
        show(routes().show());
        EXPECT_THAT(colorAt({100, 500}), isNear(color));
    }

    std::string scrambled = files().read(saved("girl5")).value();
    // Eight letters replace eight bytes, so the file keeps its length and its beginning and is
    // damaged only in the middle. The other file is no picture from its first byte on.
    scrambled.replace(scrambled.size() / 2, 8, "scramble");
    files().write(saved("girl5"), scrambled);
    files().write(saved("littleGirl5"), "no picture");
    show(routes().show());
    EXPECT_FALSE(shows(saved("girl5")));
    EXPECT_FALSE(shows(saved("littleGirl5")));
    EXPECT_TRUE(shows(dad));
}

TEST_F(ShowTest, ATouchOnAFigureTurnsItBringsItForwardAndDragsIt) {
    start();
    saveFigure("girl5", red);
    show(routes().show());
    // The figure's box spans x from 50 to 250 and only its left half is opaque, so x = 200 lies on
    // the transparent part and the drag must not move it.
    swipe({200, 500}, {220, 300});
    EXPECT_THAT(box(saved("girl5")).center(), isNear(Point{150, 500})) << "a transparent pixel took the touch";

    // The stroke goes 280 to the right, which takes the centre from 150 to 430. The box then ends
    // at 530, and x = 480 is red only if the opaque half has changed sides.
    swipe({100, 500}, {380, 500});
    EXPECT_THAT(box(saved("girl5")).center(), isNear(Point{430, 500}));
    EXPECT_THAT(colorAt({480, 500}), isNear(red)) << "she has turned round, and stands before Dad";
}

TEST_F(ShowTest, ThePhotoShowsTheStageAsArrangedWithoutTheButtons) {
    // A solid blue button is easy to recognise, so its colour in the photo would give it away.
    putPicture("menu/15.png", 100, 100, blue);
    start();
    saveFigure("girl5", red);
    show(routes().show());
    // The figure rises by 200 to a centre of (150, 700) and turns, so its opaque half now covers x
    // from 150 to 250. That is why the photo must be red at (200, 700).
    swipe({100, 500}, {100, 700});
    wait(0.6);
    EXPECT_TRUE(showsBanner());
    const Point onButton = box("menu/15.png").center();

    tap("menu/15.png");
    wait(0.5);
    EXPECT_TRUE(heard("sfx/common/camera.mp3"));
    EXPECT_FALSE(showsBanner());
    tap("menu/share/1.png");
    wait(0.5);
    answer("Ok");
    wait(0.5);
    EXPECT_TRUE(showsBanner());

    const std::filesystem::directory_iterator album(dataDir() + "/album");
    const Image photo = Image::load(album->path()).value();
    EXPECT_THAT(photo.at({200, 700}), isNear(red, 10));
    EXPECT_THAT(photo.at(onButton), testing::Not(isNear(blue, 10)));
}

TEST_F(ShowTest, TheBackButtonAsksAndThenLeadsToTheMapInSilence) {
    start();
    show(routes().show());
    EXPECT_TRUE(heard("sfx/story/show.mp3"));
    // The first choice has to leave the scene as it was: the second pass finds the music still
    // playing and the back button still at work. Only the second choice leads away.
    for (const char* choice : {"menu/back_to_map/3.png", "menu/back_to_map/2.png"}) {
        wait(1);
        EXPECT_EQ(audio().music(), "sfx/bgs/5 - Show.mp3");
        tap("menu/7.png");
        wait(0.5);
        tap(choice);
    }
    waitUntil([this] { return showsAdvert(); });
    EXPECT_EQ(audio().music(), std::nullopt);
    waitForScene("map");
}

}  // namespace
}  // namespace zorvanta
