/*
 * Builds a small care round from a hand-made configuration and checks the scene around it: the
 * order of its callbacks, the check list, saving pictures, the story card, the photo, the moving
 * eyes and the locked picker items. The fixture fills config, a test alters it, and enter() shows
 * the scene and gets past its start. During that, toolsPerform hands over the ToolContext, which
 * finish() then uses to tick the rows and leave. Results are read from the screen, the log, the
 * stored defaults and the written files.
 */
#include <sys/resource.h>

#include <array>
#include <csignal>
#include <filesystem>

#include "CareTest.hpp"
#include "core/Routes.hpp"
#include "core/VideoLockManager.hpp"
#include "native/Adverts.hpp"
#include "platform/Files.hpp"
#include "platform/UserDefaults.hpp"
#include "rounds/care/CareData.hpp"
#include "rounds/care/TreatmentScene.hpp"
#include "rounds/kit/ItemPickerPanel.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;

constexpr Rgba red{255, 0, 0, 255};
constexpr Rgba blue{0, 0, 255, 255};
constexpr int eyeTag = 101;

/// While it lives, a write breaks off after its first kilobyte.
class FullDisk {
public:
    // Writing past the limit raises SIGXFSZ, which would end the test process; ignored, it lets
    // the write fail with an error instead.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Only the soft limit drops to 1024 bytes. The hard limit stays, because an unprivileged
        // process could not raise it again afterwards.
        const rlimit small{1024, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        // The limit goes back before the handler, so no write can meet the small limit with the
        // signal active again.
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*handler_)(int);
    rlimit limit_{};
};

/// A round without tasks: a red square with a blue eye, and one tool.
class TreatmentSceneTest : public CareTest {
protected:
    TreatmentSceneTest() {
        start();
        // The callback keeps the context of the latest visit: emplace replaces the one before, so
        // a test may enter more than once.
        config = {
            .baseData = {.bgSound = "sfx/bgs/3 - lv5,6.mp3", .round = 4, .bgImage = "backgrounds/lv3-i5.png"},
            .z = {{"storyboard", 10000}},
            .tag = {{"storyboard", 100}, {"eye", eyeTag}},
            .modelData = {SpriteEntry{.image = putPicture("body.png", 200, 200, red), .at = {200, 400}},
                          SpriteEntry{.image = putPicture("eye.png", 40, 40, blue), .at = {280, 480}, .tag = eyeTag}},
            .toolsData = careBench("level4", {{.image = "level4/ui/2.png", .at = {10, 40}}}),
            .checkListData = careCheckList("level4"),
            .storyData = roundStory("story/5.png", "sfx/story/lv4.mp3"),
            .toolsPerform = [this](const ToolContext& context) { round.emplace(context); }};
    }

    void enter() {
        show(createTreatmentScene(config));
        beginCareRound(*this);
    }

    // Needs a context from enter(), since it reads the optional unchecked. Ticking rows 1 to 5
    // completes the list, and only then is the round left.
    void finish() {
        for (int row = 1; row <= 5; ++row) round->layerCheckList.done(row);
        leaveCareRound(*this);
    }

    void TearDown() override {
        // The kept context is dropped before the base class tears the game down.
        round.reset();
        CareTest::TearDown();
    }

    TreatmentLevelConfig config;
    std::optional<ToolContext> round;
};

TEST_F(TreatmentSceneTest, RunsTheRoundsFunctionsInOrderAndItsMusicWhileOnStage) {
    std::vector<std::string> calls;
    // The returned function accepts one argument of whatever type, so it suits callbacks with
    // different parameters. The story's callback takes none and needs its own lambda below.
    const auto note = [&](const char* name) { return [&calls, name](const auto&) { calls.emplace_back(name); }; };
    config.baseLayerConfig = note("base");
    config.initActions = note("init");
    config.toolsPerform = [&](const ToolContext& context) {
        calls.emplace_back(context.layerMenu != nullptr ? "tools" : "tools without a menu");
        round.emplace(context);
    };
    config.otherFunctions = note("other");
    config.storyData.hideCallBack = [&] { calls.emplace_back("story"); };
    config.exitActions = note("exit");
    enter();
    EXPECT_EQ(audio().music(), config.baseData.bgSound);
    EXPECT_TRUE(showsBanner());

    finish();
    wait(0.3);
    EXPECT_THAT(calls, ElementsAre("base", "init", "tools", "other", "story", "exit"));
    EXPECT_NE(audio().music(), config.baseData.bgSound);
    // The configuration names no pictures to save, so leaving must not log a save at all.
    EXPECT_FALSE(logged("save "));
}

TEST_F(TreatmentSceneTest, TheNextButtonAndTheListComeOnceASecondAfterTheLastTick) {
    enter();
    // Row 4 is ticked twice: five calls but only four different rows, which must not count as a
    // full list.
    for (const int row : {1, 2, 3, 4, 4}) round->layerCheckList.done(row);
    wait(2);
    EXPECT_FALSE(shows("menu/1.png"));

    round->layerCheckList.done(5);
    EXPECT_NEAR(waitForPicture("menu/1.png"), 1, 0.04);
    wait(2);
    tap("menu/13.png");
    wait(2);
    // A repeated tick of the last row, after the list has been dismissed, must not bring it back.
    round->layerCheckList.done(5);
    wait(3);
    EXPECT_FALSE(shows("level4/ui/check list/2.png"));
}

TEST_F(TreatmentSceneTest, TheMapButtonAsksFirstAndRecordsNothing) {
    config.saveImages = {{.name = "model.png"}};
    enter();
    // The first answer keeps the child in the round, as the check at the top of the second pass
    // shows; the second leads to the map.
    for (const char* answer : {"menu/back_to_map/3.png", "menu/back_to_map/2.png"}) {
        EXPECT_TRUE(shows("body.png"));
        tap("menu/7.png");
        wait(0.6);
        tap(answer);
        wait(0.6);
    }
    waitForScene("map");
    EXPECT_LE(userDefaults().getInteger("CURR_ROUND"), 1);
    EXPECT_FALSE(files().exists(files().writablePath() + "model.png"));
}

TEST_F(TreatmentSceneTest, APictureThatCannotBeSavedIsLoggedAndTheChildGoesOn) {
    userDefaults().set("CURR_ROUND", 6);
    // A directory with something in it stands where the picture should go, so the file cannot take
    // its place and the save must fail.
    std::filesystem::create_directories(files().writablePath() + "blocked.png/kept");
    const auto second = make<ColorLayer>(blue, Size{50, 50});
    config.saveImages = {{.name = "blocked.png"}, {.name = "second.png", .layer = *second}};
    enter();
    finish();
    waitForScene("map");
    EXPECT_TRUE(logged("save blocked.png Fail!"));
    EXPECT_TRUE(std::filesystem::exists(files().writablePath() + "blocked.png/kept"));
    EXPECT_TRUE(logged("save second.png Succeed!"));
    // Round 4 was finished, yet the stored 6 stays: finishing an earlier round must not lower the
    // progress.
    EXPECT_EQ(userDefaults().getInteger("CURR_ROUND"), 6);
}

TEST_F(TreatmentSceneTest, ASaveThatBreaksOffLeavesTheEarlierPictureWhole) {
    const std::string path = files().writablePath() + "model.png";
    ASSERT_TRUE(files().write(path, "the earlier picture"));
    config.saveImages = {{.name = "model.png"}};
    enter();
    {
        // The shortage covers just the leaving, during which the picture is written; it ends with
        // the block, before the walk to the map.
        const FullDisk fullDisk;
        finish();
    }
    EXPECT_TRUE(logged("save model.png Fail!"));
    EXPECT_EQ(files().read(path), "the earlier picture");
    waitForScene("map");
}

TEST_F(TreatmentSceneTest, ASavedPictureTakesItsOffsetAndLeavesOutHiddenTags) {
    // With round 7 the scene leads on to the show, where the other tests, with round 4, end on the
    // map.
    config.baseData.round = 7;
    config.saveImages = {{.name = "model.png", .hideTags = {eyeTag}}};
    config.saveImagesOffset = {10, 20};
    enter();
    finish();
    // The eye is hidden for the picture only and must be visible again afterwards.
    EXPECT_TRUE(round->layerModel.child(eyeTag).isVisible());
    const Image picture = Image::load(files().writablePath() + "model.png").value_or(Image());
    // The offset enlarges the picture: 640 + 10 by 1136 + 20.
    EXPECT_EQ(picture.size(), (Size{650, 1156}));
    EXPECT_EQ(picture.at({300, 500}), red);
    waitForScene("show");
}

TEST_F(TreatmentSceneTest, ThePhotoLeavesOutTheBench) {
    // The bench becomes a plain blue picture, so blue at the point tested below would betray it in
    // the photo.
    putPicture("level4/ui/bench.png", 640, 976, blue);
    enter();
    tap("menu/15.png");
    wait(0.6);
    const Rect body = box("body.png");
    EXPECT_TRUE(shows("menu/share/close.png"));
    EXPECT_TRUE(shows("level4/ui/bench.png"));
    // The point lies off the centre and clear of the blue eye, whose colour could be mistaken for
    // the bench.
    EXPECT_THAT(screenshot().at(body.center() + Point{50, 70}), isNear(red));
}

TEST_F(TreatmentSceneTest, AStoryCardTakenAwayBeforeItsTimeIsNotMissed) {
    show(createTreatmentScene(config));
    step();
    // The story card is found by its tag 100 and removed from its own layer, so the list of the
    // scene's children being walked here does not change.
    for (const Ptr<Node>& layer : director().runningScene()->children()) {
        if (Node* story = layer->findChild(100)) story->removeFromParent();
    }
    wait(0.5);
    EXPECT_FALSE(shows("story/5.png"));
}

TEST_F(TreatmentSceneTest, EyesFollowAToolOfEitherBench) {
    config.movingeyeData = {1};
    for (const bool paged : {false, true}) {
        config.toolsData.shouldScroll = paged;
        enter();
        const Point rest = box("eye.png").center();
        down(box("level4/ui/2.png").center());
        drag({80, 300}, 10);
        // The tool ends level with the eye and to its right, so the expected shift is purely
        // sideways, by 5.
        drag({600, rest.y}, 10);
        EXPECT_THAT(box("eye.png").center(), isNear(rest + Point{5, 0})) << paged;
        up();
    }
}

TEST_F(TreatmentSceneTest, ALockedItemOfThePickerIsChosenOnlyAfterAVideo) {
    std::vector<int> chosen;
    config.exitActions = savePickerLocks;
    enter();
    ItemPickerPanel& picker = buildPickerPanel(*round, {.image = "level4/ui/bench2.png"});
    const PickerListData list{.iconsFormat = "level4/ui/icons/dress/%d.png",
                              .clickCallback = [&](int number) { chosen.push_back(number); },
                              .lockArray = {2},
                              .videoLockManager = std::make_shared<VideoLockManager>("dresses")};
    picker.showPickerPanel();
    picker.fillPickerList(list);
    chooseItem(*this, list.iconsFormat, 2);
    EXPECT_THAT(chosen, testing::IsEmpty());
    // Both the lock and the advert must be gone. The video only unlocks item 2; a second tap is
    // needed to choose it.
    waitUntil([this] { return !shows("menu/lock.png") && !showsAdvert(); });
    chooseItem(*this, list.iconsFormat, 2);
    EXPECT_THAT(chosen, ElementsAre(2));

    closePanel(*this);
    finish();
    // A new manager with the same name knows only what savePickerLocks left in the file when the
    // round was left.
    VideoLockManager stored("dresses");
    stored.readFile();
    EXPECT_FALSE(stored.getLockStateByIndex(10));
}

TEST_F(TreatmentSceneTest, VisitsLeaveNoNodesBehind) {
    // The banner is up for both counts, here and at the end, so its nodes cannot make a difference
    // between them.
    adverts().showBannerAd();
    const int nodes = Node::aliveCount();
    // Each is left with a popup or a picker open.
    const std::array<std::pair<int, const char*>, 3> visits{
        {{1, "level1/ui/4.png"}, {4, "level4/ui/5.png"}, {5, "level5/ui/5a.png"}}};
    for (std::size_t visit = 0; visit < 10; ++visit) {
        // Ten visits run through the three rounds in turn, so round 1 is entered four times and
        // rounds 4 and 5 three times each.
        const auto [number, tool] = visits.at(visit % visits.size());
        show(routes().round(number));
        beginCareRound(*this);
        tap(tool);
    }
    // The last round must be replaced too, or its own nodes would be counted as left behind.
    show(make<PlainScene>());
    adverts().showBannerAd();
    step();
    EXPECT_EQ(Node::aliveCount(), nodes);
}

}  // namespace
}  // namespace zorvanta
