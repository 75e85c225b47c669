// The whole flow from a fresh profile, played through its screens: the bicycle driver rides
// every level of both chapters in turn, and the points it earns open the second and then the
// third bicycle, which it rides from then on.
#include <gtest/gtest.h>

#include "RideFixture.h"
#include "app/BikeAutopilot.h"
#include "engine/core/Engine.h"
#include "engine/core/ProfileStore.h"
#include "template/BikeController.h"
#include "template/RideRecord.h"
#include "template/SceneConrtoller.h"

namespace ridetest {
namespace {

constexpr int kLevels = 29;
constexpr int kLastOfChapter1 = 18;
constexpr double kLongestRide = 180.0;

class WholeFlowTest : public RideFixture {
  protected:
    void StartLevel(int level) {
        Click("Canvas/Play");
        Click(level <= kLastOfChapter1 ? "Canvas/ChapterPanel/Chapter1"
                                       : "Canvas/ChapterPanel/Chapter2");
        RunFrames(1);
        Click("Canvas/Chapter" + std::to_string(level <= kLastOfChapter1 ? 1 : 2) + "/Strip/Level" +
              std::to_string(level));
        Settle();
    }
    // From the game-over screen to the menu's bicycle panel, choosing `bike` there.
    void Choose(int bike) {
        Click("Canvas/MainMenu");
        Settle();
        Click("Canvas/Bikes");
        RunFrames(1);
        Click("Canvas/BikePanel/Cards/Bike" + std::to_string(bike));
        if (bike < 3) {
            Click("Canvas/BikePanel/Cards/Bike3");
            EXPECT_EQ(Profile().GetInt("selectedBike"), bike) << "the third is still locked";
        }
        Click("Canvas/Back");
    }
};

TEST_F(WholeFlowTest, TheDriverFinishesEveryLevelAndItsPointsOpenTheBicyclesInOrder) {
    Start("mainmenu");
    Engine().AddSystem(std::make_unique<app::BikeAutopilot>());
    const int unlock[] = {0, 0, 5000, 8000};
    int riding = 1;
    int total = 0;
    int openedAt[4] = {0, 0, 0, 0};  // the level whose score opened each bicycle
    StartLevel(1);
    for (int level = 1; level <= kLevels; ++level) {
        const std::string scene = "level" + std::to_string(level);
        ASSERT_EQ(Engine().ActiveSceneName(), scene);
        EXPECT_EQ(Bike().myBikeNumber, riding) << scene;
        ASSERT_TRUE(RunUntil([&] { return Race().GameOver(); }, kLongestRide)) << scene;
        const bikeflow::RideRecord& ride = bikeflow::RideRecord::Of(Engine());
        ASSERT_EQ(ride.outcome, "finish") << scene << " on bicycle " << riding;
        EXPECT_EQ(Profile().GetInt(scene), 1);
        EXPECT_EQ(Profile().GetInt("score" + scene), ride.score);
        total += ride.score;
        EXPECT_EQ(Profile().GetInt("totalScore"), total) << scene;
        EXPECT_EQ(Shown("Canvas/Next"), level < kLevels) << scene;
        if (level == kLevels)
            break;
        if (riding < 3 && total >= unlock[riding + 1]) {
            openedAt[++riding] = level;
            Choose(riding);
            EXPECT_EQ(Profile().GetInt("selectedBike"), riding);
            StartLevel(level + 1);
        } else {
            Click("Canvas/Next");
            Settle();
        }
    }
    EXPECT_GT(openedAt[2], 0) << "the second bicycle never opened";
    EXPECT_GT(openedAt[3], openedAt[2]) << "the third bicycle opens after the second";
    EXPECT_EQ(riding, 3);
    EXPECT_GE(total, 8000);
}

}  // namespace
}  // namespace ridetest
