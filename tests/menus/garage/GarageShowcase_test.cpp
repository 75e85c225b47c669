#include "menus/GarageShowcase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GarageFixture.h"
#include "engine/input/Input.h"
#include "menus/VehicleSelection.h"

namespace garagetest {
namespace {

const std::string kStage = "Garage/Turntable";

class ShowcaseTest : public GarageTest {
  protected:
    void SetUp() override { BootAt(kTurntableScene); }

    engine::Object& Model(int vehicle) {
        return Get(kStage + "/Vehicle" + std::to_string(vehicle));
    }
    engine::Object& Part(int vehicle, const char* part) {
        return Get(kStage + "/Vehicle" + std::to_string(vehicle) + "/" + part);
    }
    // How far a wheel turns over `frames` frames, in degrees, counted through full turns.
    float WheelTurn(int vehicle, int frames) {
        float turned = 0.f;
        float last = Part(vehicle, "BackTire").LocalRotation();
        for (int f = 0; f < frames; ++f) {
            RunFrames(1);
            const float now = Part(vehicle, "BackTire").LocalRotation();
            turned += std::remainder(now - last, 360.f);
            last = now;
            EXPECT_EQ(Get(kStage).LocalScale().x, 2.f) << "the vehicle is never squeezed";
        }
        return turned;
    }
};

// Idle, the turntable turns slowly and the wheels roll forward (clockwise); dragging the other
// way rolls them back. The vehicle itself stays whole and unmirrored.
TEST_F(ShowcaseTest, TheTurnRollsTheWheels) {
    EXPECT_LT(WheelTurn(0, 120), -5.f);
    EXPECT_FLOAT_EQ(Part(0, "BackTire").LocalRotation(), Part(0, "FrontTire").LocalRotation());

    auto* input = Engine().GetSystem<engine::Input>();
    engine::Vec2 at{40.f, 40.f};
    input->InjectTouch(0, at, engine::TouchPhase::Began);
    RunFrames(1);
    for (int f = 0; f < 120; ++f) {
        at.x -= 6.f;
        input->InjectTouch(0, at, engine::TouchPhase::Moved);
        RunFrames(1);
    }
    EXPECT_GT(WheelTurn(0, 10), 100.f) << "a drag to the left spins them fast the other way";
}

// Next brings the following vehicle in from the right, Previous the one before from the left;
// it runs a little past its place, settles there, and its wheels roll as it goes.
TEST_F(ShowcaseTest, AVehicleRollsInFromTheSideItComesFrom) {
    auto& garage = Garage();
    const engine::Vec2 place = Model(1).LocalPosition();
    struct Step {
        void (menus::VehicleSelection::*press)();
        int shown;
        float side;  // where it comes from: +1 the right, -1 the left
    };
    for (const Step step : {Step{&menus::VehicleSelection::Next, 1, 1.f},
                            Step{&menus::VehicleSelection::Previous, 0, -1.f}}) {
        (garage.*step.press)();
        RunFrames(1);
        engine::Object& model = Model(step.shown);
        const float start = model.LocalPosition().x - place.x;
        EXPECT_GT(start * step.side, 3.f);
        float past = 0.f;
        float rolled = 0.f;
        float last = Part(step.shown, "BackTire").LocalRotation();
        for (int f = 0; f < 40; ++f) {
            RunFrames(1);
            past = std::max(past, -(model.LocalPosition().x - place.x) * step.side);
            const float now = Part(step.shown, "BackTire").LocalRotation();
            rolled += std::remainder(now - last, 360.f);
            last = now;
        }
        EXPECT_GT(past, 0.05f) << "it runs past its place";
        EXPECT_LT(past, 0.2f * std::fabs(start));
        EXPECT_GT(rolled * step.side, 90.f) << "moving left turns its wheels anticlockwise";
        RunFor(0.5);
        EXPECT_EQ(model.LocalPosition().x, place.x);
        EXPECT_EQ(model.LocalPosition().y, place.y);
    }

    // Replaced while it is still rolling in, a vehicle goes back to its place.
    garage.Next();
    RunFrames(3);
    garage.Previous();
    RunFrames(1);
    EXPECT_EQ(Model(1).LocalPosition().x, place.x);
}

TEST_F(ShowcaseTest, TheBodyRidesOnItsSpringsAndTheWheelsStayDown) {
    const auto* showcase = Get(kStage).GetComponent<menus::GarageShowcase>();
    float low = 1e9f, high = -1e9f;
    for (int f = 0; f < 120; ++f) {
        RunFrames(1);
        const float y = Part(0, "Body").LocalPosition().y;
        low = std::min(low, y);
        high = std::max(high, y);
        EXPECT_EQ(Part(0, "BackTire").LocalPosition().y, 0.f);
    }
    EXPECT_GT(high - low, showcase->bounceHeight);
    EXPECT_LE(high, 0.2f + showcase->bounceHeight + 1e-4f);
    EXPECT_GE(low, 0.2f - showcase->bounceHeight - 1e-4f);
}

TEST_F(ShowcaseTest, TheNameplateNamesTheVehicleAndItsPriceOrThatItIsOwned) {
    struct Case {
        int owned1;
        int browse;
        const char* name;
        const char* price;
    };
    for (const Case c : {Case{0, 0, "Jeep", "Owned"}, Case{0, 1, "Truck", "2500 coins"},
                         Case{1, 1, "Truck", "Owned"}}) {
        BootAt(kTurntableScene, {{"Vehicle1", c.owned1}});
        for (int n = 0; n < c.browse; ++n)
            Garage().Next();
        RunFrames(1);
        EXPECT_EQ(TextOf("Canvas/vehicleSelection/Name"), c.name);
        EXPECT_EQ(TextOf("Canvas/vehicleSelection/Price"), c.price);
    }
    BootAt(kTurntableScene, {{"Coins", 2500}});
    Garage().Next();
    Garage().BuyVehicle();
    RunFrames(1);
    EXPECT_EQ(TextOf("Canvas/vehicleSelection/Price"), "Owned");
}

}  // namespace
}  // namespace garagetest
