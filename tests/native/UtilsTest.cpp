/*
 * Runs a real game and puts requests to its native utilities, with a touch pad node as the asker
 * whose life bounds each answer. A test asks, then moves the game on with steps, waits, taps or
 * the back key, and looks at what the callbacks left in the fixture's vectors. That shows both
 * what came and that it did not come early. Web requests go to a local server or to the bundled
 * catalogue, while opened addresses are read back from the desktop layer.
 */
#include "engine/Sprite.hpp"
#include "native/Utils.hpp"
#include "platform/Desktop.hpp"
#include "platform/Files.hpp"
#include "support/GameTest.hpp"
#include "support/TouchPad.hpp"
#include "support/WebServer.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum TouchPhase;

class UtilsTest : public GameTest {
protected:
    UtilsTest() {
        start();
        pad = &add(make<TouchPad>());
    }

    void ask() {
        utils().startAlertView("", "Sure?", "Yes", "No", *pad, [this](AlertAnswer given) { answers.push_back(given); });
    }
    Http::Callback keep() {
        return [this](const HttpResponse& response) { responses.push_back(response); };
    }

    TouchPad* pad;
    std::vector<AlertAnswer> answers;
    std::vector<HttpResponse> responses;
};

// The pad's own touch handler raises the alert, so the finger is still down when it appears. The
// pad then sees that touch cancelled, and nothing more until the answer: a tap beside the buttons,
// a swipe from one button to the other and a cancelled press are all swallowed and choose nothing.
// The final tap gives the last began and ended.
TEST_F(UtilsTest, AnAlertCancelsTheFingerAndTakesAllInputUntilAButtonIsTapped) {
    pad->onBegan = [this] { ask(); };
    tap({445, 448});
    // Left in place, the handler would raise a second alert on the last tap and cancel that finger
    // too.
    pad->onBegan = nullptr;
    EXPECT_EQ(alert(), (Alert{"", "Sure?", {"Yes", "No"}})) << "the finger that asked is no answer";

    tap({10, 10});
    swipe(box("host/alert-yes.png").center(), box("host/alert-no.png").center());
    down(box("host/alert-yes.png").center());
    cancel();
    EXPECT_THAT(answers, IsEmpty());

    tap("host/alert-yes.png");
    EXPECT_THAT(answers, ElementsAre(AlertAnswer::yes));
    tap({10, 10});
    EXPECT_THAT(pad->phases, ElementsAre(began, cancelled, began, ended));
}

// The second request waits its turn instead of replacing the first. Each back key closes one
// alert: it chooses No out of two buttons, then the single Ok. The pad counts no back keys, as the
// alerts consume both.
TEST_F(UtilsTest, AlertsTakeTurnsAndTheBackKeyChoosesTheLastButtonEvenWhilePaused) {
    bool closed = false;
    Utils::pauseGame();
    ask();
    utils().messageBox("Title", "Done", "Ok", *pad, [&] { closed = true; });

    back();
    EXPECT_THAT(answers, ElementsAre(AlertAnswer::no));
    EXPECT_THAT(labels(), ElementsAre("Title", "Done", "Ok"));
    EXPECT_FALSE(closed);
    back();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(alert());
    EXPECT_EQ(pad->backKeys, 0);
}

TEST_F(UtilsTest, AnswersToAnAskerThatHasGoneAreDropped) {
    WebServer server;
    ask();
    utils().httpGet(server.serve("/a", {"a"}), *pad, keep());
    utils().httpGet(utils().moreGamesURL(), *pad, keep());
    utils().saveToPhotosAlbum("none.jpg", *pad, [](bool) { FAIL(); });
    // All four requests are still open when the scene with their asker is replaced. The alert can
    // still be answered, but its callback must not run.
    show(make<PlainScene>());

    wait(0.1);
    answer("Yes");
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(responses.empty());
}

TEST_F(UtilsTest, TheBundledCatalogueAnswersUnlessAServiceIsGiven) {
    utils().httpGet(utils().moreGamesURL() + "&format=json", *pad, keep());
    // The catalogue needs no network, yet its answer still waits for the next step, so a caller
    // sees the same order of events as with a real request.
    EXPECT_FALSE(http().isBusy());
    EXPECT_TRUE(responses.empty());
    step();
    EXPECT_EQ(responses.at(0).code, 200);
    EXPECT_THAT(responses[0].header, HasSubstr("application/json"));
    EXPECT_THAT(responses[0].body, HasSubstr(R"("apps": [])"));

    WebServer server;
    start({.moreGamesUrl = server.serve("/games", {"{}"})});
    // A new node asks, as the pad was added to the game before the restart. The responses belong
    // to the fixture and survive it, so this answer has index 1.
    utils().httpGet(utils().moreGamesURL() + "&format=json", add(make<Node>()), keep());
    wait(0);
    EXPECT_EQ(responses.at(1).body, "{}");
}

TEST_F(UtilsTest, ADownloadIsWrittenOnlyForA200AnswerAndUnderAPlainName) {
    WebServer server;
    const std::string icon = server.serve("/icon", {"pixels"});
    // Clearing first means that index 0 is the answer to this very call, and at() throws if none
    // came in time.
    const auto download = [&](const std::string& url, const std::string& name) {
        responses.clear();
        utils().httpGet(url, {.name = name}, *pad, keep());
        wait(0.1);
        return responses.at(0);
    };

    // For a download, the body of the response is the path of the written file, not its content.
    // The 404 that follows must leave that file as it was.
    EXPECT_EQ(download(icon, "icon.png").body, files().writablePath() + "icon.png");
    EXPECT_EQ(download(server.url("/gone"), "icon.png").code, 404);
    EXPECT_EQ(Utils::getFileData(files().writablePath() + "icon.png"), "pixels");

    // These names would climb out of the folder, enter a subfolder, name nothing, or exceed the
    // 255 bytes that common file systems allow.
    for (const std::string& name : {std::string("../out"), std::string("a/b"), std::string(), std::string(300, 'x')}) {
        EXPECT_NE(download(icon, name).code, 200) << name;
    }
}

// Five of the seven addresses are dropped without an error, among them an http one with a line
// break in it. The others arrive unchanged and in order.
TEST_F(UtilsTest, OnlyWebAndStoreAddressesAreOpened) {
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", "", "http://a\nb", "https://a.example/?b=c",
                            "itms-apps://store.example/a"}) {
        utils().openURL(url);
    }
    utils().rateUsGP();
    EXPECT_THAT(desktop().openedUrls(),
                ElementsAre("https://a.example/?b=c", "itms-apps://store.example/a", HasSubstr("market://")));
}

TEST_F(UtilsTest, SavingToTheAlbumReportsLaterWhetherItWorked) {
    std::vector<bool> results;
    files().write(files().writablePath() + "photo.jpg", "picture");
    for (const char* name : {"photo.jpg", "absent.jpg"}) {
        utils().saveToPhotosAlbum(files().writablePath() + name, *pad, [&](bool saved) { results.push_back(saved); });
    }
    EXPECT_THAT(results, IsEmpty());
    step();
    EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(UtilsTest, TheHitTestSeesThroughTransparentPixels) {
    Image topLeftOnly(2, 2);
    // Row 0 is the top one, while points count upwards from the bottom. So {0.5, 1.5} lies on the
    // opaque pixel and {0.5, 0.5} on a clear one below it. The result is true for a transparent
    // spot, and a point outside the sprite counts as one.
    topLeftOnly.row(0)[0] = {0, 0, 0, 255};
    const Sprite sprite(topLeftOnly);
    EXPECT_FALSE(Utils::transparentHitTest(sprite, {0.5, 1.5}));
    EXPECT_TRUE(Utils::transparentHitTest(sprite, {0.5, 0.5}));
    EXPECT_TRUE(Utils::transparentHitTest(sprite, {-1, 1.5}));
}

}  // namespace
}  // namespace zorvanta
