/*
 * Builds a headless engine whose frames each advance physics by one step, so tests count time in
 * steps and get repeatable motion. The constructor wires the engine, the builders fill its world
 * with named objects, and stepping delivers contact callbacks. The log turns those callbacks into
 * text lines in arrival order, naming the other side, which tests then compare or count.
 */
#include "PhysicsFixture.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/physics/PhysicsTypes.h"

namespace physicstest {

namespace {
std::string NameOf(const engine::Collider2D& c) {
    return c.GetObject().Name();
}
}  // namespace

// Matches whole lines only, so "TriggerStay:Ground" does not count an enter or another object's
// stay.
int ContactLog::Count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

void ContactLog::OnTriggerEnter2D(engine::Collider2D& other) {
    lines.push_back("TriggerEnter:" + NameOf(other));
}
void ContactLog::OnTriggerStay2D(engine::Collider2D& other) {
    lines.push_back("TriggerStay:" + NameOf(other));
}
void ContactLog::OnTriggerExit2D(engine::Collider2D& other) {
    lines.push_back("TriggerExit:" + NameOf(other));
}
void ContactLog::OnCollisionEnter2D(const engine::Collision2D& c) {
    lines.push_back("CollisionEnter:" + c.object->Name());
}
void ContactLog::OnCollisionStay2D(const engine::Collision2D& c) {
    lines.push_back("CollisionStay:" + c.object->Name());
}
void ContactLog::OnCollisionExit2D(const engine::Collision2D& c) {
    lines.push_back("CollisionExit:" + c.object->Name());
}

PhysicsTest::PhysicsTest() {
    // Tests load scenes by index, so the order matters: 0 is Rig, 1 is Broken.
    const engine::Json project = {
        {"scenes",
         {{{"name", "Rig"}, {"file", "scenes/rig.json"}},
          {{"name", "Broken"}, {"file", "scenes/broken.json"}}}},
        {"tags", {"Untagged", "Player", "coin25"}},
        {"time", {{"fixedStep", 0.02}, {"maxStepsPerFrame", 8}}},
        {"physics",
         {{"gravity", {0, -9.81}}, {"velocityIterations", 8}, {"positionIterations", 3}}}};
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = TT_TEST_DATA_DIR;
    options.assetDir = TT_TEST_DATA_DIR;
    options.profilePath = ":memory:";
    // Must equal fixedStep above to keep one step per frame; 100 frames are then 2 seconds of
    // simulated time.
    options.clock = std::make_unique<engine::VirtualClock>(0.02);
    const auto settings = engine::ProjectSettings::FromJson(project, "physics test project");
    engine_ = std::make_unique<engine::Engine>(settings, std::move(options));
    engine::RegisterPhysicsTypes(engine_->GetRegistry());
    engine_->GetRegistry().Add<ContactLog>("ContactLog");
    auto physics = std::make_unique<engine::Physics2D>(settings);
    // Taken before the move below empties the unique_ptr; the engine owns the system, and this
    // pointer only borrows it.
    physics_ = physics.get();
    engine_->AddSystem(std::move(physics));
    // The clock's first frame has no length; from here on every frame is one step.
    engine_->Frame();
}

void PhysicsTest::Steps(int n) {
    for (int i = 0; i < n; ++i)
        engine_->Frame();
}

engine::Object& PhysicsTest::Make(const std::string& name, engine::Vec2 position,
                                  engine::Object* parent) {
    engine::Object& o = engine_->CreateObject(name, parent);
    // The position is in world space even under a parent: a child made at {2, 5} under a parent at
    // {0, 5} sits 2 to its right.
    o.SetPosition(position);
    return o;
}

engine::BoxCollider2D& PhysicsTest::Ground(engine::Vec2 center, engine::Vec2 size) {
    auto& box = Make("Ground", center).AddComponent<engine::BoxCollider2D>();
    // Size is the full extent: height 0.5 centred at y 0 puts the top at 0.25, where a crate of
    // side 1 rests at 0.75.
    box.size = size;
    return box;
}

engine::Rigidbody2D& PhysicsTest::Crate(const std::string& name, engine::Vec2 position,
                                        float side) {
    engine::Object& o = Make(name, position);
    auto& rb = o.AddComponent<engine::Rigidbody2D>();
    o.AddComponent<engine::BoxCollider2D>().size = {side, side};
    return rb;
}

}  // namespace physicstest
