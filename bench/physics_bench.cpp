// One fixed step of a driving level through the engine (per-step behaviours, world step and
// contact delivery), against the same world stepped by bare Box2D in the same run.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "bench/Figures.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::Vec2;
using Clock = std::chrono::steady_clock;

constexpr float kWheelSpeed = -900.f;  // degrees per second: toward +x
constexpr float kWheelTorque = 60.f;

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

engine::Object& Part(engine::Engine& e, const char* name, Vec2 at, Vec2 size,
                     engine::Object* parent) {
    auto& o = e.CreateObject(name, parent);
    o.SetPosition(at);
    o.AddComponent<engine::Rigidbody2D>().mass = 3.f;
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.size = size;
    box.collisionGroup = -1;
    return o;
}

engine::HingeJoint2D& Hinge(engine::Object& on, engine::Object& to, Vec2 worldAnchor) {
    auto& h = on.AddComponent<engine::HingeJoint2D>();
    h.connectedBody = to.GetComponent<engine::Rigidbody2D>();
    h.anchor = on.InverseTransformPoint(worldAnchor);
    return h;
}

// Chassis, two motor-driven wheels and a seven-part rider jointed to the chassis.
engine::Object& Vehicle(engine::Engine& e, float x) {
    const float y = GroundHeight(x) + 1.5f;
    auto& root = e.CreateObject("Vehicle");
    auto& chassis = e.CreateObject("Chassis", &root);
    chassis.SetPosition({x, y});
    chassis.AddComponent<engine::Rigidbody2D>().mass = 20.f;
    auto& body = chassis.AddComponent<engine::BoxCollider2D>();
    body.size = {2.f, 0.5f};
    body.collisionGroup = -1;
    auto& driver = chassis.AddComponent<Driver>();
    for (float dx : {-0.8f, 0.8f}) {
        auto& wheel = e.CreateObject("Wheel", &root);
        wheel.SetPosition({x + dx, y - 0.5f});
        wheel.AddComponent<engine::Rigidbody2D>().mass = 2.f;
        auto& tyre = wheel.AddComponent<engine::CircleCollider2D>();
        tyre.radius = 0.45f;
        tyre.friction = 1.f;
        tyre.collisionGroup = -1;
        driver.wheels.push_back(&Hinge(chassis, wheel, wheel.Position()));
    }
    auto& torso = Part(e, "Torso", {x, y + 0.9f}, {0.3f, 0.7f}, &root);
    Hinge(torso, chassis, {x, y + 0.5f});
    auto& head = Part(e, "Head", {x, y + 1.5f}, {0.3f, 0.3f}, &root);
    Hinge(head, torso, {x, y + 1.3f});
    auto& upperArm = Part(e, "UpperArm", {x + 0.3f, y + 1.1f}, {0.4f, 0.12f}, &root);
    Hinge(upperArm, torso, {x + 0.1f, y + 1.1f});
    auto& lowerArm = Part(e, "LowerArm", {x + 0.7f, y + 1.1f}, {0.4f, 0.1f}, &root);
    Hinge(lowerArm, upperArm, {x + 0.5f, y + 1.1f});
    auto& thigh = Part(e, "Thigh", {x + 0.3f, y + 0.55f}, {0.4f, 0.14f}, &root);
    Hinge(thigh, torso, {x + 0.1f, y + 0.55f});
    auto& shin = Part(e, "Shin", {x + 0.55f, y + 0.35f}, {0.12f, 0.4f}, &root);
    Hinge(shin, thigh, {x + 0.5f, y + 0.55f});
    auto& foot = Part(e, "Foot", {x + 0.65f, y + 0.12f}, {0.25f, 0.08f}, &root);
    Hinge(foot, shin, {x + 0.55f, y + 0.15f});
    return root;
}

struct Level {
    std::unique_ptr<engine::Engine> engine;
    engine::Physics2D* physics = nullptr;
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

    auto& ground = e.CreateObject("Ground").AddComponent<engine::EdgeCollider2D>();
    ground.friction = 1.f;
    ground.points.clear();
    for (int i = 0; i < 2000; ++i)
        ground.points.push_back({i * 1.f - 20.f, GroundHeight(i * 1.f - 20.f)});
    for (int i = 0; i < 60; ++i) {
        const float x = 8.f + i * 5.f;
        auto& coin = e.CreateObject("Coin");
        coin.SetPosition({x, GroundHeight(x) + 1.f});
        auto& c = coin.AddComponent<engine::CircleCollider2D>();
        c.isTrigger = true;
        c.radius = 0.4f;
        coin.AddComponent<Coin>();
    }
    for (int i = 0; i < 20; ++i) {
        const float x = 20.f + i * 15.f;
        auto& crate = e.CreateObject("Crate");
        crate.SetPosition({x, GroundHeight(x) + 0.6f});
        crate.AddComponent<engine::Rigidbody2D>().mass = 5.f;
        crate.AddComponent<engine::BoxCollider2D>().size = {0.8f, 0.8f};
    }
    Vehicle(e, 0.f);
    for (int i = 0; i < 3; ++i)
        Vehicle(e, -10.f - i * 5.f).SetActive(false);
    // Settle: the clock's first frame is empty, then the crates come to rest.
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
        def.collideConnected = r->GetCollideConnected();
        auto* copy = static_cast<b2RevoluteJoint*>(bare.world->CreateJoint(&def));
        if (r->IsMotorEnabled())
            bare.motors.push_back(copy);
    }
    return bare;
}

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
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
    const double step = Median(ours);
    const double bareStep = Median(theirs);
    state.counters["step_us"] = step;
    state.counters["bare_us"] = bareStep;
    state.counters["ratio"] = step / bareStep;
    state.counters["vehicle_x"] = level.engine->Find("Vehicle/Chassis")->Position().x;
}

}  // namespace

BENCHMARK(BM_DrivingLevelStep)->Iterations(3000)->Unit(benchmark::kMicrosecond);
constexpr const char* kBenchmark = "BM_DrivingLevelStep/iterations:3000";

int main(int argc, char** argv) {
    return bench::RunFigures(argc, argv,
                             {{"physics.step_ratio", kBenchmark, "ratio", "x", "<=1.10"},
                              {"physics.step_us", kBenchmark, "step_us", "us", "<=15"}});
}
