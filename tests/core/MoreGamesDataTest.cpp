#include "platform/Files.hpp"
#include "platform/Format.hpp"
#include "support/GameTest.hpp"
#include "support/WebServer.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* catalogueRequest = "/games?v=1&format=json";

class MoreGamesDataTest : public GameTest {
protected:
    void startWith(const WebServer::Page& page) {
        start({.moreGamesUrl = server.serve("/games", page) + "?v=1"});
        wait(0);
    }
    WebServer::Page listing(const std::vector<std::string>& iconPaths) const {
        std::string entries;
        for (const auto& path : iconPaths) entries += formatted(R"({"icon": "%s"},)", server.url(path));
        return {R"({"apps": [)" + entries + "{}]}"};
    }
    void refresh() {
        data().refresh();
        wait(0);
    }
    static MoreGamesData& data() { return env().moreGamesData; }

    WebServer server;
    const WebServer::Page icon{Image(8, 8).encodePng(), "image/png"};
};

TEST_F(MoreGamesDataTest, IconsAreFetchedInOrderAndOnlyOnceAcrossLaunches) {
    server.serve("/art/a.png", icon);
    server.serve("/art/b.png", icon);
    startWith(listing({"/art/a.png", "/art/b.png"}));
    relaunch();
    wait(0);
    ASSERT_TRUE(data().isReady());
    EXPECT_EQ(data().getData()->apps.at(1).iconFile, files().writablePath() + "b.png");
    EXPECT_EQ(data().getData()->apps.at(2).iconFile, std::nullopt);
    EXPECT_THAT(server.requests(), ElementsAre(catalogueRequest, "/art/a.png", "/art/b.png", catalogueRequest));
}

TEST_F(MoreGamesDataTest, TheBundledCatalogueIsReadyAStepLaterAndNeverFetchedTwiceAtOnce) {
    start();
    data().refresh();
    data().refresh();
    EXPECT_TRUE(logged("More Games is already fetching data."));
    EXPECT_FALSE(data().isReady());
    step();
    EXPECT_TRUE(data().isReady());
}

TEST_F(MoreGamesDataTest, ABadAnswerIsAFailedFetch) {
    const std::string parseError = "JSON data parse error.";
    const std::vector<std::pair<WebServer::Page, std::string>> cases{
        {{.body = "{}", .status = 500}, "non-200 HTTP code error."},
        {{"{}", "text/html"}, "not application/json Content-Type error."},
        {{"[]"}, parseError},
        {{R"({"apps": [)"}, parseError},
        {{R"({"deep": )" + std::string(100000, '[') + std::string(100000, ']') + "}"}, parseError},
        {{R"({"large": ")" + std::string(2 << 20, 'x') + R"("})"}, parseError},
        {listing(std::vector<std::string>(300, "/a.png")), parseError}};
    for (const auto& [page, complaint] : cases) {
        SCOPED_TRACE(page.body.substr(0, 20));
        startWith(page);
        EXPECT_TRUE(logged(complaint));
        EXPECT_TRUE(data().hasError());
        EXPECT_FALSE(data().isReady() || data().getData());
    }
}

TEST_F(MoreGamesDataTest, OnlyAWholePictureIsCachedAndADamagedOneIsFetchedAgain) {
    server.serve("/b.png", icon);
    startWith(listing({"/a.png", "/b.png"}));
    const std::string file = files().writablePath() + "a.png";
    for (const std::string& body : {std::string("<html>Sorry</html>"), icon.body.substr(0, 40)}) {
        server.serve("/a.png", {body, "image/png"});
        refresh();
        EXPECT_TRUE(data().hasError());
        EXPECT_FALSE(data().isReady() || files().exists(file));
        EXPECT_TRUE(data().getData()->apps.at(1).iconFile);
    }
    files().write(file, "<html>Sorry</html>");
    server.serve("/a.png", icon);
    refresh();
    EXPECT_TRUE(data().isReady());
    EXPECT_EQ(files().read(file), icon.body);
    EXPECT_FALSE(logged("warn:"));
}

TEST_F(MoreGamesDataTest, AnIconCannotTakeAnUnsafeNameOrThatOfTheGamesOwnFiles) {
    const std::vector<std::string> paths{"/",
                                         "/.",
                                         "/..",
                                         R"(/..\\a.png)",
                                         R"(/a\n.png)",
                                         R"(/a\u0000)",
                                         "/defaults.json",
                                         "/album",
                                         "/screenshot.jpg",
                                         "/QLM418-girl5.png",
                                         "/PZK417-house4.png",
                                         "/level5_drawCard.png",
                                         "/.defaults.json.part"};
    startWith(listing(paths));
    EXPECT_TRUE(data().hasError());
    EXPECT_FALSE(logged("downloading"));

    files().write(files().writablePath() + "QLM418-girl5.png", icon.body);
    refresh();
    for (const auto& app : data().getData().value().apps) EXPECT_EQ(app.iconFile, std::nullopt);
}

TEST(CatalogueTest, FieldsOfTheWrongTypeCountAsAbsent) {
    EXPECT_THAT(Catalogue::parse(R"({"apps": {"name": "x"}})").value().apps, IsEmpty());
    const auto apps = Catalogue::parse(R"({"apps": [7, {"name": 1, "icon": [], "url": null, "click_callback": true,
                                                        "icon_file": "/etc/passwd"}]})")
                          .value()
                          .apps;
    ASSERT_EQ(apps.size(), 1);
    EXPECT_EQ(apps[0].name, "");
    EXPECT_FALSE(apps[0].icon || apps[0].url || apps[0].clickCallback || apps[0].iconFile);
}

TEST(CatalogueTest, EscapesInANameArriveAsTheirCharactersAndCannotInjectJson) {
    const std::vector<std::pair<std::string, std::string>> names{
        {R"(\u0041\u00e9\u4E2D)", "Aé中"},
        {R"(\ud83d\ude00)", "😀"},
        {R"(\u0022, \u0022url\u0022: \u0022x)", R"(", "url": "x)"},
        {R"(a\u005c)", "a\\"},
        {R"(\\u0041)", "\\u0041"},
        {R"(a\u000ab)", "a\nb"}};
    for (const auto& [escaped, name] : names) {
        EXPECT_EQ(Catalogue::parse(R"({"apps": [{"name": ")" + escaped + R"("}]})").value().apps.at(0).name, name);
    }
    EXPECT_EQ(unicodeFix(R"(\u00e9 \u00g9 \u00e)"), R"(é \u00g9 \u00e)");
}

}  // namespace
}  // namespace zorvanta
