// The physics system's queries: what lies in a circle, what a ray meets first.
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Physics2D.h"

namespace engine {

namespace {

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

}  // namespace

// Box2D first offers the fixtures whose boxes meet the circle's bounding box; the callback then
// tests the real shapes, so a collider near a corner of that box is not reported. Each collider
// appears once, in the order Box2D finds them.
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius,
                                                     bool includeTriggers) {
    // Colliders enabled since the last step have no fixtures until this runs, and the query would
    // miss them.
    AddWaiting();
    struct Query : b2QueryCallback {
        b2CircleShape circle;
        b2Transform at;
        bool includeTriggers;
        std::vector<const b2Fixture*> tested;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* f) override {
            // A chain reports once per segment near the circle; test each fixture once.
            if ((f->IsSensor() && !includeTriggers) ||
                std::find(tested.begin(), tested.end(), f) != tested.end())
                return true;
            tested.push_back(f);
            Collider2D* c = ColliderOf(f);
            // A collider may own several fixtures; one overlap is enough to list it.
            if (std::find(found.begin(), found.end(), c) != found.end())
                return true;
            const b2AABB box = {circle.m_p - b2Vec2(circle.m_radius, circle.m_radius),
                                circle.m_p + b2Vec2(circle.m_radius, circle.m_radius)};
            // The callback isn't told which child was met and later reports of this fixture are
            // skipped, so every child has to be tried now. The box check spares the exact test for
            // distant chain segments.
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                if (!b2TestOverlap(box, f->GetAABB(i)))
                    continue;
                if (b2TestOverlap(f->GetShape(), i, &circle, 0, f->GetBody()->GetTransform(), at)) {
                    found.push_back(c);
                    break;
                }
            }
            return true;
        }
    };
    Query q;
    q.circle.m_p = ToB2(center);
    q.circle.m_radius = radius;
    // The circle's centre is already in world coordinates, so its transform must add nothing.
    q.at.SetIdentity();
    q.includeTriggers = includeTriggers;
    b2AABB box;
    box.lowerBound = ToB2(center - Vec2{radius, radius});
    box.upperBound = ToB2(center + Vec2{radius, radius});
    world_->QueryAABB(&q, box);
    return q.found;
}

// Gives the first collider the query found, which need not be the nearest, or null when there is
// none.
Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, bool includeTriggers) {
    const auto all = OverlapCircleAll(center, radius, includeTriggers);
    return all.empty() ? nullptr : all.front();
}

std::optional<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance,
                                               bool includeTriggers) {
    const float length = direction.Length();
    // Written as negations so that NaN is refused too. A zero direction would divide by zero
    // below.
    if (!(length > 0.f) || !(distance > 0.f))
        return std::nullopt;
    AddWaiting();
    struct Ray : b2RayCastCallback {
        bool includeTriggers;
        std::optional<RaycastHit2D> hit;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            // Returning -1 makes Box2D pass over this fixture and carry on with the ray at its
            // present length.
            if (f->IsSensor() && !includeTriggers)
                return -1.f;
            hit = RaycastHit2D{ColliderOf(f), FromB2(point), FromB2(normal), 0.f, fraction};
            // Cuts the ray off at this hit, so later reports can only be as near or nearer and the
            // last one stored is the closest.
            return fraction;
        }
    };
    Ray ray;
    ray.includeTriggers = includeTriggers;
    // The direction need not be a unit vector: (3, 4) has length 5, so a distance of 10 ends the
    // ray at origin + (6, 8). A hit at fraction 0.25 is then 2.5 away.
    const Vec2 end = origin + direction * (distance / length);
    world_->RayCast(&ray, ToB2(origin), ToB2(end));
    if (ray.hit)
        ray.hit->distance = ray.hit->fraction * distance;
    return ray.hit;
}

}  // namespace engine
