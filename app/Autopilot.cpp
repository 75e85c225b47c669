#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/BrokenBike.h"
#include "game/CheckGround.h"
#include "game/DisableLoopParts.h"
#include "game/GameManager.h"
#include "game/Ground.h"
#include "game/LevelContent.h"
#include "game/MotorController.h"
#include "game/MotorInput.h"
#include "game/SwitchInView.h"
#include "game/piderrotatetest.h"

namespace app {
namespace {

// How near its top speed a vehicle is driven, and the most the driver dares.
constexpr float kCruiseShare = 0.85f;
constexpr float kCruiseLimit = 17.f;
constexpr float kBrakeMargin = 4.f;
// A bold driver's: flat out, up to what a good player dares.
constexpr float kBoldCruiseShare = 1.f;
constexpr float kBoldCruiseLimit = 22.f;
constexpr float kBoldBrakeMargin = 5.f;
// What the road asks on top of a driver's style.
constexpr float kChargeSpeed = 16.f;
constexpr float kCarefulSpeed = 6.5f;
constexpr float kCarefulMargin = 1.5f;
// Under saw blades: each metre a vehicle's roof stands lower than the tallest one's is worth this
// much more speed over the crest.
constexpr float kTallestRoof = 3.3f;
constexpr float kSpeedPerLowerMetre = 2.f;
// A loop's switch sits just under its top, a radius above the middle of its way round.
constexpr float kLoopReach = 6.f;     // metres either side of the switch the loop takes
constexpr float kLoopRunUp = 40.f;    // metres of full speed before the way in
constexpr float kSawApproach = 22.f;  // metres before a blade where the driver slows
constexpr float kSawPast = 4.f;
constexpr float kOpeningApproach = 30.f;  // metres before a bridge or gate where the driver slows
constexpr float kOpeningPast = 2.f;
// A loop is taken fast, but not so fast the springs give way in it.
constexpr float kChargeMargin = 1.5f;

float Wrap(float degrees) {
    return std::remainder(degrees, 360.f);
}

// The rear wheel's radius, and where the motor stops driving it, in m/s along the ground.
struct RearWheel {
    float radius = 0.f;
    float topSpeed = 0.f;
};

RearWheel RearWheelOf(const game::MotorController& motor) {
    const engine::HingeJoint2D* axle = motor.backTire.Get();
    const auto* tyre = axle ? axle->GetObject().GetComponent<engine::CircleCollider2D>() : nullptr;
    if (!tyre)
        return {};
    const float radius = tyre->radius * std::abs(axle->GetObject().LocalScale().x);
    return {radius, std::abs(static_cast<float>(motor.maxBackTireTorque)) *
                        std::numbers::pi_v<float> / 180.f * radius};
}

// How high the top of the crash sensor stands above the bottom of the rear wheel.
float RoofHeight(const game::MotorController& motor, const RearWheel& wheel) {
    const engine::Object& vehicle = motor.GetObject();
    const auto* sensor = vehicle.GetComponentInChildren<game::BrokenBike>();
    const auto* box = sensor ? sensor->GetComponent<engine::BoxCollider2D>() : nullptr;
    if (!box || !motor.backTire)
        return kTallestRoof;
    const float top = sensor->GetObject().LocalPosition().y + box->offset.y + box->size.y / 2.f;
    return top - (motor.backTire->GetObject().LocalPosition().y - wheel.radius);
}

}  // namespace

Autopilot::Style Autopilot::StyleFor(float topSpeed, float height, Driver driver) {
    const bool bold = driver == Driver::Bold;
    Style style = kVehicleStyle;
    style.cruiseSpeed = std::min((bold ? kBoldCruiseShare : kCruiseShare) * topSpeed,
                                 bold ? kBoldCruiseLimit : kCruiseLimit);
    style.brakeSpeed = style.cruiseSpeed + (bold ? kBoldBrakeMargin : kBrakeMargin);
    style.carefulSpeed =
        kCarefulSpeed + kSpeedPerLowerMetre * std::clamp(kTallestRoof - height, 0.f, kTallestRoof);
    return style;
}

Autopilot::Controls Autopilot::Decide(const View& view, const Style& style) {
    Controls c;
    if (view.pace == Pace::Loop) {
        c.gas = true;
        return c;
    }
    const float tilt = view.tilt + view.spin * style.lookAhead;
    // On the ground the nose is judged against the road; in the air against the horizon.
    const float nose = view.onGround ? tilt - view.slope : tilt;
    const bool careful = view.pace == Pace::Careful;
    const bool charge = view.pace == Pace::Charge;
    const float cruise = charge ? kChargeSpeed : careful ? style.carefulSpeed : style.cruiseSpeed;
    const float brakeAbove = charge    ? kChargeSpeed + kChargeMargin
                             : careful ? style.carefulSpeed + kCarefulMargin
                                       : style.brakeSpeed;
    c.gas = nose < style.flipRisk && view.speed < cruise;
    if (view.onGround) {
        c.brake = view.speed > brakeAbove;
        c.leanForward = nose > style.groundNoseUp;
        c.leanBack = nose < style.groundNoseDown;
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
    // A bridge that swings down or a gate that drops as it comes into view is met slowly
    // enough to give it time.
    for (const auto* piece : engine.FindObjectsOfType<game::SwitchInView>()) {
        const float x = piece->GetObject().Position().x;
        road.push_back({x - kOpeningApproach, x + kOpeningPast, Pace::Careful});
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

float Autopilot::SlopeAt(float x) const {
    const auto after = std::lower_bound(ground_.begin(), ground_.end(), x,
                                        [](engine::Vec2 p, float at) { return p.x < at; });
    if (after == ground_.begin() || after == ground_.end())
        return 0.f;
    const engine::Vec2 a = *(after - 1);
    const engine::Vec2 b = *after;
    return b.x > a.x ? std::atan2(b.y - a.y, b.x - a.x) * 180.f / std::numbers::pi_v<float> : 0.f;
}

void Autopilot::BeginFrame(engine::Engine& engine) {
    // The bridge of a new scene starts with nothing held.
    if (lookUp_) {
        lookUp_ = false;
        input_ = engine.FindObjectOfType<game::MotorInput>();
        held_ = {};
        roadRead_ = -1;
        styledFor_ = nullptr;
    }
    // A level is built as the vehicle comes near; the driver looks down the road again as it is.
    if (game::LevelContent::PartsBuilt() != roadRead_) {
        road_ = ReadRoad(engine);
        ground_.clear();
        for (const auto* line : engine.FindObjectsOfType<game::Ground>())
            for (const engine::Vec2 p : line->surface)
                ground_.push_back(line->GetObject().Position() + p);
        std::sort(ground_.begin(), ground_.end(),
                  [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x; });
        roadRead_ = game::LevelContent::PartsBuilt();
    }
    game::MotorInput* input = input_.Get();
    if (!input || !input->_motor)
        return;
    const game::MotorController& motor = *input->_motor;
    if (styledFor_ != &motor) {
        styledFor_ = &motor;
        const RearWheel wheel = RearWheelOf(motor);
        style_ = wheel.radius > 0.f ? StyleFor(wheel.topSpeed, RoofHeight(motor, wheel), driver_)
                                    : kVehicleStyle;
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
    view.slope = SlopeAt(body.GetObject().Position().x);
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
