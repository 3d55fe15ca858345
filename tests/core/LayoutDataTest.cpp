#include <set>

#include "core/LayoutData.hpp"
#include "core/Number.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LayoutDataTest : public GameTest {
protected:
    LayoutDataTest() { start(); }
};

auto failsNaming(const char* file, const char* item = "") {
    return ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(file), HasSubstr(item)));
}

TEST_F(LayoutDataTest, ItemsHaveTheirPlacesAndTagsOfTheirOwn) {
    putFile("a.json", R"({"hat": {"x": 1.5, "y": 2, "width": 3, "height": 4, "z": 5},
                          "bow": {"x": 0, "y": 0, "width": 0, "height": 0, "z": 5}})");
    const LayoutData layout("a.json", 200);
    EXPECT_EQ(Rect::at(layout["hat"].position, layout["hat"].size), (Rect{1.5, 2, 3, 4}));
    EXPECT_EQ(layout["hat"].z, 5);
    EXPECT_EQ((std::set{layout["hat"].tag, layout["bow"].tag}), (std::set{200, 201}));
    EXPECT_THAT([&] { layout["shoe"]; }, failsNaming("a.json", "shoe"));
}

TEST_F(LayoutDataTest, ABadFileIsAnErrorThatNamesIt) {
    EXPECT_THAT([] { LayoutData("absent.json"); }, failsNaming("absent.json"));
    for (const char* content : {"{", "[]", R"({"hat": 1})", R"({"hat": {"x": "1"}})"}) {
        putFile("bad.json", content);
        EXPECT_THAT([] { LayoutData("bad.json"); }, failsNaming("bad.json")) << content;
    }
}

using NumberTest = LayoutDataTest;

TEST_F(NumberTest, DrawsDifferentNumbersFromTheWholeZone) {
    std::set<int> seen;
    for (int i = 0; i < 50; ++i) {
        const auto drawn = Number::getNRandomFromZone(3, 5, 8).value();
        EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 3);
        seen.insert(drawn.front());
    }
    EXPECT_EQ(seen, (std::set{5, 6, 7, 8}));
    EXPECT_EQ(Number::getNRandomFromZone(4, 5, 8), std::nullopt);
}

TEST_F(NumberTest, TheSelfTestShowsDrawsAndTags) {
    Number::test();
    for (const char* line : {"4\t", "hair.tag = 10", "face.tag = 10", "mouth.tag = 10"})
        EXPECT_TRUE(logged(line)) << line;
}

}  // namespace
}  // namespace zorvanta
