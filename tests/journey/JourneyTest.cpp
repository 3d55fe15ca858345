#include <filesystem>

#include "platform/Files.hpp"
#include "platform/UserDefaults.hpp"
#include "playtest/rounds/PlayJourney.hpp"
#include "rounds/SaveImages.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {
namespace {

using testing::IsEmpty;

struct Journey {
    Device device;
    /// Between them, the journeys break off after every round.
    std::vector<int> quitsAfter;
};

void PrintTo(const Journey& journey, std::ostream* out) { PrintTo(journey.device, out); }

class JourneyTest : public GameTest, public testing::WithParamInterface<Journey> {};

TEST_P(JourneyTest, LeadsFromTheFirstLaunchToThePhoto) {
    startAtHome({.device = GetParam().device});
    playJourney(*this, [this](int round) {
        EXPECT_THAT(files().missing(), IsEmpty());
        if (std::ranges::count(GetParam().quitsAfter, round) > 0) relaunch();
        EXPECT_EQ(userDefaults().getInteger("CURR_ROUND"), std::min(round + 1, 7));
    });

    for (const char* sister : {"QLM418-girl%d.png", "QLM418-littleGirl%d.png"}) {
        EXPECT_TRUE(shows(files().writablePath() + nameForScreen(sister))) << sister;
    }
    const std::vector<std::filesystem::path> album(std::filesystem::directory_iterator(dataDir() + "/album"), {});
    ASSERT_EQ(album.size(), 1);
    EXPECT_EQ(Image::load(album.front()).value().size(), stage().size());
    EXPECT_THAT(files().missing(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, JourneyTest,
                         testing::Values(Journey{devices::iphone4, {1, 5}}, Journey{devices::iphone5, {2, 6}},
                                         Journey{devices::ipad, {3, 7}}, Journey{devices::android, {4}}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace zorvanta
