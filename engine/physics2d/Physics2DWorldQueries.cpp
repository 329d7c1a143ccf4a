/*
 * Answers ray, overlap and picking queries against the colliders in the world. The public queries
 * first sync transforms, directly or through the query they call, so edits made since the last
 * step count. The 2D queries take candidates from Box2D by bounding box or ray, filter them with
 * QueryAccepts and settle the rest with an exact shape test. Rays from a 3D view instead scan the
 * colliders and meet each one in its own z plane. Results hold a collider once, and ray hits come
 * nearest first.
 */
#include "engine/physics2d/Physics2DWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Box2DConversions.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/FixtureCollector.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

// The value returned steers Box2D's ray: -1 ignores the fixture, 1 goes on at full length, and a
// fraction cuts the ray there. In single mode each accepted hit therefore replaces a farther one.
struct RayCollector : public b2RayCastCallback {
    std::function<bool(const Collider2D*)> accepts;
    bool all = false;
    std::vector<RaycastHit2D> hits;
    float length = 0.0f;
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = ColliderOf(fixture);
        if (!c || !accepts(c))
            return -1.0f;
        RaycastHit2D hit;
        hit.collider = c;
        hit.point = FromB2(point);
        hit.normal = FromB2(normal);
        hit.fraction = fraction;
        // Correct only if length equals the length of the ray actually cast.
        hit.distance = fraction * length;
        if (all) {
            hits.push_back(hit);
            return 1.0f;
        }
        hits.assign(1, hit);
        return fraction;
    }
};

} // namespace

// ---- queries ----------------------------------------------------------------------

bool Physics2DWorld::QueryAccepts(const Collider2D* c, int layerMask) const {
    if (!c || !c->rt.body || !c->rt.body->IsEnabled())
        return false;
    if ((layerMask & (1 << c->rt.layer)) == 0)
        return false;
    return !c->trigger || queriesHitTriggers;
}

// Gives a ray length that reaches past every fixture's box, so an infinite distance can be cast as
// a finite segment. With bounds from (-2, -1) to (4, 3) and origin (0, 0), the farthest corner is
// 4 and 3 away, which gives 5, plus 1 of margin. The bounds are recomputed only when reachDirty is
// set.
float Physics2DWorld::ReachFrom(const Vector2& origin) {
    if (reachDirty) {
        reachDirty = false;
        bool any = false;
        for (Collider2D* c : colliders)
            for (b2Fixture* f : c->rt.fixtures) {
                const b2AABB& box = f->GetAABB(0);
                if (!any) {
                    reachMin[0] = box.lowerBound.x;
                    reachMin[1] = box.lowerBound.y;
                    reachMax[0] = box.upperBound.x;
                    reachMax[1] = box.upperBound.y;
                    any = true;
                } else {
                    reachMin[0] = std::min(reachMin[0], box.lowerBound.x);
                    reachMin[1] = std::min(reachMin[1], box.lowerBound.y);
                    reachMax[0] = std::max(reachMax[0], box.upperBound.x);
                    reachMax[1] = std::max(reachMax[1], box.upperBound.y);
                }
            }
        // With no fixtures the bounds shrink to the world origin, so the length stays finite.
        if (!any)
            reachMin[0] = reachMin[1] = reachMax[0] = reachMax[1] = 0.0f;
    }
    float dx = std::max(std::fabs(origin.x - reachMin[0]), std::fabs(origin.x - reachMax[0]));
    float dy = std::max(std::fabs(origin.y - reachMin[1]), std::fabs(origin.y - reachMax[1]));
    return std::sqrt(dx * dx + dy * dy) + 1.0f;
}

RaycastHit2D Physics2DWorld::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

// A zero direction or a NaN distance gives no hits. A negative distance becomes 0, which leaves
// only colliders that contain the origin.
std::vector<RaycastHit2D> Physics2DWorld::RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                                     int layerMask) {
    std::vector<RaycastHit2D> hits;
    Vector2 dir = direction.normalized();
    if (dir == Vector2::zero() || std::isnan(distance))
        return hits;
    SyncTransforms();
    distance = std::max(distance, 0.0f);
    // Box2D's ray cast does not report shapes the ray starts inside, so these are found by a point
    // test and get the reversed direction as normal. The tiny box only gathers candidates.
    if (queriesStartInColliders) {
        FixtureCollector query;
        b2AABB box;
        box.lowerBound = ToB2(origin) - b2Vec2(1e-4f, 1e-4f);
        box.upperBound = ToB2(origin) + b2Vec2(1e-4f, 1e-4f);
        world->QueryAABB(&query, box);
        for (b2Fixture* f : query.found) {
            Collider2D* c = ColliderOf(f);
            if (!QueryAccepts(c, layerMask) || !f->TestPoint(ToB2(origin)))
                continue;
            RaycastHit2D hit;
            hit.collider = c;
            hit.point = origin;
            hit.normal = -dir;
            hits.push_back(hit);
        }
    }
    float length = std::min(distance, ReachFrom(origin));
    // Box2D needs a ray with some length.
    if (length > 1e-6f) {
        RayCollector ray;
        ray.all = true;
        ray.length = length;
        ray.accepts = [this, layerMask](const Collider2D* c) { return QueryAccepts(c, layerMask); };
        world->RayCast(&ray, ToB2(origin), ToB2(origin + dir * length));
        for (RaycastHit2D& hit : ray.hits) {
            // The fraction came from the shortened ray and is restated for the distance asked for:
            // a hit 5 units along a ray of 100 gets 0.05. For an infinite distance it stays
            // relative to the cast length.
            if (std::isfinite(distance) && distance > 0.0f)
                hit.fraction = hit.distance / distance;
            hits.push_back(hit);
        }
    }
    // One hit per collider, nearest first.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    std::vector<RaycastHit2D> unique;
    // As the hits are sorted, the first one kept for a collider is its nearest; the others come
    // from its further fixtures.
    for (const RaycastHit2D& hit : hits)
        if (std::none_of(unique.begin(), unique.end(),
                         [&](const RaycastHit2D& u) { return u.collider == hit.collider; }))
            unique.push_back(hit);
    return unique;
}

// Adds to out each accepted collider with a fixture that truly overlaps the shape. Checking out
// first skips colliders already found through another fixture, while a miss on one fixture still
// lets the next be tried.
void Physics2DWorld::QueryShape(const b2Shape& shape, const b2Transform& xf, int layerMask,
                                std::vector<Collider2D*>& out) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    FixtureCollector query;
    world->QueryAABB(&query, box);
    for (b2Fixture* f : query.found) {
        Collider2D* c = ColliderOf(f);
        if (!QueryAccepts(c, layerMask) || std::find(out.begin(), out.end(), c) != out.end())
            continue;
        if (b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform()))
            out.push_back(c);
    }
}

std::vector<Collider2D*> Physics2DWorld::OverlapCircleAll(const Vector2& point, float radius, int layerMask) {
    SyncTransforms();
    std::vector<Collider2D*> out;
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform xf(ToB2(point), b2Rot(0.0f));
    QueryShape(circle, xf, layerMask, out);
    return out;
}

std::vector<Collider2D*> Physics2DWorld::OverlapBoxAll(const Vector2& point, const Vector2& size, float angle,
                                                       int layerMask) {
    SyncTransforms();
    std::vector<Collider2D*> out;
    b2PolygonShape box;
    // SetAsBox takes half sizes, so a size of (2, 1) is passed as 1 and 0.5. The lower limit keeps
    // a zero size from making a polygon without area.
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, 1e-3f), std::max(std::fabs(size.y) * 0.5f, 1e-3f));
    b2Transform xf(ToB2(point), b2Rot(angle * Mathf::Deg2Rad));
    QueryShape(box, xf, layerMask, out);
    return out;
}

std::vector<Collider2D*> Physics2DWorld::OverlapPointAll(const Vector2& point, int layerMask) {
    SyncTransforms();
    std::vector<Collider2D*> out;
    FixtureCollector query;
    b2AABB box;
    box.lowerBound = ToB2(point) - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = ToB2(point) + b2Vec2(1e-4f, 1e-4f);
    world->QueryAABB(&query, box);
    for (b2Fixture* f : query.found) {
        Collider2D* c = ColliderOf(f);
        if (!QueryAccepts(c, layerMask) || std::find(out.begin(), out.end(), c) != out.end())
            continue;
        // Edge shapes have no inside in Box2D and fail this test, so colliders built only from
        // edges are not returned.
        if (f->TestPoint(ToB2(point)))
            out.push_back(c);
    }
    return out;
}

// Reports the nearest collider's object, or that of its rigidbody when it has one, so a press on a
// child shape reaches the body. On false, out is left as it was.
bool Physics2DWorld::PickPress(const Ray& ray, float maxDistance, int layerMask, Target& out) {
    std::vector<RaycastHit2D> hits = GetRayIntersectionAll(ray, maxDistance, layerMask);
    if (hits.empty())
        return false;
    Collider2D* c = hits.front().collider;
    out.object = c->attachedRigidbody() ? c->attachedRigidbody()->gameObject() : c->gameObject();
    out.distance = hits.front().distance;
    return true;
}

std::vector<RaycastHit2D> Physics2DWorld::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
    SyncTransforms();
    std::vector<RaycastHit2D> hits;
    const Vector3& o = ray.origin();
    const Vector3& d = ray.direction();
    // A ray running along the z planes has no single crossing point, and the division below would
    // blow up.
    if (std::fabs(d.z) < 1e-7f)
        return hits;
    for (Collider2D* c : colliders) {
        if (!QueryAccepts(c, layerMask))
            continue;
        // Where the ray crosses the collider's z plane: from z -10 with direction z 1, a collider
        // at z 0 gives t = 10. Negative values lie behind the origin.
        float t = (c->transform()->position().z - o.z) / d.z;
        if (t < 0.0f || t > distance)
            continue;
        Vector2 p(o.x + d.x * t, o.y + d.y * t);
        bool inside = false;
        // One fixture containing the point is enough, and the collider still yields a single hit.
        for (b2Fixture* f : c->rt.fixtures)
            inside = inside || f->TestPoint(ToB2(p));
        if (!inside)
            continue;
        RaycastHit2D hit;
        hit.collider = c;
        hit.point = p;
        hit.normal = Vector2(-d.x, -d.y).normalized();
        hit.distance = t;
        hit.fraction = std::isfinite(distance) && distance > 0.0f ? t / distance : 0.0f;
        hits.push_back(hit);
    }
    // PickPress relies on the nearest hit being first; equal distances keep the order of the
    // collider list.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

} // namespace engine
