/*
 * Plays a finger on the map menu, on a menu filled by hand and on the top bar, then compares what
 * is drawn and heard with what is expected. Hooks and the replaced loading route write into one
 * shared list, events, whose order tells which button, or the layer behind, took a touch.
 * Animations run while the test waits, so the lengths of the waits matter.
 */
#include "platform/Audio.hpp"
#include "support/RootLayerTest.hpp"
#include "ui/Menus.hpp"
#include "ui/SpaMenu.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* closedToggle = "menu/20.png";
constexpr const char* openToggle = "menu/12.png";
constexpr const char* homeButton = "menu/2.png";
constexpr const char* resetButton = "menu/9.png";
constexpr const char* rateButton = "menu/11.png";
constexpr Point togglePlace{580, 1086};

class MenusTest : public RootLayerTest {
protected:
    // The loading route hands over the next scene at once, so leaving a screen adds one entry that
    // tells whether an interstitial was asked for.
    MenusTest() {
        routes().loading = [this](const LoadingArgs& args) {
            events.emplace_back(args.adType == AdType::interstitial ? "advert" : "no advert");
            return args.nextScene();
        };
    }

    MenuLayer& addMapMenu(const MenuAttributes& extras = {}) { return root->addResponder(createMapMenu(extras)); }
    void toggle() {
        tap(togglePlace);
        wait(0.7);
    }
    MenuAttributes::Handler noting(const std::string& event) {
        return [hook = note(event)](MenuLayer&) { hook(); };
    }
    static SceneFactory sceneNamed(const std::string& name) {
        return [name] {
            auto scene = make<PlainScene>();
            scene->name = name;
            return scene;
        };
    }
};

TEST_F(MenusTest, TheMapMenuOpensSidewaysAndDownwardsAndIgnoresADoubleTap) {
    addMapMenu();
    tap(togglePlace);
    // The tap inside toggle() falls here, half a second into the opening, and is ignored. Were it
    // obeyed, the menu would turn back and a second sound would be heard.
    wait(0.5);
    toggle();
    EXPECT_TRUE(shows(openToggle));
    EXPECT_THAT(box(homeButton).center(), isNear(togglePlace + Point{-105, 0}));
    EXPECT_THAT(box(resetButton).center(), isNear(togglePlace + Point{0, -109}));
    // The buttons below the toggle stand 109 apart, so this is the third slot: 3 * 109 = 327.
    EXPECT_THAT(box(rateButton).center(), isNear(togglePlace + Point{0, -327}));
    EXPECT_THAT(sounds(), ElementsAre("sfx/common/menu toggle.mp3"));
    toggle();
    EXPECT_EQ(pictures().back().path, closedToggle);
    EXPECT_THAT(box(rateButton).center(), isNear(togglePlace));
}

TEST_F(MenusTest, ButtonsActOnlyWhileOutAndAllButHomeCloseTheMenu) {
    const MenuLayer& menu = addMapMenu({.onReset = noting("reset"), .onHome = noting("home")});
    root->tapHandler = note("behind");
    tap(togglePlace);
    wait(0.3);
    // After 0.3 s the button is still on its way out and lets the touch through, which gives the
    // first "behind"; 0.4 s later the buttons answer.
    tap(resetButton);
    wait(0.4);
    click(homeButton);
    EXPECT_TRUE(menu.isExpanded());
    tap(resetButton);
    EXPECT_FALSE(menu.isExpanded());
    tap(resetButton);
    EXPECT_THAT(events, ElementsAre("behind", "home", "reset", "behind"));
}

TEST_F(MenusTest, HurriedTapsLeaveNoHiddenButtonOverTheToggleAndTheToggleShowsTheTruth) {
    addMapMenu({.onHome = noting("home")});
    toggle();
    // No wait follows this tap, nor the one on reset below, so the toggle is pressed right after a
    // button. The last two checks hold its picture against the real place of a button.
    tap(homeButton);
    toggle();
    toggle();
    EXPECT_THAT(events, ElementsAre("home"));
    tap(resetButton);
    toggle();
    EXPECT_TRUE(shows(openToggle));
    EXPECT_THAT(box(resetButton).center(), isNear(togglePlace + Point{0, -109}));
}

TEST_F(MenusTest, TheSoundButtonShowsAndSwitchesTheMute) {
    env().soundMute(true);
    addMapMenu();
    toggle();
    click("menu/5b.png");
    EXPECT_EQ(audio().effectsVolume(), 1);
    wait(0.1);
    toggle();
    click("menu/5a.png");
    EXPECT_EQ(audio().musicVolume(), 0);
    EXPECT_TRUE(shows("menu/5b.png"));
}

TEST_F(MenusTest, HomeAsksFirstAndThenLeavesWithAnAdvert) {
    addMapMenu({.homeSceneCreateFunc = sceneNamed("start")});
    toggle();
    tap(homeButton);
    answer("Cancel");
    // This is longer than the 0.4 s that leaving takes, so an empty list means that Cancel stopped
    // it and not that it is late.
    wait(1);
    EXPECT_THAT(events, IsEmpty());
    tap(homeButton);
    answer("Yes");
    EXPECT_NEAR(waitForScene("start"), 0.4, 0.05);
    EXPECT_THAT(events, ElementsAre("advert"));
}

TEST_F(MenusTest, AMenuOfOnesOwnPlacesItsFixedAndMetaButtons) {
    MenuLayer& menu = root->addResponder(make<MenuLayer>(
        MenuAttributes{.hButtonPadding = 10, .topLeftOffset = {0, 0}, .nextSceneCreateFunc = sceneNamed("next")}));
    menu.screenshotLayer = *root;
    const auto item = [this](MenuButton type, const std::string& picture) {
        return MenuItem{.type = type, .normalSprite = putPicture(picture, 80, 60)};
    };
    menu.addMetaButton(item(MenuButton::forward, "forward.png"));
    menu.addMetaButton(item(MenuButton::backward, "backward.png"));
    // A sound item is not taken as a meta button, nor a menu item as a horizontal one; the shared
    // picture name lets one check cover both.
    menu.addMetaButton(item(MenuButton::sound, "ignored.png"));
    menu.addHButton(item(MenuButton::menu, "ignored.png"));
    menu.addHButton(item(MenuButton::reset, "reset.png"));
    menu.addHButton({.type = MenuButton::camera, .normalSprite = putPicture("camera.png", 80, 60), .isFixed = true});
    menu.addHButton({.type = MenuButton::morePage});
    EXPECT_FALSE(shows("ignored.png"));
    EXPECT_THAT(box("forward.png").origin(), isNear(Point{552, 1066}));
    // Each picture is 80 wide and the padding is 10, so the second one starts at 552 - 80 - 10 =
    // 462.
    EXPECT_THAT(box("backward.png").origin(), isNear(Point{462, 1066}));
    EXPECT_EQ(box("camera.png").x, 90);

    // With false the buttons reach their places without a wait. Reset now needs room before the
    // fixed camera, which moves by 80 + 10, from 90 to 180.
    menu.expandMenu(false);
    EXPECT_EQ(box("camera.png").x, 180);
    EXPECT_EQ(box("moregames/mg.png").x, 270);
    click("camera.png");
    click("menu/share/close.png");
    tap("forward.png");
    waitForScene("next");
    EXPECT_THAT(events, ElementsAre("no advert"));
}

TEST_F(MenusTest, TheTopBarCallsItsHooksAndLetsOtherTouchesThrough) {
    SpaMenu& bar = root->addResponder(createSpaMenu());
    bar.mapCallBack = note("map");
    bar.nextCallBack = note("next");
    bar.savePictureHandler = [hook = note("photo")](SpaMenu&) { hook(); };
    root->tapHandler = note("behind");
    tap(bar.nextButton().position());
    bar.nextButton().setVisible(true);
    // The second press on the last picture directly follows the first and falls through to the
    // root, so there is one "photo" and one camera sound.
    for (const char* button : {"menu/1.png", "menu/7.png", "menu/15.png", "menu/15.png"}) click(button);
    EXPECT_THAT(events, ElementsAre("behind", "next", "map", "photo", "behind"));
    EXPECT_THAT(sounds(), ElementsAre(sounds::camera));
    EXPECT_EQ(createSpaMenu({.photo = ""})->findChild(SpaMenu::tagPhoto), nullptr);
}

}  // namespace
}  // namespace zorvanta
