#include "app/Autopilot.h"

#include <cmath>

#include "engine/core/Engine.h"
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

// What the road asks on top of a driver's style.
constexpr float kChargeSpeed = 17.f;
constexpr float kCarefulSpeed = 6.5f;
constexpr float kCarefulBrakeSpeed = 8.5f;
// A loop's switch sits just under its top, a radius above the middle of its way round.
constexpr float kLoopReach = 6.f;     // metres either side of the switch the loop takes
constexpr float kLoopRunUp = 40.f;    // metres of full speed before the way in
constexpr float kSawApproach = 22.f;  // metres before a blade where the driver slows
constexpr float kSawPast = 4.f;

float Wrap(float degrees) {
    return std::remainder(degrees, 360.f);
}

}  // namespace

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
    const float brakeAbove = charge ? 1e6f : careful ? kCarefulBrakeSpeed : style.brakeSpeed;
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
    if (lookUp_) {
        lookUp_ = false;
        input_ = engine.FindObjectOfType<game::MotorInput>();
        held_ = {};
        roadRead_ = -1;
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
