// The ground sensor against real contacts: a probe body with a trigger sensor resting on two
// static blocks that meet under it.
#include <gtest/gtest.h>

#include "VehicleFixture.h"
#include "game/CheckGround.h"

namespace vehicletest {
namespace {

class CheckGroundTest : public VehicleFixture {
  protected:
    void SetUp() override { LoadTestScene("sensor"); }
    bool OnGround() { return Find<game::CheckGround>("Probe/Sensor").isOnGroundCheck(); }
};

TEST_F(CheckGroundTest, OnlyDrivableTagsCountAsGround) {
    struct Case {
        const char* tag;
        bool drivable;
    };
    for (const Case c :
         {Case{"ground", true}, Case{"loop", true}, Case{"box", true}, Case{"chain", true},
          Case{"Untagged", false}, Case{"coin25", false}, Case{"tire", false}}) {
        LoadTestScene("sensor");
        Get("Left").SetTag(c.tag);
        Get("Right").SetTag(c.tag);
        RunFor(0.5);
        EXPECT_EQ(OnGround(), c.drivable) << c.tag;
    }
}

TEST_F(CheckGroundTest, LeavingOneGroundWhileOnAnotherIsOffForOneStepAtMost) {
    RunFor(0.5);
    ASSERT_TRUE(OnGround());
    Get("Left").SetActive(false);
    RunFrames(2);
    EXPECT_TRUE(OnGround());
}

TEST_F(CheckGroundTest, LeavingAllGroundClearsTheFlag) {
    RunFor(0.5);
    Get("Left").SetActive(false);
    Get("Right").SetActive(false);
    RunFor(0.2);
    EXPECT_FALSE(OnGround());
}

}  // namespace
}  // namespace vehicletest
