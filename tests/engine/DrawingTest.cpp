#include "EngineTest.hpp"
#include "engine/Label.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/ScrollView.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;

class DrawingTest : public EngineTest {
protected:
    Ptr<Sprite> sprite(const std::string& name) { return make<Sprite>(putPicture(name, 100, 40, red)); }
    Rgba pixel(Point point) const { return screenshot().at(point); }

    std::string drawingOrder() const {
        std::string order;
        for (const Picture& picture : pictures()) order += picture.path;
        return order;
    }
};

TEST_F(DrawingTest, ChildrenAreDrawnByZThenByArrival) {
    auto& parent = add(sprite("P"));
    parent.setPosition({320, 500});
    parent.addChild(sprite("d"), 1);
    auto& b = parent.addChild(sprite("b"));
    parent.addChild(sprite("c"));
    parent.addChild(sprite("a"), -1);
    EXPECT_EQ(drawingOrder(), "aPbcd");
    b.setZOrder(0);
    EXPECT_EQ(drawingOrder(), "aPcbd");
    parent.setVisible(false);
    EXPECT_EQ(drawingOrder(), "");
}

TEST_F(DrawingTest, NodesTurnClockwiseAndScaleAboutTheirCentre) {
    auto& layer = add(make<ColorLayer>(white, Size{200, 200}));
    layer.setPosition({100, 100});
    layer.setScale(2);
    auto& hand = layer.addChild(sprite("hand"));
    hand.setPosition({150, 100});
    hand.setRotation(90);

    EXPECT_EQ(layer.boundingBox(), (Rect{0, 0, 400, 400}));
    EXPECT_THAT(box("hand"), isNear(Rect{260, 100, 80, 200}));
    EXPECT_THAT(hand.toWorldSpace({100, 20}), isNear(Point{300, 100}));
    EXPECT_THAT(hand.toNodeSpace({300, 100}), isNear(Point{100, 20}));
    EXPECT_EQ(pixel({300, 110}), red);
    EXPECT_EQ(pixel({250, 200}), white);
}

TEST_F(DrawingTest, ABarRevealsItsPictureFromOneSide) {
    auto& bar = add(make<ProgressBar>(putPicture("bar", 100, 100, red), FillDirection::leftToRight));
    bar.setCorner({0, 0});
    EXPECT_EQ(pixel({1, 1}), black);
    bar.setPercentage(20);
    bar.runAction(bar.progressTo(1, 60));
    wait(0.5);
    EXPECT_THAT((std::vector{pixel({38, 90}), pixel({42, 10})}), ElementsAre(red, black));
    bar.setDirection(FillDirection::bottomToTop);
    EXPECT_THAT((std::vector{pixel({90, 38}), pixel({10, 42})}), ElementsAre(red, black));
}

TEST_F(DrawingTest, AScrollViewCutsItsContentOffAtItsEdge) {
    auto& view = add(make<ScrollView>(make<ColorLayer>(red, Size{300, 100})));
    view.setContentSize({100, 100});
    view.setCorner({200, 200});
    view.setContentOffset({-100, 50}, 0.5);
    wait(0.5);
    const Image screen = screenshot();
    for (const Point inside : {Point{201, 251}, Point{299, 299}}) EXPECT_EQ(screen.at(inside), red);
    for (const Point outside : {Point{199, 275}, {301, 275}, {250, 301}, {250, 249}})
        EXPECT_EQ(screen.at(outside), black);
}

TEST_F(DrawingTest, ASavedPictureHasTrueAlphaAndNoDarkFringe) {
    Image dot(4, 4);
    dot.row(1)[1] = dot.row(1)[2] = dot.row(2)[1] = dot.row(2)[2] = white;
    Sprite glow(dot);
    glow.setPosition({32, 32});
    glow.setScale(10);
    glow.setOpacity(128);

    const Image saved = Image::decode(renderToImage(glow, {64, 64}).encodePng()).value();
    EXPECT_THAT(saved.at({32, 32}), isNear(Rgba{255, 255, 255, 128}));
    EXPECT_NEAR(saved.at({42, 32}).a, 60, 15);
    EXPECT_EQ(saved.at({1, 1}).a, 0);
    EXPECT_TRUE(std::ranges::all_of(saved.pixels(), [](Rgba seen) { return seen.a == 0 || seen.r > 250; }));
}

TEST_F(DrawingTest, ALabelFollowsItsTextAndColour) {
    auto& label = add(make<Label>("I", TextStyle{.font = "Marker Felt", .size = 80}));
    label.setPosition({320, 500});
    label.setColor({255, 0, 0});
    const float narrow = label.contentSize().width;
    label.setText("Wide");
    EXPECT_GT(label.contentSize().width, 2 * narrow);
    EXPECT_GT(std::ranges::count(screenshot().pixels(), red), 500);
    label.setText("");
    EXPECT_EQ(std::ranges::count(screenshot().pixels(), red), 0);
}

TEST_F(DrawingTest, ASheetsFramesAreMeasuredFromItsTopLeftAndPlayInTurn) {
    Image sheet(1, 2, red);
    sheet.row(1)[0] = green;
    putPicture("sheet.png", sheet);
    const std::string size = "<key>width</key><integer>1</integer><key>height</key><integer>1</integer>";
    putFile("sheet.plist", "<plist><dict><key>frames</key><dict><key>top</key><dict>" + size +
                               "</dict><key>bottom</key><dict><key>y</key><integer>1</integer>" + size +
                               "</dict></dict></dict></plist>");
    textures().addSpriteFrames("sheet.plist", "sheet.png");
    auto& figure = add(make<Sprite>());
    figure.setPosition({0.5, 0.5});
    figure.runAction(animate({textures().spriteFrame("top"), textures().spriteFrame("bottom")}, 1, figure));
    wait(0.9);
    EXPECT_EQ(pixel({0.5, 0.5}), red);
    wait(0.2);
    EXPECT_EQ(pixel({0.5, 0.5}), green);
}

}  // namespace
}  // namespace zorvanta
