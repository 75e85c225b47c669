#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/CheckGround.h"
#include "game/DisableLoopParts.h"
#include "game/GameManager.h"
#include "game/LevelContent.h"
#include "game/MotorController.h"
#include "game/MotorInput.h"
#include "game/piderrotatetest.h"

namespace app {
namespace {

// How near its top speed a vehicle is driven, and the most the driver dares.
constexpr float kCruiseShare = 0.85f;
constexpr float kCruiseLimit = 17.f;
constexpr float kBrakeMargin = 4.f;
// What the road asks on top of a driver's style.
constexpr float kChargeSpeed = 17.f;
constexpr float kCarefulSpeed = 6.5f;
constexpr float kCarefulBrakeSpeed = 8.5f;
// A loop's switch sits just under its top, a radius above the middle of its way round.
constexpr float kLoopReach = 6.f;     // metres either side of the switch the loop takes
constexpr float kLoopRunUp = 40.f;    // metres of full speed before the way in
constexpr float kSawApproach = 22.f;  // metres before a blade where the driver slows
constexpr float kSawPast = 4.f;
// A loop is taken fast, but not so fast the springs give way in it.
constexpr float kChargeMargin = 2.f;
// Loose crates are driven into slowly, wheels down.
constexpr float kCrateApproach = 18.f;
constexpr float kCratePast = 2.f;

float Wrap(float degrees) {
    return std::remainder(degrees, 360.f);
}

// Where the motor stops driving the rear wheel, in m/s along the ground.
float TopSpeed(const game::MotorController& motor) {
    const engine::HingeJoint2D* axle = motor.backTire.Get();
    const auto* tyre = axle ? axle->GetObject().GetComponent<engine::CircleCollider2D>() : nullptr;
    if (!tyre)
        return Autopilot::kVehicleStyle.cruiseSpeed;
    const float radius = tyre->radius * std::abs(axle->GetObject().LocalScale().x);
    return std::abs(static_cast<float>(motor.maxBackTireTorque)) * std::numbers::pi_v<float> /
           180.f * radius;
}

}  // namespace

Autopilot::Style Autopilot::StyleFor(float topSpeed) {
    Style style = kVehicleStyle;
    style.cruiseSpeed = std::min(kCruiseShare * topSpeed, kCruiseLimit);
    style.brakeSpeed = style.cruiseSpeed + kBrakeMargin;
    return style;
}

Autopilot::Controls Autopilot::Decide(const View& view, const Style& style) {
    Controls c;
    if (view.pace == Pace::Loop) {
        c.gas = true;
        return c;
    }
    const float tilt = view.tilt + view.spin * style.lookAhead;
    const bool careful = view.pace == Pace::Careful;
    const bool charge = view.pace == Pace::Charge;
    const float cruise = charge ? kChargeSpeed : careful ? kCarefulSpeed : style.cruiseSpeed;
    const float brakeAbove = charge    ? kChargeSpeed + kChargeMargin
                             : careful ? kCarefulBrakeSpeed
                                       : style.brakeSpeed;
    c.gas = tilt < style.flipRisk && view.speed < cruise;
    if (view.onGround) {
        c.brake = view.speed > brakeAbove;
        c.leanForward = tilt > style.groundNoseUp;
        c.leanBack = tilt < style.groundNoseDown;
    } else {
        c.leanForward = tilt > style.airLevel;
        c.leanBack = tilt < -style.airLevel;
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
    for (const engine::Object* crate : engine.FindObjectsWithTag("box")) {
        const float x = crate->Position().x;
        road.push_back({x - kCrateApproach, x + kCratePast, Pace::Careful});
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
        roadRead_ = -1;
        styledFor_ = nullptr;
    }
    // A level is built as the vehicle comes near; the driver looks down the road again as it is.
    if (game::LevelContent::PartsBuilt() != roadRead_) {
        road_ = ReadRoad(engine);
        roadRead_ = game::LevelContent::PartsBuilt();
    }
    game::MotorInput* input = input_.Get();
    if (!input || !input->_motor)
        return;
    const game::MotorController& motor = *input->_motor;
    if (styledFor_ != &motor) {
        styledFor_ = &motor;
        style_ = StyleFor(TopSpeed(motor));
    }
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
    Apply(*input, Decide(view, style_));
}

void Autopilot::Apply(game::MotorInput& input, const Controls& wanted) {
    Hold(
        input,
        Pedals<game::MotorInput>{&game::MotorInput::DoAccelerate, &game::MotorInput::StopAccelerate,
                                 &game::MotorInput::DoBrake, &game::MotorInput::StopBrake,
                                 &game::MotorInput::DoBack, &game::MotorInput::StopBack,
                                 &game::MotorInput::DoForWard, &game::MotorInput::StopForWard},
        held_, wanted);
}

}  // namespace app
