#include "engine/physics2d/Physics2DWorld.h"

#include "engine/core/Dispatch.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/pointer/ColliderPresses.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>

namespace engine {

enum class Physics2DWorld::EventKind : std::uint8_t {
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
};

// A pair of colliders in contact (solid) or overlapping (trigger). Contact
// data is kept oriented from a to b; a has the lower instance id.
struct Physics2DWorld::Pair {
    std::uint64_t key = 0;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    Collider2D* rawA = nullptr;
    Collider2D* rawB = nullptr;
    int touching = 0;
    bool reported = false;
    bool begun = false;
    bool dirty = false;
    std::uint64_t enteredStep = 0;
    std::uint64_t seenStep = 0;
    std::vector<ContactPoint2D> points;
    Vector2 velocityA;
    Vector2 velocityB;
};

struct Physics2DWorld::PendingEvent {
    EventKind kind;
    Collision2D collision;
};

namespace {

b2Vec2 ToB2(const Vector2& v) {
    return {v.x, v.y};
}
Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

Collider2D* ColliderOf(b2Fixture* fixture) {
    return fixture ? reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer) : nullptr;
}

std::uint64_t PairKey(const Collider2D& a, const Collider2D& b) {
    auto ia = static_cast<std::uint32_t>(a.GetInstanceID());
    auto ib = static_cast<std::uint32_t>(b.GetInstanceID());
    if (ia > ib)
        std::swap(ia, ib);
    return (static_cast<std::uint64_t>(ia) << 32) | ib;
}

// The 2D angle of a rotation, degrees in (-180, 180].
float AngleOf(const Quaternion& q) {
    float degrees = (std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f) ? 2.0f * std::atan2(q.z, q.w) * Mathf::Rad2Deg
                                                                       : q.eulerAngles().z;
    return Mathf::DeltaAngle(0.0f, degrees);
}

void PoseOf(const Transform& t, b2Vec2& position, float& radians) {
    Vector3 p = t.position();
    position = {p.x, p.y};
    radians = AngleOf(t.rotation()) * Mathf::Deg2Rad;
}

void WritePose(Transform& t, const Vector2& position, float degrees) {
    Quaternion current = t.rotation();
    float z = t.position().z;
    t.SetPosition(Vector3(position.x, position.y, z));
    Quaternion turned;
    if (std::fabs(current.x) < 1e-6f && std::fabs(current.y) < 1e-6f) {
        float half = degrees * Mathf::Deg2Rad * 0.5f;
        turned = Quaternion(0.0f, 0.0f, std::sin(half), std::cos(half));
    } else {
        Vector3 euler = current.eulerAngles();
        turned = Quaternion::Euler(euler.x, euler.y, degrees);
    }
    t.SetRotation(turned);
}

int Depth(const Transform* t) {
    int depth = 0;
    for (const Transform* p = t->parent(); p; p = p->parent())
        ++depth;
    return depth;
}

std::uint64_t ComponentKey(const GameObject& object) {
    std::uint64_t key = object.Components().size();
    for (const auto& c : object.Components())
        key = (key * 0x100000001B3ull) ^ static_cast<std::uint32_t>(c->GetInstanceID());
    return key;
}

bool HasScripts(const GameObject& object) {
    for (const auto& c : object.Components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (b && !dynamic_cast<Collider2D*>(b) && !dynamic_cast<Rigidbody2D*>(b))
            return true;
    }
    return false;
}

bool Moving(const Collider2D& c) {
    const Rigidbody2D* body = c.attachedRigidbody();
    return body && body->bodyType() != RigidbodyType2D::Static && body->simulated();
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    default:
        return b2_dynamicBody;
    }
}

// Library shapes for one outline, in body space.
void AddPolygonShapes(std::vector<b2Vec2> points, std::vector<std::unique_ptr<b2Shape>>& out, const char* owner);

double SignedArea(const std::vector<b2Vec2>& p) {
    double area = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const b2Vec2& a = p[i];
        const b2Vec2& b = p[(i + 1) % p.size()];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return area * 0.5;
}

bool IsConvex(const std::vector<b2Vec2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        b2Vec2 e1 = p[(i + 1) % p.size()] - p[i];
        b2Vec2 e2 = p[(i + 2) % p.size()] - p[(i + 1) % p.size()];
        if (b2Cross(e1, e2) < -1e-7f)
            return false;
    }
    return true;
}

// A triangle or convex piece Box2D accepts: distinct points, real area.
bool AcceptablePiece(const std::vector<b2Vec2>& p) {
    if (p.size() < 3 || p.size() > static_cast<std::size_t>(b2_maxPolygonVertices))
        return false;
    float weld = 0.5f * b2_linearSlop;
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = i + 1; j < p.size(); ++j)
            if (b2DistanceSquared(p[i], p[j]) < weld * weld)
                return false;
    return std::fabs(SignedArea(p)) > 1e-6;
}

bool PointInTriangle(const b2Vec2& q, const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
    float d1 = b2Cross(b - a, q - a);
    float d2 = b2Cross(c - b, q - b);
    float d3 = b2Cross(a - c, q - c);
    return d1 >= 0.0f && d2 >= 0.0f && d3 >= 0.0f;
}

// Ear clipping of a counter-clockwise simple polygon.
bool Triangulate(std::vector<b2Vec2> p, std::vector<std::vector<b2Vec2>>& triangles) {
    std::size_t guard = p.size() * p.size() + 8;
    while (p.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const b2Vec2& a = p[(i + p.size() - 1) % p.size()];
            const b2Vec2& b = p[i];
            const b2Vec2& c = p[(i + 1) % p.size()];
            if (b2Cross(b - a, c - b) <= 0.0f)
                continue;
            bool inside = false;
            for (std::size_t k = 0; k < p.size() && !inside; ++k) {
                const b2Vec2& q = p[k];
                if (&q == &a || &q == &b || &q == &c)
                    continue;
                inside = PointInTriangle(q, a, b, c);
            }
            if (inside)
                continue;
            triangles.push_back({a, b, c});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped)
            return false;
    }
    if (p.size() == 3)
        triangles.push_back(p);
    return true;
}

void AddPolygonShapes(std::vector<b2Vec2> points, std::vector<std::unique_ptr<b2Shape>>& out, const char* owner) {
    // Drop repeated points so the library's own welding never leaves fewer than three.
    std::vector<b2Vec2> clean;
    for (const b2Vec2& p : points)
        if (clean.empty() || b2DistanceSquared(clean.back(), p) > b2_linearSlop * b2_linearSlop)
            clean.push_back(p);
    while (clean.size() > 1 && b2DistanceSquared(clean.front(), clean.back()) <= b2_linearSlop * b2_linearSlop)
        clean.pop_back();
    double area = clean.size() >= 3 ? SignedArea(clean) : 0.0;
    if (std::fabs(area) < 1e-6) {
        LogWarning(Str("Collider on '", owner, "' has no area; it gets no shape"));
        return;
    }
    if (area < 0.0)
        std::reverse(clean.begin(), clean.end());
    std::vector<std::vector<b2Vec2>> pieces;
    if (IsConvex(clean) && clean.size() <= static_cast<std::size_t>(b2_maxPolygonVertices))
        pieces.push_back(clean);
    else if (!Triangulate(clean, pieces)) {
        LogWarning(Str("Collider on '", owner, "' has a self-crossing outline; its convex hull is used"));
        pieces.clear();
        // Gift wrap into pieces of at most eight by fanning the hull.
        std::vector<b2Vec2> sorted = clean;
        std::sort(sorted.begin(), sorted.end(),
                  [](const b2Vec2& l, const b2Vec2& r) { return l.x < r.x || (l.x == r.x && l.y < r.y); });
        std::vector<b2Vec2> hull;
        for (int pass = 0; pass < 2; ++pass) {
            std::size_t start = hull.size();
            for (const b2Vec2& p : sorted) {
                while (hull.size() >= start + 2 &&
                       b2Cross(hull.back() - hull[hull.size() - 2], p - hull.back()) <= 0.0f)
                    hull.pop_back();
                hull.push_back(p);
            }
            hull.pop_back();
            std::reverse(sorted.begin(), sorted.end());
        }
        for (std::size_t i = 1; i + 1 < hull.size(); ++i)
            pieces.push_back({hull[0], hull[i], hull[i + 1]});
    }
    for (const auto& piece : pieces) {
        if (!AcceptablePiece(piece))
            continue;
        auto shape = std::make_unique<b2PolygonShape>();
        shape->Set(piece.data(), static_cast<int32>(piece.size()));
        out.push_back(std::move(shape));
    }
}

} // namespace

// ---- library callbacks ------------------------------------------------------

struct Physics2DWorld::Callbacks : public b2ContactListener, public b2ContactFilter {
    explicit Callbacks(Physics2DWorld& owner) : owner(owner) {}
    void BeginContact(b2Contact* contact) override { owner.OnBeginContact(contact); }
    void EndContact(b2Contact* contact) override { owner.OnEndContact(contact); }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return owner.ShouldCollide(a, b); }
    Physics2DWorld& owner;
};

namespace {

struct CollectFixtures : public b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
};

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

// ---- life -----------------------------------------------------------------

Physics2DWorld::Physics2DWorld()
    : callbacks(std::make_unique<Callbacks>(*this)), world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    for (auto& row : collides)
        row = 0xFFFFFFFFu;
    world->SetContactListener(callbacks.get());
    world->SetContactFilter(callbacks.get());
    inFrame = Engine::Exists() && Engine::Current().Phase() != FramePhase::Idle;
    if (Engine::Exists()) {
        presses = &ColliderPresses::Get();
        presses->AddPicker(this);
    }
}

Physics2DWorld::~Physics2DWorld() {
    // The press module was made first, so it is still there.
    if (presses)
        presses->RemovePicker(this);
    // Components normally leave first; cut any that remain loose from the library.
    for (Collider2D* c : colliders)
        c->rt = Collider2D::Runtime{};
    for (Rigidbody2D* b : bodies) {
        b->rt.body = nullptr;
        b->rt.colliders.clear();
        b->rt.slot = -1;
    }
    world->SetContactListener(nullptr);
    world->SetContactFilter(nullptr);
    world.reset();
}

Physics2DWorld& Physics2DWorld::Get() {
    return Engine::Current().System<Physics2DWorld>();
}

Physics2DWorld* Physics2DWorld::Find() {
    return Engine::Exists() ? Engine::Current().FindSystem<Physics2DWorld>() : nullptr;
}

bool Physics2DWorld::Suppressed() const {
    // Scene unloads and the engine's own teardown end contacts silently.
    return unloading || (!inFrame && Engine::Exists() && Engine::Current().Phase() == FramePhase::FinalDestroy);
}

// ---- settings ---------------------------------------------------------------

void Physics2DWorld::SetGravity(const Vector2& value) {
    gravityValue = value;
    world->SetGravity(ToB2(value));
    for (Rigidbody2D* b : bodies)
        if (b->rt.body && b->rt.body->GetType() == b2_dynamicBody)
            b->rt.body->SetAwake(true);
}

bool Physics2DWorld::LayersCollide(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31)
        return true;
    return (collides[layer1] & (1u << layer2)) != 0;
}

bool Physics2DWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return !LayersCollide(layer1, layer2);
}

void Physics2DWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        LogError(Str("IgnoreLayerCollision: layers must be in 0..31, got ", layer1, " and ", layer2));
        return;
    }
    if (ignore) {
        collides[layer1] &= ~(1u << layer2);
        collides[layer2] &= ~(1u << layer1);
    } else {
        collides[layer1] |= 1u << layer2;
        collides[layer2] |= 1u << layer1;
    }
    // Existing contacts are filtered again at the next step; wake everything so
    // resting bodies notice.
    for (Collider2D* c : colliders)
        for (b2Fixture* f : c->rt.fixtures)
            f->Refilter();
    for (Rigidbody2D* b : bodies)
        if (b->rt.body && b->rt.body->GetType() != b2_staticBody)
            b->rt.body->SetAwake(true);
}

bool Physics2DWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) const {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b)
        return false;
    // Triggers are found by our own overlap pass.
    if (a->trigger || b->trigger)
        return false;
    return LayersCollide(a->rt.layer, b->rt.layer);
}

// ---- components -------------------------------------------------------------

void Physics2DWorld::AddBody(Rigidbody2D& rb) {
    if (rb.rt.body)
        return;
    b2BodyDef def;
    def.type = ToB2(rb.type);
    PoseOf(*rb.transform(), def.position, def.angle);
    def.linearVelocity = ToB2(rb.storedVelocity);
    def.angularVelocity = rb.storedAngularVelocity * Mathf::Deg2Rad;
    def.linearDamping = rb.linearDrag;
    def.angularDamping = rb.angularDragValue;
    def.gravityScale = rb.gravity;
    def.fixedRotation = rb.freezeRotation();
    def.bullet = rb.detection == CollisionDetectionMode2D::Continuous;
    def.enabled = rb.simulatedFlag;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.rt.body = world->CreateBody(&def);
    rb.rt.slot = static_cast<int>(bodies.size());
    bodies.push_back(&rb);
    rb.rt.syncedStamp = rb.transform()->WorldChangeStamp();
    Vector2 position = FromB2(def.position);
    float degrees = def.angle * Mathf::Rad2Deg;
    rb.rt.prevPosition = rb.rt.currPosition = position;
    rb.rt.prevAngle = rb.rt.currAngle = degrees;
    rb.rt.written = false;
    ReattachChildren(rb);
    rb.ApplyMass();
    reachDirty = true;
}

void Physics2DWorld::RemoveBody(Rigidbody2D& rb) {
    if (!rb.rt.body)
        return;
    rb.storedVelocity = FromB2(rb.rt.body->GetLinearVelocity());
    rb.storedAngularVelocity = rb.rt.body->GetAngularVelocity() * Mathf::Rad2Deg;
    std::vector<Collider2D*> moved = rb.rt.colliders;
    for (Collider2D* c : moved)
        Detach(*c);
    if (world->IsLocked())
        lockedBodies.push_back(rb.rt.body);
    else
        world->DestroyBody(rb.rt.body);
    rb.rt.body = nullptr;
    rb.rt.hasMove = rb.rt.hasTurn = rb.rt.moving = false;
    auto slot = static_cast<std::size_t>(rb.rt.slot);
    bodies[slot] = bodies.back();
    bodies[slot]->rt.slot = static_cast<int>(slot);
    bodies.pop_back();
    rb.rt.slot = -1;
    // Colliders left behind join the next body up or become static; those
    // whose object is going away wait for their own disable.
    for (Collider2D* c : moved) {
        GameObject* object = c->gameObject();
        if (c->rt.registered && object->activeInHierarchy() && !object->IsDestroyRequested())
            Attach(*c);
    }
}

void Physics2DWorld::ReattachChildren(Rigidbody2D& rb) {
    for (Collider2D* c : rb.gameObject()->GetComponentsInChildren<Collider2D>(false)) {
        if (!c->rt.registered || c->rt.rigidbody == &rb)
            continue;
        if (FindBodyFor(*c) != &rb)
            continue;
        Detach(*c);
        Attach(*c);
    }
}

void Physics2DWorld::AddCollider(Collider2D& c) {
    if (c.rt.registered)
        return;
    c.rt.registered = true;
    c.rt.slot = static_cast<int>(colliders.size());
    colliders.push_back(&c);
    Attach(c);
}

void Physics2DWorld::RemoveCollider(Collider2D& c) {
    if (!c.rt.registered)
        return;
    Detach(c);
    EndPairsOf(c, true);
    auto slot = static_cast<std::size_t>(c.rt.slot);
    colliders[slot] = colliders.back();
    colliders[slot]->rt.slot = static_cast<int>(slot);
    colliders.pop_back();
    c.rt = Collider2D::Runtime{};
    FlushRemovalEvents();
}

void Physics2DWorld::RebuildCollider(Collider2D& c, bool keepPairs) {
    if (!c.rt.registered)
        return;
    if (!keepPairs) {
        Detach(c);
        EndPairsOf(c, true);
        Attach(c);
        FlushRemovalEvents();
        return;
    }
    if (!c.rt.body)
        return;
    DestroyFixtures(c);
    BuildFixtures(c);
    if (c.rt.rigidbody)
        c.rt.rigidbody->ApplyMass();
    reachDirty = true;
}

Rigidbody2D* Physics2DWorld::FindBodyFor(const Collider2D& c) const {
    for (const Transform* t = c.transform(); t; t = t->parent())
        for (const auto& component : t->gameObject()->Components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(component.get()); rb && rb->rt.body)
                return rb;
    return nullptr;
}

void Physics2DWorld::Attach(Collider2D& c) {
    Rigidbody2D* rb = FindBodyFor(c);
    if (rb) {
        SyncBody(*rb);
        c.rt.body = rb->rt.body;
        c.rt.ownsBody = false;
        c.rt.rigidbody = rb;
        rb->rt.colliders.push_back(&c);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        PoseOf(*c.transform(), def.position, def.angle);
        c.rt.body = world->CreateBody(&def);
        c.rt.ownsBody = true;
        c.rt.rigidbody = nullptr;
    }
    c.rt.layer = c.gameObject()->layer();
    c.rt.syncedStamp = c.transform()->WorldChangeStamp();
    BuildFixtures(c);
    if (rb)
        rb->ApplyMass();
    if (c.trigger) {
        c.rt.triggerSlot = static_cast<int>(triggers.size());
        triggers.push_back(&c);
    }
    c.rt.receiverKey = 0;
    RefreshReceivers(c);
    reachDirty = true;
}

void Physics2DWorld::Detach(Collider2D& c) {
    if (!c.rt.body)
        return;
    DestroyFixtures(c);
    if (c.rt.ownsBody) {
        if (world->IsLocked())
            lockedBodies.push_back(c.rt.body);
        else
            world->DestroyBody(c.rt.body);
    } else if (Rigidbody2D* rb = c.rt.rigidbody) {
        std::erase(rb->rt.colliders, &c);
        rb->ApplyMass();
    }
    if (c.rt.triggerSlot >= 0) {
        auto slot = static_cast<std::size_t>(c.rt.triggerSlot);
        triggers[slot] = triggers.back();
        triggers[slot]->rt.triggerSlot = static_cast<int>(slot);
        triggers.pop_back();
        c.rt.triggerSlot = -1;
    }
    c.rt.body = nullptr;
    c.rt.ownsBody = false;
    c.rt.rigidbody = nullptr;
}

namespace {
void ComputeMapping(const Collider2D& c, const b2Body& body, float m[6]) {
    Matrix4x4 w = c.transform()->localToWorldMatrix();
    const b2Transform& xf = body.GetTransform();
    float cs = xf.q.c;
    float sn = xf.q.s;
    float dx = w(0, 3) - xf.p.x;
    float dy = w(1, 3) - xf.p.y;
    m[0] = cs * w(0, 0) + sn * w(1, 0);
    m[1] = cs * w(0, 1) + sn * w(1, 1);
    m[2] = -sn * w(0, 0) + cs * w(1, 0);
    m[3] = -sn * w(0, 1) + cs * w(1, 1);
    m[4] = cs * dx + sn * dy;
    m[5] = -sn * dx + cs * dy;
}

bool SameMapping(const float a[6], const float b[6]) {
    for (int i = 0; i < 6; ++i)
        if (std::fabs(a[i] - b[i]) > 1e-5f * std::max(1.0f, std::fabs(b[i])))
            return false;
    return true;
}

void WakeTouching(b2Body* body) {
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
}
} // namespace

void Physics2DWorld::BuildFixtures(Collider2D& c) {
    std::vector<Shape2D> outlines;
    c.BuildShapes(outlines);
    float* m = c.rt.mapping;
    ComputeMapping(c, *c.rt.body, m);
    auto map = [m](const Vector2& p) { return b2Vec2(m[0] * p.x + m[1] * p.y + m[4], m[2] * p.x + m[3] * p.y + m[5]); };
    float scale = std::max(std::sqrt(m[0] * m[0] + m[2] * m[2]), std::sqrt(m[1] * m[1] + m[3] * m[3]));

    std::vector<std::unique_ptr<b2Shape>> shapes;
    const char* owner = c.name().c_str();
    for (const Shape2D& outline : outlines) {
        switch (outline.kind) {
        case Shape2D::Kind::Circle: {
            auto circle = std::make_unique<b2CircleShape>();
            circle->m_p = map(outline.center);
            circle->m_radius = std::max(std::fabs(outline.radius) * scale, 1e-3f);
            shapes.push_back(std::move(circle));
            break;
        }
        case Shape2D::Kind::Polygon: {
            std::vector<b2Vec2> points;
            for (const Vector2& p : outline.points)
                points.push_back(map(p));
            AddPolygonShapes(std::move(points), shapes, owner);
            break;
        }
        case Shape2D::Kind::Edges:
            for (std::size_t i = 0; i + 1 < outline.points.size(); ++i) {
                b2Vec2 a = map(outline.points[i]);
                b2Vec2 b = map(outline.points[i + 1]);
                if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop)
                    continue;
                auto edge = std::make_unique<b2EdgeShape>();
                edge->SetTwoSided(a, b);
                shapes.push_back(std::move(edge));
            }
            break;
        }
    }
    b2FixtureDef def;
    def.friction = c.material.friction;
    def.restitution = c.material.bounciness;
    def.density = c.trigger ? 0.0f : 1.0f;
    def.isSensor = c.trigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    for (const auto& shape : shapes) {
        def.shape = shape.get();
        c.rt.fixtures.push_back(c.rt.body->CreateFixture(&def));
    }
}

void Physics2DWorld::DestroyFixtures(Collider2D& c) {
    if (!c.rt.body)
        return;
    if (!c.rt.fixtures.empty())
        WakeTouching(c.rt.body);
    for (b2Fixture* f : c.rt.fixtures) {
        if (world->IsLocked()) {
            f->GetUserData().pointer = 0;
            lockedFixtures.push_back(f);
        } else {
            c.rt.body->DestroyFixture(f);
        }
    }
    c.rt.fixtures.clear();
}

void Physics2DWorld::TeleportBody(Rigidbody2D& rb, const Vector2& position, float degrees) {
    if (!rb.rt.body)
        return;
    rb.rt.body->SetTransform(ToB2(position), degrees * Mathf::Deg2Rad);
    if (rb.rt.body->GetType() != b2_staticBody)
        rb.rt.body->SetAwake(true);
    WakeTouching(rb.rt.body);
    WritePose(*rb.transform(), position, degrees);
    rb.rt.syncedStamp = rb.transform()->WorldChangeStamp();
    for (Collider2D* c : rb.rt.colliders)
        c->rt.syncedStamp = c->transform()->WorldChangeStamp();
    rb.rt.prevPosition = rb.rt.currPosition = rb.rt.writtenPosition = position;
    rb.rt.prevAngle = rb.rt.currAngle = rb.rt.writtenAngle = degrees;
    rb.rt.written = true;
    reachDirty = true;
}

void Physics2DWorld::BodySimulationChanged(Rigidbody2D& rb) {
    if (!rb.rt.body)
        return;
    rb.rt.body->SetEnabled(rb.simulatedFlag);
    if (!rb.simulatedFlag) {
        for (Collider2D* c : std::vector<Collider2D*>(rb.rt.colliders))
            EndPairsOf(*c, true);
        FlushRemovalEvents();
    }
    reachDirty = true;
}

// ---- transform sync -----------------------------------------------------------

void Physics2DWorld::SyncTransforms() {
    for (Rigidbody2D* b : bodies)
        SyncBody(*b);
    for (std::size_t i = 0; i < colliders.size(); ++i)
        SyncCollider(*colliders[i]);
}

void Physics2DWorld::SyncBody(Rigidbody2D& rb) {
    std::uint64_t stamp = rb.transform()->WorldChangeStamp();
    if (stamp == rb.rt.syncedStamp || !rb.rt.body)
        return;
    rb.rt.syncedStamp = stamp;
    b2Vec2 position;
    float radians = 0.0f;
    PoseOf(*rb.transform(), position, radians);
    b2Body* body = rb.rt.body;
    if (body->GetPosition() == position && body->GetAngle() == radians)
        return;
    body->SetTransform(position, radians);
    if (body->GetType() != b2_staticBody)
        body->SetAwake(true);
    WakeTouching(body);
    Vector2 p = FromB2(position);
    float degrees = radians * Mathf::Rad2Deg;
    rb.rt.prevPosition = rb.rt.currPosition = rb.rt.writtenPosition = p;
    rb.rt.prevAngle = rb.rt.currAngle = rb.rt.writtenAngle = degrees;
    rb.rt.written = true;
    reachDirty = true;
}

void Physics2DWorld::SyncCollider(Collider2D& c) {
    if (!c.rt.body)
        return;
    int layer = c.gameObject()->layer();
    if (layer != c.rt.layer) {
        c.rt.layer = layer;
        for (b2Fixture* f : c.rt.fixtures)
            f->Refilter();
        c.rt.body->SetAwake(true);
        WakeTouching(c.rt.body);
    }
    std::uint64_t stamp = c.transform()->WorldChangeStamp();
    if (stamp == c.rt.syncedStamp)
        return;
    c.rt.syncedStamp = stamp;
    if (FindBodyFor(c) != c.rt.rigidbody) {
        // Moved under another body (or out from under one): keep running contacts.
        Detach(c);
        Attach(c);
        return;
    }
    if (c.rt.ownsBody) {
        b2Vec2 position;
        float radians = 0.0f;
        PoseOf(*c.transform(), position, radians);
        if (c.rt.body->GetPosition() != position || c.rt.body->GetAngle() != radians) {
            WakeTouching(c.rt.body);
            c.rt.body->SetTransform(position, radians);
            reachDirty = true;
        }
    }
    float m[6];
    ComputeMapping(c, *c.rt.body, m);
    if (!SameMapping(m, c.rt.mapping))
        RebuildCollider(c, true);
}

void Physics2DWorld::RefreshReceivers(Collider2D& c) {
    GameObject* own = c.gameObject();
    GameObject* bodyObject = c.rt.rigidbody ? c.rt.rigidbody->gameObject() : nullptr;
    if (bodyObject == own)
        bodyObject = nullptr;
    std::uint64_t key = ComponentKey(*own) ^ (bodyObject ? ComponentKey(*bodyObject) * 31u + 7u : 0u);
    if (key == c.rt.receiverKey && key != 0)
        return;
    c.rt.receiverKey = key;
    c.rt.receivers = HasScripts(*own) || (bodyObject && HasScripts(*bodyObject));
}

// ---- the step -----------------------------------------------------------------

void Physics2DWorld::FixedStep(float dt) {
    ++stepIndex;
    SyncTransforms();
    for (Collider2D* c : colliders) {
        bool listened = c->rt.receivers;
        RefreshReceivers(*c);
        if (!listened && c->rt.receivers)
            AdoptContacts(*c);
    }
    ApplyMoves(dt);
    world->Step(dt, velocityIterations, positionIterations);
    for (b2Fixture* f : lockedFixtures)
        f->GetBody()->DestroyFixture(f);
    lockedFixtures.clear();
    for (b2Body* b : lockedBodies)
        world->DestroyBody(b);
    lockedBodies.clear();
    FinishMoves();
    EvaluatePairs();
    FindTriggerOverlaps();
    CollectStays();
    WriteBack();
    reachDirty = true;
}

void Physics2DWorld::ApplyMoves(float dt) {
    for (Rigidbody2D* rb : bodies) {
        auto& rt = rb->rt;
        b2Body* body = rt.body;
        rt.moving = false;
        if (!body->IsEnabled() || body->GetType() == b2_staticBody) {
            rt.hasMove = rt.hasTurn = false;
            continue;
        }
        if (rt.hasMove || rt.hasTurn) {
            rt.moving = true;
            rt.savedVelocity = FromB2(body->GetLinearVelocity());
            rt.savedAngularVelocity = body->GetAngularVelocity();
            if (rt.hasMove)
                body->SetLinearVelocity(ToB2((rt.moveTarget - FromB2(body->GetPosition())) / dt));
            if (rt.hasTurn)
                body->SetAngularVelocity((rt.turnTarget - body->GetAngle() * Mathf::Rad2Deg) * Mathf::Deg2Rad / dt);
            body->SetAwake(true);
        }
        if (HasConstraint(rb->constraintFlags, RigidbodyConstraints2D::FreezePosition)) {
            rt.frozenPosition = FromB2(body->GetPosition());
            b2Vec2 v = body->GetLinearVelocity();
            if (HasConstraint(rb->constraintFlags, RigidbodyConstraints2D::FreezePositionX))
                v.x = 0.0f;
            if (HasConstraint(rb->constraintFlags, RigidbodyConstraints2D::FreezePositionY))
                v.y = 0.0f;
            body->SetLinearVelocity(v);
        }
    }
}

void Physics2DWorld::FinishMoves() {
    for (Rigidbody2D* rb : bodies) {
        auto& rt = rb->rt;
        b2Body* body = rt.body;
        if (rt.moving) {
            if (body->GetType() == b2_kinematicBody) {
                // The library caps a step's travel; a kinematic move still lands on its target.
                b2Vec2 p = rt.hasMove ? ToB2(rt.moveTarget) : body->GetPosition();
                float a = rt.hasTurn ? rt.turnTarget * Mathf::Deg2Rad : body->GetAngle();
                if (b2DistanceSquared(p, body->GetPosition()) > 1e-10f || std::fabs(a - body->GetAngle()) > 1e-6f)
                    body->SetTransform(p, a);
            }
            if (rt.hasMove)
                body->SetLinearVelocity(ToB2(rt.savedVelocity));
            if (rt.hasTurn)
                body->SetAngularVelocity(rt.savedAngularVelocity);
            rt.hasMove = rt.hasTurn = rt.moving = false;
        }
        if (HasConstraint(rb->constraintFlags, RigidbodyConstraints2D::FreezePosition) && body->IsEnabled()) {
            b2Vec2 p = body->GetPosition();
            b2Vec2 v = body->GetLinearVelocity();
            if (HasConstraint(rb->constraintFlags, RigidbodyConstraints2D::FreezePositionX)) {
                p.x = rt.frozenPosition.x;
                v.x = 0.0f;
            }
            if (HasConstraint(rb->constraintFlags, RigidbodyConstraints2D::FreezePositionY)) {
                p.y = rt.frozenPosition.y;
                v.y = 0.0f;
            }
            if (p != body->GetPosition())
                body->SetTransform(p, body->GetAngle());
            body->SetLinearVelocity(v);
        }
    }
}

void Physics2DWorld::WriteBack() {
    std::vector<Rigidbody2D*> moved;
    bool nested = false;
    for (Rigidbody2D* rb : bodies) {
        auto& rt = rb->rt;
        b2Body* body = rt.body;
        if (!body->IsEnabled() || body->GetType() == b2_staticBody)
            continue;
        Vector2 position = FromB2(body->GetPosition());
        float degrees = body->GetAngle() * Mathf::Rad2Deg;
        if (rb->interpolationMode != RigidbodyInterpolation2D::None) {
            rt.prevPosition = rt.currPosition;
            rt.prevAngle = rt.currAngle;
            rt.currPosition = position;
            rt.currAngle = degrees;
        }
        if (rt.written && position.x == rt.writtenPosition.x && position.y == rt.writtenPosition.y &&
            degrees == rt.writtenAngle)
            continue;
        moved.push_back(rb);
        nested = nested || rb->transform()->parent();
    }
    // Parents first, so a child body's own pose is the one that stays.
    if (nested)
        std::stable_sort(moved.begin(), moved.end(),
                         [](Rigidbody2D* a, Rigidbody2D* b) { return Depth(a->transform()) < Depth(b->transform()); });
    for (Rigidbody2D* rb : moved) {
        Vector2 position = FromB2(rb->rt.body->GetPosition());
        float degrees = rb->rt.body->GetAngle() * Mathf::Rad2Deg;
        WritePose(*rb->transform(), position, degrees);
        rb->rt.writtenPosition = position;
        rb->rt.writtenAngle = degrees;
        rb->rt.written = true;
    }
    for (Rigidbody2D* rb : moved) {
        rb->rt.syncedStamp = rb->transform()->WorldChangeStamp();
        for (Collider2D* c : rb->rt.colliders)
            c->rt.syncedStamp = c->transform()->WorldChangeStamp();
    }
}

void Physics2DWorld::PointerEvents() {
    if (!Engine::Exists())
        return;
    const TimeState& time = Engine::Current().TimeData();
    float dt = time.fixedDeltaTime;
    float ahead = static_cast<float>(time.fixedAccumulator);
    float alpha = dt > 0.0f ? Mathf::Clamp01(ahead / dt) : 1.0f;
    for (Rigidbody2D* rb : bodies) {
        auto& rt = rb->rt;
        if (rb->interpolationMode == RigidbodyInterpolation2D::None || !rt.body->IsEnabled() ||
            rt.body->GetType() == b2_staticBody)
            continue;
        Vector2 position;
        float degrees = 0.0f;
        if (rb->interpolationMode == RigidbodyInterpolation2D::Interpolate) {
            position = Vector2::LerpUnclamped(rt.prevPosition, rt.currPosition, alpha);
            degrees = Mathf::LerpUnclamped(rt.prevAngle, rt.currAngle, alpha);
        } else {
            position = rt.currPosition + FromB2(rt.body->GetLinearVelocity()) * ahead;
            degrees = rt.currAngle + rt.body->GetAngularVelocity() * Mathf::Rad2Deg * ahead;
        }
        if (rt.written && position.x == rt.writtenPosition.x && position.y == rt.writtenPosition.y &&
            degrees == rt.writtenAngle)
            continue;
        WritePose(*rb->transform(), position, degrees);
        rt.writtenPosition = position;
        rt.writtenAngle = degrees;
        rt.written = true;
        rt.syncedStamp = rb->transform()->WorldChangeStamp();
        for (Collider2D* c : rt.colliders)
            c->rt.syncedStamp = c->transform()->WorldChangeStamp();
    }
}

// ---- pairs ----------------------------------------------------------------------

Physics2DWorld::Pair* Physics2DWorld::FindPair(std::vector<Pair>& list,
                                               std::unordered_map<std::uint64_t, std::size_t>& index,
                                               std::uint64_t key) {
    auto it = index.find(key);
    return it == index.end() ? nullptr : &list[it->second];
}

Physics2DWorld::Pair& Physics2DWorld::MakePair(std::vector<Pair>& list,
                                               std::unordered_map<std::uint64_t, std::size_t>& index, Collider2D& a,
                                               Collider2D& b) {
    std::uint64_t key = PairKey(a, b);
    if (Pair* found = FindPair(list, index, key))
        return *found;
    Pair pair;
    pair.key = key;
    Collider2D* first = a.GetInstanceID() < b.GetInstanceID() ? &a : &b;
    Collider2D* second = first == &a ? &b : &a;
    pair.a = first;
    pair.b = second;
    pair.rawA = first;
    pair.rawB = second;
    index[key] = list.size();
    list.push_back(std::move(pair));
    return list.back();
}

void Physics2DWorld::ErasePair(std::vector<Pair>& list, std::unordered_map<std::uint64_t, std::size_t>& index,
                               std::uint64_t key) {
    auto it = index.find(key);
    if (it == index.end())
        return;
    std::size_t slot = it->second;
    index.erase(it);
    if (slot + 1 != list.size()) {
        list[slot] = std::move(list.back());
        index[list[slot].key] = slot;
    }
    list.pop_back();
}

void Physics2DWorld::EndPairsOf(Collider2D& c, bool report) {
    bool silent = !report || Suppressed();
    for (std::size_t i = contactPairs.size(); i-- > 0;) {
        Pair& p = contactPairs[i];
        if (p.rawA != &c && p.rawB != &c)
            continue;
        if (p.reported && !silent)
            Emit(removal, EventKind::CollisionExit, p, false);
        ErasePair(contactPairs, contactIndex, p.key);
    }
    for (std::size_t i = triggerPairs.size(); i-- > 0;) {
        Pair& p = triggerPairs[i];
        if (p.rawA != &c && p.rawB != &c)
            continue;
        if (p.reported && !silent)
            Emit(removal, EventKind::TriggerExit, p, false);
        ErasePair(triggerPairs, triggerIndex, p.key);
    }
}

namespace {
void GatherContact(b2Contact* contact, Collider2D* a, std::vector<ContactPoint2D>& points, Vector2& velocityA,
                   Vector2& velocityB) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    bool flip = ColliderOf(contact->GetFixtureA()) != a;
    b2Vec2 normal = flip ? -manifold.normal : manifold.normal;
    int count = contact->GetManifold()->pointCount;
    for (int i = 0; i < count; ++i) {
        ContactPoint2D point;
        point.point = FromB2(manifold.points[i]);
        point.normal = FromB2(normal);
        point.separation = manifold.separations[i];
        points.push_back(point);
    }
    b2Body* bodyA = contact->GetFixtureA()->GetBody();
    b2Body* bodyB = contact->GetFixtureB()->GetBody();
    if (flip)
        std::swap(bodyA, bodyB);
    velocityA = FromB2(bodyA->GetLinearVelocity());
    velocityB = FromB2(bodyB->GetLinearVelocity());
}
} // namespace

void Physics2DWorld::OnBeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || (!a->rt.receivers && !b->rt.receivers))
        return;
    Pair& p = MakePair(contactPairs, contactIndex, *a, *b);
    if (p.touching == 0 && !p.reported) {
        p.points.clear();
        GatherContact(contact, p.rawA, p.points, p.velocityA, p.velocityB);
        p.begun = true;
    }
    ++p.touching;
    if (!p.dirty) {
        p.dirty = true;
        dirtyContacts.push_back(p.key);
    }
}

void Physics2DWorld::AdoptContacts(Collider2D& c) {
    // A script arrived on a collider already touching things: nobody tracked
    // those contacts, so they begin now for it.
    if (!c.rt.body)
        return;
    std::vector<std::uint64_t> adopted;
    for (b2ContactEdge* edge = c.rt.body->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (!contact->IsTouching())
            continue;
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (!a || !b || (a != &c && b != &c))
            continue;
        std::uint64_t key = PairKey(*a, *b);
        bool again = std::find(adopted.begin(), adopted.end(), key) != adopted.end();
        if (!again && FindPair(contactPairs, contactIndex, key))
            continue;
        Pair& p = MakePair(contactPairs, contactIndex, *a, *b);
        if (!again) {
            adopted.push_back(key);
            p.points.clear();
            GatherContact(contact, p.rawA, p.points, p.velocityA, p.velocityB);
            p.begun = true;
            p.dirty = true;
            dirtyContacts.push_back(key);
        }
        ++p.touching;
    }
}

void Physics2DWorld::OnEndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b)
        return;
    Pair* p = FindPair(contactPairs, contactIndex, PairKey(*a, *b));
    if (!p)
        return;
    p->touching = std::max(0, p->touching - 1);
    if (!p->dirty) {
        p->dirty = true;
        dirtyContacts.push_back(p->key);
    }
}

void Physics2DWorld::EvaluatePairs() {
    std::vector<std::uint64_t> keys;
    keys.swap(dirtyContacts);
    for (std::uint64_t key : keys) {
        Pair* p = FindPair(contactPairs, contactIndex, key);
        if (!p)
            continue;
        p->dirty = false;
        if (p->touching > 0) {
            if (!p->reported) {
                p->reported = true;
                p->enteredStep = stepIndex;
                Emit(pending, EventKind::CollisionEnter, *p, true);
            }
            p->begun = false;
            continue;
        }
        if (p->reported) {
            Emit(pending, EventKind::CollisionExit, *p, false);
        } else if (p->begun) {
            // Began and ended within one step: still report the touch.
            Emit(pending, EventKind::CollisionEnter, *p, true);
            Emit(pending, EventKind::CollisionExit, *p, false);
        }
        ErasePair(contactPairs, contactIndex, key);
    }
}

void Physics2DWorld::CollectStays() {
    if (contactPairs.empty())
        return;
    for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled())
            continue;
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (!a || !b || (!a->rt.receivers && !b->rt.receivers))
            continue;
        Pair* p = FindPair(contactPairs, contactIndex, PairKey(*a, *b));
        if (!p || !p->reported || p->enteredStep == stepIndex)
            continue;
        if (p->seenStep != stepIndex) {
            p->seenStep = stepIndex;
            p->points.clear();
        }
        GatherContact(contact, p->rawA, p->points, p->velocityA, p->velocityB);
    }
    for (Pair& p : contactPairs)
        if (p.seenStep == stepIndex && p.reported && p.enteredStep != stepIndex)
            Emit(pending, EventKind::CollisionStay, p, true);
}

void Physics2DWorld::FindTriggerOverlaps() {
    CollectFixtures query;
    for (std::size_t t = 0; t < triggers.size(); ++t) {
        Collider2D* trigger = triggers[t];
        b2Body* body = trigger->rt.body;
        if (!body || !body->IsEnabled())
            continue;
        for (b2Fixture* f : trigger->rt.fixtures) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
            query.found.clear();
            world->QueryAABB(&query, box);
            for (b2Fixture* g : query.found) {
                Collider2D* other = ColliderOf(g);
                if (!other || other == trigger)
                    continue;
                // Two triggers: the one with the lower id does the test.
                if (other->trigger && other->GetInstanceID() < trigger->GetInstanceID())
                    continue;
                if (trigger->rt.rigidbody && trigger->rt.rigidbody == other->rt.rigidbody)
                    continue;
                if (!Moving(*trigger) && !Moving(*other))
                    continue;
                if (!LayersCollide(trigger->rt.layer, other->rt.layer))
                    continue;
                if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body->GetTransform(),
                                   g->GetBody()->GetTransform()))
                    continue;
                MakePair(triggerPairs, triggerIndex, *trigger, *other).seenStep = stepIndex;
            }
        }
    }
    std::vector<std::uint64_t> gone;
    for (Pair& p : triggerPairs) {
        if (p.seenStep == stepIndex) {
            if (!p.reported) {
                p.reported = true;
                p.enteredStep = stepIndex;
                Emit(pending, EventKind::TriggerEnter, p, false);
            } else {
                Emit(pending, EventKind::TriggerStay, p, false);
            }
        } else {
            if (p.reported)
                Emit(pending, EventKind::TriggerExit, p, false);
            gone.push_back(p.key);
        }
    }
    for (std::uint64_t key : gone)
        ErasePair(triggerPairs, triggerIndex, key);
}

// ---- events -----------------------------------------------------------------------

void Physics2DWorld::Emit(std::vector<PendingEvent>& out, EventKind kind, Pair& pair, bool withContacts) {
    Collider2D* a = pair.a.get();
    Collider2D* b = pair.b.get();
    if (!a || !b)
        return;
    if (!withContacts) {
        auto velocityOf = [](Collider2D* c) {
            return c->rt.body ? FromB2(c->rt.body->GetLinearVelocity()) : Vector2::zero();
        };
        pair.velocityA = velocityOf(a);
        pair.velocityB = velocityOf(b);
    }
    for (int side = 0; side < 2; ++side) {
        PendingEvent event{kind, {}};
        Collision2D& col = event.collision;
        col.ownSide = side == 0 ? pair.a : pair.b;
        col.otherSide = side == 0 ? pair.b : pair.a;
        col.relativeVelocity = side == 0 ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
        if (withContacts) {
            col.contacts = pair.points;
            for (ContactPoint2D& point : col.contacts) {
                // Stored from a to b; each receiver sees it pointing at itself.
                if (side == 0)
                    point.normal = -point.normal;
                point.relativeVelocity = col.relativeVelocity;
            }
        }
        out.push_back(std::move(event));
    }
}

void Physics2DWorld::DeliverFixedEvents() {
    DeliverQueue(pending);
}

void Physics2DWorld::FlushRemovalEvents() {
    if (removal.empty())
        return;
    if (Suppressed()) {
        removal.clear();
        return;
    }
    // Inside a delivery the running batch picks them up; inside the step the
    // delivery after it does.
    if (delivering > 0 || world->IsLocked())
        return;
    DeliverQueue(removal);
}

void Physics2DWorld::DeliverQueue(std::vector<PendingEvent>& queue) {
    DrainEvents(queue, removal, delivering, [this](const PendingEvent& event) { Deliver(event); });
}

void Physics2DWorld::Deliver(const PendingEvent& event) {
    Collider2D* own = event.collision.ownSide.get();
    if (!own || !event.collision.otherSide)
        return;
    GameObject* body = own->attachedRigidbody() ? own->attachedRigidbody()->gameObject() : nullptr;
    for (const Ref<Behaviour>& ref : LiveBehaviours({own->gameObject(), body})) {
        Behaviour* b = ref.get();
        Collider2D* other = event.collision.otherSide.get();
        if (!other)
            return;
        if (!StillReceives(b))
            continue;
        switch (event.kind) {
        case EventKind::CollisionEnter:
            CallGuarded(b, "OnCollisionEnter2D", [&] { b->OnCollisionEnter2D(event.collision); });
            break;
        case EventKind::CollisionStay:
            CallGuarded(b, "OnCollisionStay2D", [&] { b->OnCollisionStay2D(event.collision); });
            break;
        case EventKind::CollisionExit:
            CallGuarded(b, "OnCollisionExit2D", [&] { b->OnCollisionExit2D(event.collision); });
            break;
        case EventKind::TriggerEnter:
            CallGuarded(b, "OnTriggerEnter2D", [&] { b->OnTriggerEnter2D(*other); });
            break;
        case EventKind::TriggerStay:
            CallGuarded(b, "OnTriggerStay2D", [&] { b->OnTriggerStay2D(*other); });
            break;
        case EventKind::TriggerExit:
            CallGuarded(b, "OnTriggerExit2D", [&] { b->OnTriggerExit2D(*other); });
            break;
        }
    }
}

// ---- queries ----------------------------------------------------------------------

bool Physics2DWorld::QueryAccepts(const Collider2D* c, int layerMask) const {
    if (!c || !c->rt.body || !c->rt.body->IsEnabled())
        return false;
    if ((layerMask & (1 << c->rt.layer)) == 0)
        return false;
    return !c->trigger || queriesHitTriggers;
}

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

std::vector<RaycastHit2D> Physics2DWorld::RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                                     int layerMask) {
    std::vector<RaycastHit2D> hits;
    Vector2 dir = direction.normalized();
    if (dir == Vector2::zero() || std::isnan(distance))
        return hits;
    SyncTransforms();
    distance = std::max(distance, 0.0f);
    if (queriesStartInColliders) {
        CollectFixtures query;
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
    if (length > 1e-6f) {
        RayCollector ray;
        ray.all = true;
        ray.length = length;
        ray.accepts = [this, layerMask](const Collider2D* c) { return QueryAccepts(c, layerMask); };
        world->RayCast(&ray, ToB2(origin), ToB2(origin + dir * length));
        for (RaycastHit2D& hit : ray.hits) {
            if (std::isfinite(distance) && distance > 0.0f)
                hit.fraction = hit.distance / distance;
            hits.push_back(hit);
        }
    }
    // One hit per collider, nearest first.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    std::vector<RaycastHit2D> unique;
    for (const RaycastHit2D& hit : hits)
        if (std::none_of(unique.begin(), unique.end(),
                         [&](const RaycastHit2D& u) { return u.collider == hit.collider; }))
            unique.push_back(hit);
    return unique;
}

void Physics2DWorld::QueryShape(const b2Shape& shape, const b2Transform& xf, int layerMask,
                                std::vector<Collider2D*>& out) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    CollectFixtures query;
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
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, 1e-3f), std::max(std::fabs(size.y) * 0.5f, 1e-3f));
    b2Transform xf(ToB2(point), b2Rot(angle * Mathf::Deg2Rad));
    QueryShape(box, xf, layerMask, out);
    return out;
}

std::vector<Collider2D*> Physics2DWorld::OverlapPointAll(const Vector2& point, int layerMask) {
    SyncTransforms();
    std::vector<Collider2D*> out;
    CollectFixtures query;
    b2AABB box;
    box.lowerBound = ToB2(point) - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = ToB2(point) + b2Vec2(1e-4f, 1e-4f);
    world->QueryAABB(&query, box);
    for (b2Fixture* f : query.found) {
        Collider2D* c = ColliderOf(f);
        if (!QueryAccepts(c, layerMask) || std::find(out.begin(), out.end(), c) != out.end())
            continue;
        if (f->TestPoint(ToB2(point)))
            out.push_back(c);
    }
    return out;
}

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
    if (std::fabs(d.z) < 1e-7f)
        return hits;
    for (Collider2D* c : colliders) {
        if (!QueryAccepts(c, layerMask))
            continue;
        float t = (c->transform()->position().z - o.z) / d.z;
        if (t < 0.0f || t > distance)
            continue;
        Vector2 p(o.x + d.x * t, o.y + d.y * t);
        bool inside = false;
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
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

} // namespace engine
