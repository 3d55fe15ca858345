#include "EngineTest.hpp"
#include "engine/ParticleSystem.hpp"
#include "platform/Files.hpp"
#include "platform/Format.hpp"

namespace zorvanta {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem& emitter(const std::string& entries) {
        putFile("dots.plist", "<plist><dict><key>pictures</key><array><string>" + putPicture("dot.png", 4, 4) +
                                  "</string></array><key>colors</key><array><string>FF0000</string></array>" + entries +
                                  "</dict></plist>");
        return add(make<ParticleSystem>("dots.plist"));
    }
    static std::string entry(const char* key, double value) {
        return formatted("<key>%s</key><real>%f</real>", key, value);
    }
};

TEST_F(ParticleSystemTest, ABurstEmitsForItsDurationThenDiesOutAndCanStartAgain) {
    auto& burst = emitter(entry("rate", 100) + entry("duration", 0.5) + entry("life", 1));
    wait(0.75);
    EXPECT_FALSE(burst.isActive());
    EXPECT_NEAR(burst.particleCount(), 50, 1);
    wait(1);
    EXPECT_EQ(burst.particleCount(), 0);
    burst.resetSystem();
    wait(0.25);
    EXPECT_NEAR(burst.particleCount(), 25, 1);
}

TEST_F(ParticleSystemTest, ParticlesFlyOnFromWhereTheyWereEmitted) {
    auto& trail =
        emitter(entry("rate", 120) + entry("life", 9) + entry("size", 20) + entry("angle", 90) + entry("speed", 100));
    trail.setPosition({100, 100});
    step();
    trail.stopSystem();
    trail.setPosition({400, 100});
    wait(1);
    EXPECT_EQ(screenshot().at({100, 200}), red);
    EXPECT_EQ(screenshot().at({400, 200}), black);
}

TEST_F(ParticleSystemTest, ADamagedFileIsReportedAndEmitsNothing) {
    auto& broken = emitter("<key>");
    wait(1);
    EXPECT_EQ(broken.particleCount(), 0);
    EXPECT_THAT(files().missing(), testing::Contains("dots.plist"));
}

}  // namespace
}  // namespace zorvanta
