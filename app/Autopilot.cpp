#include "app/Autopilot.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/CheckGround.h"
#include "game/DisableLoopParts.h"
#include "game/GameManager.h"
#include "game/MotorController.h"
#include "game/MotorInput.h"
#include "game/piderrotatetest.h"

namespace app {
namespace {

// Tuned on the courses with all four vehicles.
constexpr float kLookAhead = 0.4f;  // seconds of spin the driver anticipates
constexpr float kCruiseSpeed = 12.f;
constexpr float kChargeSpeed = 17.f;
constexpr float kBrakeSpeed = 16.f;
constexpr float kCarefulSpeed = 6.5f;
constexpr float kCarefulBrakeSpeed = 8.5f;
constexpr float kGroundNoseUp = 25.f;
constexpr float kGroundNoseDown = -30.f;
constexpr float kFlipRisk = 45.f;
constexpr float kAirLevel = 8.f;
// A loop's switch sits just under its top, a radius above the middle of its way round.
constexpr float kLoopReach = 6.f;     // metres either side of the switch the loop takes
constexpr float kLoopRunUp = 40.f;    // metres of full speed before the way in
constexpr float kSawApproach = 22.f;  // metres before a blade where the driver slows
constexpr float kSawPast = 4.f;
constexpr double kRoadLookEvery = 1.0;  // seconds of game time

float Wrap(float degrees) {
    return std::remainder(degrees, 360.f);
}

}  // namespace

Autopilot::Controls Autopilot::Decide(const View& view) {
    Controls c;
    if (view.pace == Pace::Loop) {
        c.gas = true;
        return c;
    }
    const float tilt = view.tilt + view.spin * kLookAhead;
    const bool careful = view.pace == Pace::Careful;
    const float cruise = view.pace == Pace::Charge ? kChargeSpeed
                         : careful                 ? kCarefulSpeed
                                                   : kCruiseSpeed;
    const float brakeAbove = view.pace == Pace::Charge ? 1e6f
                             : careful                 ? kCarefulBrakeSpeed
                                                       : kBrakeSpeed;
    c.gas = tilt < kFlipRisk && view.speed < cruise;
    if (view.onGround) {
        c.brake = view.speed > brakeAbove;
        c.leanForward = tilt > kGroundNoseUp;
        c.leanBack = tilt < kGroundNoseDown;
    } else {
        c.leanForward = tilt > kAirLevel;
        c.leanBack = tilt < -kAirLevel;
    }
    return c;
}

std::vector<Autopilot::Stretch> Autopilot::ReadRoad(engine::Engine& engine) {
    std::vector<Stretch> road;
    for (const auto* loop : engine.FindObjectsOfType<game::DisableLoopParts>()) {
        const float x = loop->GetObject().Position().x;
        road.push_back({x - kLoopReach - kLoopRunUp, x - kLoopReach, Pace::Charge});
        road.push_back({x - kLoopReach, x + kLoopReach, Pace::Loop});
    }
    // Saw blades are switched on only as a vehicle comes near.
    for (const auto* saw : engine.FindObjectsOfType<game::piderrotatetest>(true)) {
        const float x = saw->GetObject().Position().x;
        road.push_back({x - kSawApproach, x + kSawPast, Pace::Careful});
    }
    return road;
}

Autopilot::Pace Autopilot::PaceAt(float x) const {
    for (const Stretch& s : road_)
        if (x >= s.from && x <= s.to)
            return s.pace;
    return Pace::Cruise;
}

void Autopilot::BeginFrame(engine::Engine& engine) {
    // The bridge of a new scene starts with nothing held.
    if (!input_) {
        input_ = engine.FindObjectOfType<game::MotorInput>();
        held_ = {};
        roadReadAt_ = -1e9;
    }
    // A level is built as the vehicle comes near; the driver looks down the road now and then.
    if (engine.GetTime().time - roadReadAt_ >= kRoadLookEvery) {
        road_ = ReadRoad(engine);
        roadReadAt_ = engine.GetTime().time;
    }
    game::MotorInput* input = input_.Get();
    if (!input || !input->_motor)
        return;
    const game::MotorController& motor = *input->_motor;
    const game::GameManager* manager = game::GameManager::instance.Get();
    // Like a player, it drives once the controls are on screen and until the run is decided.
    const bool controlsShown =
        !manager || !manager->gameplayPanel || manager->gameplayPanel->ActiveInHierarchy();
    const bool running = !manager || (controlsShown && !manager->win && !manager->isGameOver);
    if (!running || !motor.bikeBody) {
        Apply(*input, {});
        return;
    }
    const engine::Rigidbody2D& body = *motor.bikeBody;
    View view;
    view.tilt = Wrap(body.GetObject().Rotation());
    view.spin = body.AngularVelocity();
    view.speed = body.Velocity().x;
    view.onGround = motor.groundChecker && motor.groundChecker->isOnGround;
    view.pace = PaceAt(body.GetObject().Position().x);
    Apply(*input, Decide(view));
}

void Autopilot::Apply(game::MotorInput& input, const Controls& wanted) {
    if (wanted.gas != held_.gas)
        wanted.gas ? input.DoAccelerate() : input.StopAccelerate();
    if (wanted.brake != held_.brake)
        wanted.brake ? input.DoBrake() : input.StopBrake();
    if (wanted.leanBack != held_.leanBack)
        wanted.leanBack ? input.DoBack() : input.StopBack();
    if (wanted.leanForward != held_.leanForward)
        wanted.leanForward ? input.DoForWard() : input.StopForWard();
    held_ = wanted;
}

}  // namespace app
