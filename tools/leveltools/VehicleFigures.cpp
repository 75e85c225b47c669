#include "tools/leveltools/VehicleFigures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "app/HeadlessLevel.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/MotorController.h"

namespace leveltools {
namespace {

using engine::Vec2;

// How the garage reads the figures: each bar is full at these.
constexpr float kFullSpeed = 25.f;   // m/s
constexpr float kFullBrakes = 2.5f;  // metres to a stop from 10 m/s, and shorter
constexpr float kFullLean = 90.f;    // degrees in half a second of leaning
constexpr float kTestSpeed = 10.f;   // m/s the launch and the brake are measured to and from
constexpr float kDropHeight = 1.9f;  // the vehicle's origin above the ground where it is placed
constexpr float kClimbGoal = 20.f;   // metres up the slope that count as climbing it
constexpr float kLeanAt = 12.f;      // degrees off the slope where the climbing rider leans

// One vehicle on a ground of its own, in an engine of its own.
class Trial {
  public:
    Trial(int vehicle, const std::vector<Vec2>& ground, Vec2 at, std::string* why) {
        engine_ = app::StartHeadlessGame({}, nullptr);
        engine::Json points = engine::Json::array();
        for (const Vec2 p : ground)
            points.push_back({p.x, p.y});
        const engine::Json track = {{"name", "Ground"},
                                    {"tag", "ground"},
                                    {"components",
                                     {{{"type", "Rigidbody2D"}, {"bodyType", "Static"}},
                                      {{"type", "EdgeCollider2D"}, {"points", points}}}}};
        engine_->Instantiate(std::make_shared<engine::Prefab>(track, "test ground"), {}, 0.f);
        const std::string file = "prefabs/vehicles/vehicle" + std::to_string(vehicle) + ".json";
        auto prefab = engine_->GetAssets().Load<engine::Prefab>(file, why);
        vehicle_ = prefab ? engine_->Instantiate(prefab, at, 0.f) : nullptr;
        motor_ = vehicle_ ? vehicle_->GetComponent<game::MotorController>() : nullptr;
        body_ = vehicle_ ? vehicle_->GetComponent<engine::Rigidbody2D>() : nullptr;
        if (vehicle_ && (!motor_ || !body_) && why)
            *why = file + " has no motor or no body";
    }

    bool Ready() const { return motor_ && body_; }
    game::MotorController& Motor() { return *motor_; }
    engine::Rigidbody2D& Body() { return *body_; }
    engine::Object& Vehicle() { return *vehicle_; }
    double Now() const { return engine_->GetTime().time; }
    float StepSeconds() const { return engine_->Project().fixedStep; }
    // The vehicle is in one piece and on its wheels.
    bool Upright() const {
        return vehicle_->ActiveInHierarchy() &&
               std::abs(std::remainder(vehicle_->Rotation(), 360.f)) < 80.f;
    }

    void Run(double seconds) {
        const double until = Now() + seconds;
        while (Now() < until)
            engine_->Frame();
    }
    // Runs frames until `done` holds or `seconds` have passed; false on the time running out.
    template <class Done>
    bool RunUntil(double seconds, Done done) {
        const double until = Now() + seconds;
        while (Now() < until) {
            engine_->Frame();
            if (done())
                return true;
        }
        return false;
    }

    float Mass() const {
        float sum = 0.f;
        for (const auto* part : vehicle_->GetComponentsInChildren<engine::Rigidbody2D>())
            sum += part->SimulatedMass();
        return sum;
    }

  private:
    std::unique_ptr<engine::Engine> engine_;
    engine::Object* vehicle_ = nullptr;
    game::MotorController* motor_ = nullptr;
    engine::Rigidbody2D* body_ = nullptr;
};

const std::vector<Vec2> kFlat = {{-50.f, 0.f}, {3000.f, 0.f}};

std::vector<Vec2> Slope(float degrees) {
    const float rise = std::tan(degrees * std::numbers::pi_v<float> / 180.f);
    return {{-50.f, 0.f}, {0.f, 0.f}, {80.f, 80.f * rise}};
}

void MeasureLaunch(int vehicle, VehicleFigures& f, std::string* why) {
    Trial t(vehicle, kFlat, {0.f, kDropHeight}, why);
    if (!t.Ready())
        return;
    f.mass = t.Mass();
    t.Run(1.5);
    t.Motor().DoAccelerate();
    const double start = t.Now();
    float fastest = 0.f;
    f.toTen = -1.f;
    t.RunUntil(20.0, [&] {
        const float vx = t.Body().Velocity().x;
        fastest = std::max(fastest, vx);
        if (f.toTen < 0.f && vx >= kTestSpeed)
            f.toTen = static_cast<float>(t.Now() - start);
        return false;
    });
    f.topSpeed = fastest;
    if (f.toTen < 0.f)
        f.toTen = 20.f;
}

void MeasureBrakes(int vehicle, VehicleFigures& f, std::string* why) {
    Trial t(vehicle, kFlat, {0.f, kDropHeight}, why);
    if (!t.Ready())
        return;
    t.Run(1.5);
    t.Motor().DoAccelerate();
    const float from = std::min(kTestSpeed, 0.97f * f.topSpeed);
    t.RunUntil(20.0, [&] { return t.Body().Velocity().x >= from; });
    t.Motor().StopAccelerate();
    t.Motor().DoBrake();
    const float startX = t.Vehicle().Position().x;
    t.RunUntil(20.0, [&] { return t.Body().Velocity().x < 0.05f; });
    // Braking from less than the test speed goes as far as the square of the speed.
    const float scale = kTestSpeed / std::max(from, 1.f);
    f.stopDistance = (t.Vehicle().Position().x - startX) * scale * scale;
}

// Gas held from a standstill at the foot of the slope, the rider leaning to keep the vehicle
// along it, as a player would.
bool Climbs(int vehicle, float degrees, std::string* why) {
    Trial t(vehicle, Slope(degrees), {-4.f, kDropHeight}, why);
    if (!t.Ready())
        return false;
    t.Run(1.5);
    t.Motor().DoAccelerate();
    const float goal = kClimbGoal * std::cos(degrees * std::numbers::pi_v<float> / 180.f);
    return t.RunUntil(15.0, [&] {
        const float off = std::remainder(t.Vehicle().Rotation(), 360.f) - degrees;
        t.Motor().leanForward = off > kLeanAt;
        t.Motor().leanBack = off < -kLeanAt;
        return !t.Upright() || t.Vehicle().Position().x >= goal;
    }) && t.Upright();
}

void MeasureClimb(int vehicle, VehicleFigures& f, std::string* why) {
    float lo = 0.f, hi = 70.f;
    for (int i = 0; i < 7; ++i) {
        const float mid = (lo + hi) / 2.f;
        (Climbs(vehicle, mid, why) ? lo : hi) = mid;
    }
    f.climb = lo;
}

void MeasureLean(int vehicle, VehicleFigures& f, std::string* why) {
    Trial t(vehicle, kFlat, {0.f, 400.f}, why);
    if (!t.Ready())
        return;
    t.Run(0.1);
    const float before = t.Vehicle().Rotation();
    t.Motor().DoBack();
    t.Run(0.5);
    f.leanRate = t.Vehicle().Rotation() - before;
}

void MeasureBounce(int vehicle, VehicleFigures& f, std::string* why) {
    Trial t(vehicle, kFlat, {0.f, kDropHeight}, why);
    if (!t.Ready())
        return;
    t.Run(3.0);
    const float rest = t.Vehicle().Position().y;
    t.Body().SetVelocity({0.f, -1.2f});
    // From the lowest point of the first dip to the top of the rebound is half a bounce.
    double lowAt = -1.0;
    float low = rest;
    float previous = rest;
    double highAt = -1.0;
    t.RunUntil(2.0, [&] {
        const float y = t.Vehicle().Position().y;
        if (highAt < 0.0 && y < low) {
            low = y;
            lowAt = t.Now();
        } else if (lowAt > 0.0 && y < previous && previous > rest - 0.001f) {
            highAt = t.Now();
            return true;
        }
        previous = y;
        return false;
    });
    f.bounce = highAt > lowAt && lowAt > 0.0 ? static_cast<float>(0.5 / (highAt - lowAt)) : 0.f;
}

}  // namespace

std::vector<VehicleFigures> MeasureVehicles(int count, std::string* why) {
    std::vector<VehicleFigures> all;
    for (int v = 0; v < count; ++v) {
        VehicleFigures f;
        f.vehicle = v;
        MeasureLaunch(v, f, why);
        if (f.mass <= 0.f)
            return {};
        MeasureBrakes(v, f, why);
        MeasureClimb(v, f, why);
        MeasureLean(v, f, why);
        MeasureBounce(v, f, why);
        Trial t(v, kFlat, {0.f, kDropHeight}, why);
        f.tankSeconds = t.StepSeconds() / (game::MotorController::kDriveBurn * t.Motor().fuelUse);
        all.push_back(f);
    }
    return all;
}

GarageBars BarsOf(const VehicleFigures& f) {
    auto bar = [](float v) { return std::clamp(v, 0.f, 1.f); };
    return {bar(f.topSpeed / kFullSpeed),
            bar(f.stopDistance > 0.f ? kFullBrakes / f.stopDistance : 0.f),
            bar(f.leanRate / kFullLean)};
}

}  // namespace leveltools
