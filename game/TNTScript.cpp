/*
 * Runs the blast once, from Start: it collects the colliders in the circle, keeps those on objects
 * tagged "box" and pushes their rigid bodies, if they have one.
 */
#include "game/TNTScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

engine::Vec2 TNTScript::BlastForce(engine::Vec2 offset) const {
    const float distance = offset.Length();
    // A crate exactly at the centre has no direction, and dividing by its distance would divide by
    // zero.
    if (distance == 0.f)
        return {};
    // Unit direction times a linear falloff: with radius 1000 and power 100000, a crate 250 away
    // gets 75000.
    return offset / distance * (power * (1.f - distance / radius));
}

void TNTScript::Start() {
    const engine::Vec2 centre = GetObject().Position();
    engine::Log::Line("(", centre.x, ", ", centre.y, ")");
    engine::Physics2D* physics = engine::Physics2D::Find(GetEngine());
    if (!physics)
        return;
    for (engine::Collider2D* hit : physics->OverlapCircleAll(centre, radius)) {
        engine::Object& crate = hit->GetObject();
        if (!crate.CompareTag("box"))
            continue;
        engine::Log::Info("boom");
        if (auto* body = crate.GetComponent<engine::Rigidbody2D>())
            body->AddForce(BlastForce(crate.Position() - centre), engine::ForceMode2D::Force);
    }
}

}  // namespace game
