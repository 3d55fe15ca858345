/*
 * Checks the table reader from the splitting of one line up to the values of a whole file. The
 * helper read writes the text to a file and starts the game as a given device before it opens the
 * table, because the device decides which cell of a row is taken. A value that is missing or
 * cannot be read comes back as nullopt.
 */
#include "core/ConfigCSV.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using Row = ConfigCSV::Row;
using Numbers = ConfigCSV::Numbers;

class ConfigCSVTest : public GameTest {
protected:
    ConfigCSV read(const std::string& text, const Device& device = devices::iphone4) {
        putFile("test.csv", text);
        start({.device = device});
        return ConfigCSV("test.csv");
    }
};

TEST_F(ConfigCSVTest, ParsesFields) {
    const std::pair<const char*, std::optional<Row>> cases[] = {
        {R"(a,b,"c,d")", Row{"a", "b", "c,d"}},
        {R"("say ""hi""","",x"y)", Row{R"(say "hi")", "", R"(x"y)"}},
        {"a,, b ,", Row{"a", "", " b "}},
        {"", Row{}},
        {R"(a,"open)", std::nullopt},
        {R"("a"b,c)", std::nullopt},
        {R"("a"")", std::nullopt},
    };
    for (const auto& [line, fields] : cases) EXPECT_EQ(ConfigCSV::parseCSVLine(line), fields) << line;

    Row heard;
    // With another separator the comma is plain text.
    ConfigCSV::parseCSVLine("a,b;c", ';', [&](const Row& fields) { heard = fields; });
    EXPECT_EQ(heard, (Row{"a,b", "c"}));
}

TEST_F(ConfigCSVTest, EachPairOfLineBreaksCountsAsOne) {
    // Of the three breaks after d the first two make a pair and the third ends an empty line. The
    // last break leaves an empty line behind it.
    EXPECT_THAT(ConfigCSV::splitLines("a\r\nb\rc\n\nd\n\n\ne\n"), ElementsAre("a", "b", "c", "d", "", "e", ""));
}

TEST_F(ConfigCSVTest, EachScreenTakesItsOwnCellOrElseTheFirst) {
    // Three cells of text are followed by three of points, one per kind of screen. The tablet's
    // third cell in gap is empty and its point is absent, so both fall back to the first, not to
    // the neighbour. Of two rows with the same key the first counts.
    const std::string text = "key,header\nfull, 4 ,5,6,\"1,2\",\"3,4\",\"5,6\"\ngap,4,5,,\"1,2\"\nfull,again\n";
    EXPECT_EQ(read(text).string("full"), "4");
    EXPECT_EQ(read(text, devices::android).stringCoord("full").point, (Point{3, 4}));

    ConfigCSV tablet = read(text, devices::ipad);
    EXPECT_EQ(tablet.string("full"), "6");
    EXPECT_EQ(tablet.stringCoord("gap").text, "4");
    EXPECT_EQ(tablet.stringCoord("gap").point, (Point{1, 2}));
    EXPECT_EQ(tablet.string("ful"), std::nullopt);
    EXPECT_EQ(tablet.string("key"), std::nullopt);
    tablet.ignoreHeader = false;
    EXPECT_EQ(tablet.string("key"), "header");
}

TEST_F(ConfigCSVTest, ReadsNumbersPointsAndSizes) {
    const ConfigCSV csv =
        read("key\nn.one,-1.5\nn.word,12x\nn.pair,\"10, 20\"\nn.mixed,\"1,x,2,3\"\nn.empty,,\nother,1");
    using List = std::vector<double>;
    // A word within a list is dropped, but a cell that is no number at all gives nothing. An empty
    // cell is an empty list.
    EXPECT_THAT(csv.numberKeyContains("n."), ElementsAre(Numbers(-1.5), std::nullopt, Numbers(List{10, 20}),
                                                         Numbers(List{1, 2, 3}), Numbers(List{})));
    // Only exactly two numbers make a point.
    EXPECT_THAT(csv.pointKeyContains("n."),
                ElementsAre(std::nullopt, std::nullopt, Point{10, 20}, std::nullopt, std::nullopt));
    EXPECT_EQ(csv.size("n.pair"), (Size{10, 20}));
    EXPECT_EQ(csv.number("absent"), std::nullopt);
}

TEST_F(ConfigCSVTest, AMalformedRowIsLoggedAndSkippedAndAMissingFileHasNoValues) {
    const ConfigCSV csv = read("key\r\na,1\n\n\nb,\"2\nc,3");
    // The report counts the real lines of the file, with the blank ones as 3 and 4, although
    // splitLines would make a single empty line of them.
    EXPECT_TRUE(logged("malformed quoted field in line 5 of test.csv"));
    EXPECT_THAT(csv.stringKeyContains(""), ElementsAre("1", "3"));
    EXPECT_EQ(ConfigCSV("absent.csv").string(""), std::nullopt);
}

}  // namespace
}  // namespace zorvanta
