// - One fixed step of a driving level through the engine (per-step behaviours, world step and
//   contact delivery), against the same world stepped by bare Box2D in the same run.
// - How the physics step of the game itself grows with the distance driven: the autopilot
//   drives the whole course (the longest run, 3.7 km) and level 0 of mode 0 (the shortest) in
//   turns; the median step over the course against the median step of level 0, and beside it
//   the course's last quarter against its first.
// The driving level: 2,000 m of hilly edge ground, the game's first vehicle (sizes, masses and
// frictions from its prefab) driving along it on its two hinge motors with its seven-part rider, 60
// coin triggers, 20 crates as the game makes them and three more vehicles deactivated. The figures
// are medians over a minute of driving, so they include the crates the vehicle meets.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "app/Autopilot.h"
#include "app/HeadlessLevel.h"
#include "bench/Figures.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/RunRecord.h"

namespace {

using engine::Vec2;
using Clock = std::chrono::steady_clock;

// The wheels' hinges sit on the wheels with the chassis as the connected body (as in the game's
// vehicle rig), so the motor turns the chassis against the wheel: positive drives toward +x.
// 900 degrees per second is about 7 m/s, a steady pace over the hills; with 20 N·m on each wheel
// the vehicle climbs them without lifting its front wheel or tipping over.
constexpr float kWheelSpeed = 900.f;
constexpr float kWheelTorque = 20.f;
// The vehicle's parts never touch one another: sensors included, they share a negative group.
constexpr int kVehicleGroup = -1;
// About the metres of ground the vehicle drives over in the run; the coins lie along it.
constexpr float kCourse = 400.f;

// Gives both wheel motors their speed and torque every step, as a vehicle controller does.
class Driver : public engine::Component {
  public:
    std::vector<engine::HingeJoint2D*> wheels;

  protected:
    void FixedUpdate() override {
        for (auto* w : wheels) {
            w->useMotor = true;
            w->motorSpeed = kWheelSpeed;
            w->maxMotorTorque = kWheelTorque;
        }
    }
};

class Coin : public engine::Component {
  public:
    int touches = 0;
    void OnTriggerEnter2D(engine::Collider2D&) override { ++touches; }
};

// Tells whether the back wheel is on something, from the trigger ring around it.
class GroundCheck : public engine::Component {
  public:
    bool onGround = false;
    void OnTriggerStay2D(engine::Collider2D&) override { onGround = true; }
    void OnTriggerExit2D(engine::Collider2D&) override { onGround = false; }
};

// Marks the start and the end of the fixed step inside the engine's frame: the first system's
// BeginFrame runs just before the step loop, the last system's FixedStep just after the world.
class StepMark : public engine::System {
  public:
    explicit StepMark(bool start) : start_(start) {}
    void BeginFrame(engine::Engine&) override {
        if (start_)
            begin = Clock::now();
    }
    void FixedStep(engine::Engine&) override {
        if (!start_)
            end = Clock::now();
    }
    static inline Clock::time_point begin;
    static inline Clock::time_point end;

  private:
    bool start_;
};

float GroundHeight(float x) {
    return 2.f * std::sin(x * 0.05f) + 0.5f * std::sin(x * 0.23f);
}

engine::Rigidbody2D& Body(engine::Object& o, float mass, float angularDrag) {
    auto& rb = o.AddComponent<engine::Rigidbody2D>();
    rb.mass = mass;
    rb.angularDrag = angularDrag;
    return rb;
}

engine::HingeJoint2D& Hinge(engine::Object& on, engine::Object& to) {
    auto& h = on.AddComponent<engine::HingeJoint2D>();
    h.connectedBody = to.GetComponent<engine::Rigidbody2D>();
    return h;
}

// The mass spread a rider part's shape gives its body: the game switches the shapes off while
// the rider rides and turns them on at a wreck, so the bodies carry it themselves.
void Spread(engine::Rigidbody2D& rb, Vec2 center, float inertia) {
    rb.useAutoCenterOfMass = false;
    rb.centerOfMass = center;
    rb.inertia = inertia;
}

// A rider part: a light body hinged within a few degrees of its pose, with its box switched off.
engine::Object& Limb(engine::Engine& e, const char* name, engine::Object& rider, Vec2 at,
                     float rotation, float mass, Vec2 size, Vec2 offset, engine::Object& to,
                     float limit) {
    auto& o = e.CreateObject(name, &rider);
    o.SetLocalPosition(at);
    o.SetLocalRotation(rotation);
    Spread(Body(o, mass, 0.5f), offset, mass * (size.x * size.x + size.y * size.y) / 12.f);
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    box.size = size;
    box.offset = offset;
    box.collisionGroup = kVehicleGroup;
    box.SetEnabled(false);
    auto& h = Hinge(o, to);
    h.useLimits = true;
    h.lowerAngle = -limit;
    h.upperAngle = limit;
    return o;
}

// The game's first vehicle: chassis, two hinged wheels, the ground ring on the back wheel, the
// crash sensor over the seat and the seven-part rider, with the masses, sizes and frictions of
// its prefab.
engine::Object& Vehicle(engine::Engine& e, float x) {
    auto& chassis = e.CreateObject("Vehicle");
    chassis.SetPosition({x, GroundHeight(x) + 1.f});
    Body(chassis, 10.f, 0.8f);
    auto& shell = chassis.AddComponent<engine::PolygonCollider2D>();
    shell.points = {{-1.7f, -0.3f}, {1.6f, -0.3f}, {1.6f, 0.55f}, {-1.7f, 0.55f}};
    shell.collisionGroup = kVehicleGroup;
    auto& driver = chassis.AddComponent<Driver>();
    for (auto [name, dx] : {std::pair{"BackTire", -1.f}, std::pair{"FrontTire", 1.02f}}) {
        auto& wheel = e.CreateObject(name, &chassis);
        wheel.SetLocalPosition({dx, -0.42f});
        Body(wheel, 1.2f, 0.05f);
        auto& tyre = wheel.AddComponent<engine::CircleCollider2D>();
        tyre.radius = 0.44f;
        tyre.friction = 2.5f;
        tyre.collisionGroup = kVehicleGroup;
        driver.wheels.push_back(&Hinge(wheel, chassis));
        if (dx < 0.f) {
            auto& ring = e.CreateObject("GroundSensor", &wheel);
            auto& sensor = ring.AddComponent<engine::CircleCollider2D>();
            sensor.isTrigger = true;
            sensor.radius = 0.54f;
            sensor.collisionGroup = kVehicleGroup;
            ring.AddComponent<GroundCheck>();
        }
    }
    auto& crash = e.CreateObject("CrashSensor", &chassis);
    crash.SetLocalPosition({-0.1f, 1.05f});
    auto& seat = crash.AddComponent<engine::BoxCollider2D>();
    seat.isTrigger = true;
    seat.size = {1.8f, 0.35f};
    seat.collisionGroup = kVehicleGroup;

    auto& rider = e.CreateObject("Rider", &chassis);
    rider.SetLocalPosition({-0.3f, 0.2f});
    auto& torso =
        Limb(e, "Torso", rider, {0.f, 0.f}, -10.f, 0.5f, {0.34f, 0.7f}, {0.f, 0.33f}, chassis, 4.f);
    auto& head = e.CreateObject("Head", &rider);
    head.SetLocalPosition({0.104f, 0.591f});
    head.SetLocalRotation(-10.f);
    Spread(Body(head, 0.25f, 0.5f), {0.f, 0.22f}, 0.5f * 0.25f * 0.2f * 0.2f);
    auto& skull = head.AddComponent<engine::CircleCollider2D>();
    skull.isTrigger = true;
    skull.radius = 0.2f;
    skull.offset = {0.f, 0.22f};
    skull.collisionGroup = kVehicleGroup;
    skull.SetEnabled(false);
    auto& neck = Hinge(head, torso);
    neck.useLimits = true;
    neck.lowerAngle = -8.f;
    neck.upperAngle = 8.f;
    const Vec2 arm{0.14f, 0.3f};
    const Vec2 leg{0.18f, 0.4f};
    Limb(e, "FarArm", rider, {0.087f, 0.492f}, 45.f, 0.15f, arm, {0.f, -0.14f}, torso, 6.f);
    auto& upperArm =
        Limb(e, "UpperArm", rider, {0.087f, 0.492f}, 60.f, 0.15f, arm, {0.f, -0.14f}, torso, 6.f);
    Limb(e, "LowerArm", rider, {0.329f, 0.352f}, 95.f, 0.15f, arm, {0.f, -0.14f}, upperArm, 6.f);
    auto& upperLeg =
        Limb(e, "UpperLeg", rider, {0.f, 0.f}, 80.f, 0.2f, leg, {0.f, -0.19f}, torso, 4.f);
    Limb(e, "LowerLeg", rider, {0.374f, -0.066f}, -10.f, 0.2f, leg, {0.f, -0.2f}, upperLeg, 4.f);
    return chassis;
}

struct Level {
    std::unique_ptr<engine::Engine> engine;
    engine::Physics2D* physics = nullptr;
    engine::Object* vehicle = nullptr;
};

Level BuildLevel() {
    const engine::Json project = {
        {"scenes", {{{"name", "Level"}, {"file", "level.json"}}}},
        {"time", {{"fixedStep", 0.02}, {"headlessFrameSeconds", 0.02}}},
        {"physics",
         {{"gravity", {0, -9.81}}, {"velocityIterations", 8}, {"positionIterations", 3}}}};
    engine::EngineOptions options;
    options.headless = true;
    options.profilePath = ":memory:";
    options.clock = std::make_unique<engine::VirtualClock>(0.02);
    const auto settings = engine::ProjectSettings::FromJson(project, "bench");
    Level level;
    level.engine = std::make_unique<engine::Engine>(settings, std::move(options));
    engine::Engine& e = *level.engine;
    engine::RegisterPhysicsTypes(e.GetRegistry());
    e.AddSystem(std::make_unique<StepMark>(true));
    auto physics = std::make_unique<engine::Physics2D>(settings);
    level.physics = physics.get();
    e.AddSystem(std::move(physics));
    e.AddSystem(std::make_unique<StepMark>(false));

    // The levels' ground keeps the default friction.
    auto& ground = e.CreateObject("Ground").AddComponent<engine::EdgeCollider2D>();
    // Solid from above only, like the levels' ground.
    ground.oneSided = true;
    ground.points.clear();
    for (int i = 0; i < 2000; ++i)
        ground.points.push_back({i * 1.f - 20.f, GroundHeight(i * 1.f - 20.f)});
    // The coins lie along the stretch the vehicle covers in the run, as a level's do: in arcs
    // of six, 1.3 to 2.1 m over the ground, with the game's small coin trigger.
    for (int arc = 0; arc < 10; ++arc) {
        for (int i = 0; i < 6; ++i) {
            const float x = 20.f + arc * kCourse / 10.f + i * 1.6f;
            auto& coin = e.CreateObject("Coin");
            coin.SetPosition({x, GroundHeight(x) + 1.3f + 0.8f * std::sin(3.1416f * i / 5.f)});
            auto& c = coin.AddComponent<engine::BoxCollider2D>();
            c.isTrigger = true;
            c.size = {0.66f, 0.66f};
            coin.AddComponent<Coin>();
        }
    }
    // The game's crate (0.24 m, 5 kg, corners cut), one every 100 m of the whole ground, so the
    // vehicle meets a few in the run, as it meets one or two in a level, and climbs over them.
    for (int i = 0; i < 20; ++i) {
        const float x = 40.f + i * 100.f;
        auto& crate = e.CreateObject("Crate");
        crate.SetPosition({x, GroundHeight(x) + 0.2f});
        crate.SetLocalScale({0.22f, 0.22f});
        Body(crate, 5.f, 0.2f);
        auto& shape = crate.AddComponent<engine::PolygonCollider2D>();
        shape.points = {{-0.357f, -0.55f}, {0.357f, -0.55f}, {0.55f, -0.357f}, {0.55f, 0.357f},
                        {0.357f, 0.55f},   {-0.357f, 0.55f}, {-0.55f, 0.357f}, {-0.55f, -0.357f}};
        shape.friction = 1.5f;
    }
    level.vehicle = &Vehicle(e, 0.f);
    for (int i = 0; i < 3; ++i)
        Vehicle(e, -12.f - i * 4.f).SetActive(false);
    // Settle: the clock's first frame is empty, then the vehicle and the crates come to rest.
    for (int i = 0; i < 60; ++i)
        e.Frame();
    return level;
}

// A copy of the world's bodies, fixtures and hinges in a world of its own, with no listener.
struct BareWorld {
    std::unique_ptr<b2World> world;
    std::vector<b2RevoluteJoint*> motors;
};

BareWorld Clone(b2World& from) {
    BareWorld bare;
    bare.world = std::make_unique<b2World>(from.GetGravity());
    bare.world->SetContinuousPhysics(from.GetContinuousPhysics());
    std::map<const b2Body*, b2Body*> bodies;
    for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.gravityScale = b->GetGravityScale();
        def.fixedRotation = b->IsFixedRotation();
        def.bullet = b->IsBullet();
        def.awake = true;  // so its contacts form, as they did in the original
        def.allowSleep = b->IsSleepingAllowed();
        b2Body* copy = bare.world->CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            copy->CreateFixture(&fd);
        }
        b2MassData md;
        b->GetMassData(&md);
        copy->SetMassData(&md);
        bodies[b] = copy;
    }
    for (b2Joint* j = from.GetJointList(); j; j = j->GetNext()) {
        auto* r = static_cast<b2RevoluteJoint*>(j);
        b2RevoluteJointDef def;
        def.bodyA = bodies[r->GetBodyA()];
        def.bodyB = bodies[r->GetBodyB()];
        def.localAnchorA = r->GetLocalAnchorA();
        def.localAnchorB = r->GetLocalAnchorB();
        def.referenceAngle = r->GetReferenceAngle();
        def.enableMotor = r->IsMotorEnabled();
        def.motorSpeed = r->GetMotorSpeed();
        def.maxMotorTorque = r->GetMaxMotorTorque();
        def.enableLimit = r->IsLimitEnabled();
        def.lowerAngle = r->GetLowerLimit();
        def.upperAngle = r->GetUpperLimit();
        def.collideConnected = r->GetCollideConnected();
        auto* copy = static_cast<b2RevoluteJoint*>(bare.world->CreateJoint(&def));
        if (r->IsMotorEnabled())
            bare.motors.push_back(copy);
    }
    return bare;
}

// Each iteration takes one step in each world, alternating, so both see the same machine state.
void BM_DrivingLevelStep(benchmark::State& state) {
    Level level = BuildLevel();
    BareWorld bare = Clone(level.physics->World());
    std::vector<double> ours;
    std::vector<double> theirs;
    for (auto _ : state) {
        level.engine->Frame();
        ours.push_back(
            std::chrono::duration<double, std::micro>(StepMark::end - StepMark::begin).count());
        const auto t0 = Clock::now();
        for (b2RevoluteJoint* m : bare.motors) {
            m->EnableMotor(true);
            m->SetMotorSpeed(kWheelSpeed * engine::kDegToRad);
            m->SetMaxMotorTorque(kWheelTorque);
        }
        bare.world->Step(0.02f, 8, 3);
        const auto t1 = Clock::now();
        theirs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    const double step = bench::Median(ours);
    const double bareStep = bench::Median(theirs);
    state.counters["step_us"] = step;
    state.counters["bare_us"] = bareStep;
    state.counters["ratio"] = step / bareStep;
    state.counters["vehicle_x"] = level.vehicle->Position().x;
}

// The autopilot, and the start of each physics step: a driver's per-step hook runs after the
// components' per-step updates and just before the physics system's.
class TimedAutopilot : public engine::System {
  public:
    void BeginFrame(engine::Engine& engine) override { autopilot_.BeginFrame(engine); }
    void FixedStep(engine::Engine&) override { StepMark::begin = Clock::now(); }

  private:
    app::Autopilot autopilot_;
};

// After every other system's per-step hook (the physics system's is the only other one).
class StepEnd : public engine::System {
  public:
    std::vector<double>* samples = nullptr;
    void FixedStep(engine::Engine&) override {
        samples->push_back(
            std::chrono::duration<double, std::micro>(Clock::now() - StepMark::begin).count());
    }
};

// The physics step of every step of an autopilot run to its outcome (at most ten minutes: the
// whole course takes about nine).
std::vector<double> StepsOfRun(const app::LevelChoice& choice, int& proxies) {
    std::vector<double> steps;
    auto engine = app::StartHeadlessLevel(choice, {}, std::make_unique<TimedAutopilot>());
    if (!engine)
        return steps;
    auto end = std::make_unique<StepEnd>();
    end->samples = &steps;
    engine->AddSystem(std::move(end));
    const game::RunRecord& run = game::RunRecord::Of(*engine);
    for (int frame = 0; frame < 10 * 3600 && run.outcome == "none"; ++frame)
        engine->Frame();
    proxies = engine->GetSystem<engine::Physics2D>()->World().GetProxyCount();
    return steps;
}

// The step over the whole course against level 0's, and against the course's own first quarter:
// the second shows whether the step grows with the distance driven.
void BM_StepGrowth(benchmark::State& state) {
    constexpr app::LevelChoice kShortest{0, 0, 0};
    constexpr app::LevelChoice kCourse{2, 0, 0};
    std::vector<double> shortest, course, courseStart, courseEnd;
    int shortestProxies = 0, courseProxies = 0;
    for (auto _ : state) {
        const std::vector<double> a = StepsOfRun(kShortest, shortestProxies);
        const std::vector<double> b = StepsOfRun(kCourse, courseProxies);
        if (a.empty() || b.size() < 4) {
            state.SkipWithError("a level did not load or run");
            return;
        }
        shortest.insert(shortest.end(), a.begin(), a.end());
        course.insert(course.end(), b.begin(), b.end());
        courseStart.insert(courseStart.end(), b.begin(), b.begin() + b.size() / 4);
        courseEnd.insert(courseEnd.end(), b.end() - b.size() / 4, b.end());
    }
    const double shortStep = bench::Median(shortest);
    const double courseStep = bench::Median(course);
    state.counters["level0_us"] = shortStep;
    state.counters["course_us"] = courseStep;
    state.counters["growth"] = courseStep / shortStep;
    state.counters["end_to_start"] = bench::Median(courseEnd) / bench::Median(courseStart);
    state.counters["whole_to_start"] = courseStep / bench::Median(courseStart);
    state.counters["level0_proxies"] = shortestProxies;
    state.counters["course_end_proxies"] = courseProxies;
}

}  // namespace

BENCHMARK(BM_DrivingLevelStep)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepGrowth)->Iterations(3)->Unit(benchmark::kMillisecond);
constexpr const char* kBenchmark = "BM_DrivingLevelStep/iterations:3000";
constexpr const char* kGrowth = "BM_StepGrowth/iterations:3";

int main(int argc, char** argv) {
    // The game's own log lines would mix with the figure lines on standard output.
    engine::LogCapture quiet;
    return bench::RunFigures(
        argc, argv,
        {{"physics.step_ratio", kBenchmark, "ratio", "x", "<=1.05"},
         {"physics.step_us", kBenchmark, "step_us", "us", "<=15"},
         {"physics.step_growth", kGrowth, "growth", "x", "<=1.2"},
         {"physics.course_step_growth", kGrowth, "whole_to_start", "x", "<=1.2"}});
}
