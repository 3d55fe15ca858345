#include "core/Environment.hpp"
#include "engine/Sprite.hpp"
#include "platform/Audio.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {
namespace {

using EnvironmentTest = GameTest;
using enum TargetPlatform;

TEST_F(EnvironmentTest, EachDeviceHasItsClassAndCanvas) {
    const struct {
        Device device;
        int screenClass;
        Rect canvas;
        float scaleFactor = 1;
    } cases[] = {
        {devices::iphone4, 4, {0, 0, 640, 960}},
        {devices::iphone5, 5, {0, 0, 640, 1136}},
        {devices::ipad, 6, {0, 0, 768, 1024}},
        {devices::desktop, 5, {0, 0, 640, 1136}},
        {landscape(devices::iphone5), 5, {0, 0, 1136, 640}},
        {landscape(devices::desktop), 5, {0, 0, 1136, 640}},
        {{desktop, {640, 960}, {640, 960}}, 4, {0, 0, 640, 960}},
        {{desktop, {1536, 2048}, {768, 1024}}, 6, {0, 0, 768, 1024}, 0.5},
        {{desktop, {2048, 1536}, {1024, 768}}, 6, {0, 0, 1024, 768}, 0.5},
        {{android, {640, 1336}, {640, 1336}}, 5, {0, 100, 640, 1136}},
        {{android, {1536, 2048}, {768, 1024}}, 5, {0, 0, 768, 1024}, 0.5},
    };
    for (const auto& [device, screenClass, canvas, scaleFactor] : cases) {
        SCOPED_TRACE(testing::PrintToString(device));
        start({.device = device});
        EXPECT_EQ(iOSValue<int>(4, 5, 6), screenClass);
        EXPECT_EQ(iOSValue2<int>(1, 2), screenClass == 6 ? 2 : 1);
        EXPECT_EQ(Rect::at(env().canvasOrigin, env().canvasSize), canvas);
        EXPECT_EQ(env().canvasCenter, canvas.center());
        EXPECT_EQ(env().canvasScaleFactor, scaleFactor);
    }
}

TEST_F(EnvironmentTest, MutingIsForgottenAtTheNextLaunch) {
    start();
    env().soundMute(true);
    EXPECT_EQ(audio().musicVolume() + audio().effectsVolume(), 0);
    relaunch();
    EXPECT_FALSE(env().isSoundMute());
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.4F);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 1);
}

TEST_F(EnvironmentTest, ANodeIsSavedInTheFramesPixelsAndPutBack) {
    start({.device = {desktop, {1536, 2048}, {768, 1024}}});
    auto& sprite = add(make<Sprite>(Image(100, 100, {255, 0, 0, 255})));
    sprite.setPosition({10, 20});
    sprite.setScale(3, 4);

    const Image saved = Image::load(saveImageFile(sprite, "photo.jpg").value()).value();
    EXPECT_EQ(saved.size(), (Size{1536, 2048}));
    EXPECT_THAT(saved.at({768 + 80, 1024}), isNear(Rgba{255, 0, 0, 255}, 8));
    EXPECT_LT(saved.at({768 + 120, 1024}).r - saved.at({768 + 120, 1024}).g, 8);
    EXPECT_EQ(nodeRect(sprite), (Rect{-40, -30, 100, 100}));
    EXPECT_EQ(nodeWorldRect(sprite), (Rect{-140, -180, 300, 400}));
    EXPECT_EQ(saveImageFile(sprite, "../photo.jpg"), std::nullopt);
}

TEST_F(EnvironmentTest, PreloadingCountsOnlyThePicturesThatLoad) {
    start();
    loadResources({.images = {putPicture("a.png", 1, 1), "absent.png"}, .sounds = {"absent.mp3", "gone.mp3"}});
    EXPECT_TRUE(logged("loaded 1 images, 2 sounds and 0 musics in "));
}

}  // namespace
}  // namespace zorvanta
