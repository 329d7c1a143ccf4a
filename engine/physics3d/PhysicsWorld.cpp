#include "engine/physics3d/PhysicsWorld.h"

#include "engine/core/Dispatch.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/pointer/ColliderPresses.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

namespace engine {

enum class PhysicsWorld::EventKind : std::uint8_t {
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
};

// A pair of colliders touching (solid) or overlapping (trigger). Contact data
// is oriented from a to b; a has the lower instance id.
struct PhysicsWorld::Pair {
    std::uint64_t key = 0;
    Ref<Collider> a;
    Ref<Collider> b;
    Collider* rawA = nullptr;
    Collider* rawB = nullptr;
    bool trigger = false;
    bool reported = false;
    std::uint64_t seenStep = 0;
    std::vector<ContactPoint> points;
    Vector3 velocityA;
    Vector3 velocityB;
};

struct PhysicsWorld::PendingEvent {
    EventKind kind;
    Collision collision;
};

namespace {

constexpr int OWN_OBJECT = 1;
constexpr int BODY_OBJECT = 2;

PhysicsWorld* activeWorld = nullptr;

btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
btTransform Pose(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q), ToBt(p));
}

Collider* OwnCollider(const btCollisionObject* o) {
    return o && o->getUserIndex() == OWN_OBJECT ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
}
Rigidbody* BodyOf(const btCollisionObject* o) {
    return o && o->getUserIndex() == BODY_OBJECT ? static_cast<Rigidbody*>(o->getUserPointer()) : nullptr;
}

std::uint64_t PairKey(const Collider& a, const Collider& b) {
    auto ia = static_cast<std::uint32_t>(a.GetInstanceID());
    auto ib = static_cast<std::uint32_t>(b.GetInstanceID());
    if (ia > ib)
        std::swap(ia, ib);
    return (static_cast<std::uint64_t>(ia) << 32) | ib;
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
        if (b && !dynamic_cast<Collider*>(b) && !dynamic_cast<Rigidbody*>(b))
            return true;
    }
    return false;
}

btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

bool ChildLayersCollide(const btCollisionShape* s0, const btCollisionShape* s1) {
    auto* a = static_cast<const Collider*>(s0->getUserPointer());
    auto* b = static_cast<const Collider*>(s1->getUserPointer());
    if (!a || !b || !activeWorld)
        return true;
    return activeWorld->LayersCollide(a->gameObject()->layer(), b->gameObject()->layer());
}

float Volume(const btCollisionShape* shape) {
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 d = hi - lo;
    return std::max(d.x() * d.y() * d.z(), 1e-9f);
}

// The transform pose a body stands for, and back.
btTransform TransformPoseOf(const btRigidBody& body, const Rigidbody& rb, const Vector3& comPosition,
                            const Quaternion& comRotation) {
    (void)rb;
    return body.getWorldTransform() * Pose(comPosition, comRotation).inverse();
}

} // namespace

struct PhysicsWorld::Library : public btOverlapFilterCallback {
    explicit Library(PhysicsWorld& owner) : owner(owner) {
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        world.setForceUpdateAllAabbs(false);
        world.getPairCache()->setOverlapFilterCallback(this);
        gCalculateCombinedFrictionCallback = AverageFriction;
        gCalculateCombinedRestitutionCallback = AverageRestitution;
        gCompoundChildShapePairCallback = ChildLayersCollide;
    }

    struct Side {
        bool valid = false;
        const Rigidbody* body = nullptr;
        bool trigger = false;
        bool dynamic = false;
        int layer = 0;
        bool checkLayer = true;
    };

    static Side Describe(const btCollisionObject* o) {
        Side s;
        if (Collider* c = OwnCollider(o)) {
            s.valid = true;
            s.body = c->attachedRigidbody();
            s.trigger = c->isTrigger();
            s.layer = c->gameObject()->layer();
        } else if (Rigidbody* rb = BodyOf(o)) {
            s.valid = true;
            s.body = rb;
            s.dynamic = !rb->isKinematic();
            // A compound's children may sit on other layers: those are checked per child.
            s.checkLayer = rb->rt.solids.size() == 1;
            s.layer = s.checkLayer ? rb->rt.solids.front()->gameObject()->layer() : 0;
        }
        return s;
    }

    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        Side a = Describe(static_cast<const btCollisionObject*>(p0->m_clientObject));
        Side b = Describe(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a.valid || !b.valid)
            return false;
        if (a.body && a.body == b.body)
            return false;
        if (a.checkLayer && b.checkLayer && !owner.LayersCollide(a.layer, b.layer))
            return false;
        // Triggers meet anything that has a body; solids need a dynamic side.
        if (a.trigger || b.trigger)
            return a.body || b.body;
        return a.dynamic || b.dynamic;
    }

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btEmptyShape empty;
};

// Where a collider's shape sits in its body's transform frame. On the body's
// own object that is exactly its scaled center, with no rounding.
void PhysicsWorld::RelativePose(const Collider& c, const Rigidbody& rb, Vector3& position, Quaternion& rotation) {
    const Transform* own = c.transform();
    const Transform* bodyTransform = rb.transform();
    if (own == bodyTransform) {
        position = Vector3::Scale(c.rt.center, c.rt.scale);
        rotation = Quaternion::identity();
        return;
    }
    Quaternion inverse = Quaternion::Inverse(bodyTransform->rotation());
    position = inverse * (own->TransformPoint(c.rt.center) - bodyTransform->position());
    rotation = inverse * own->rotation();
}

// ---- life -----------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : lib(std::make_unique<Library>(*this)) {
    for (auto& row : collides)
        row = 0xFFFFFFFFu;
    activeWorld = this;
    inFrame = Engine::Exists() && Engine::Current().Phase() != FramePhase::Idle;
    if (Engine::Exists()) {
        presses = &ColliderPresses::Get();
        presses->AddPicker(this);
    }
}

PhysicsWorld::~PhysicsWorld() {
    // The press module was made first, so it is still there.
    if (presses)
        presses->RemovePicker(this);
    // Components normally leave first; free whatever remains.
    for (Collider* c : std::vector<Collider*>(colliders)) {
        if (c->rt.object) {
            lib->world.removeCollisionObject(c->rt.object);
            delete c->rt.object;
        }
        c->rt = Collider::Runtime{};
    }
    for (Rigidbody* b : bodies) {
        if (b->rt.body) {
            lib->world.removeRigidBody(b->rt.body);
            delete b->rt.body;
        }
        delete b->rt.compound;
        b->rt = Rigidbody::Runtime{};
    }
    if (activeWorld == this)
        activeWorld = nullptr;
    gCompoundChildShapePairCallback = nullptr;
}

PhysicsWorld& PhysicsWorld::Get() {
    return Engine::Current().System<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find() {
    return Engine::Exists() ? Engine::Current().FindSystem<PhysicsWorld>() : nullptr;
}

bool PhysicsWorld::Suppressed() const {
    return unloading || (!inFrame && Engine::Exists() && Engine::Current().Phase() == FramePhase::FinalDestroy);
}

// ---- settings ---------------------------------------------------------------

void PhysicsWorld::SetGravity(const Vector3& value) {
    gravityValue = value;
    lib->world.setGravity(ToBt(value));
    for (Rigidbody* rb : bodies)
        GravityChanged(*rb);
}

void PhysicsWorld::GravityChanged(Rigidbody& rb) {
    btRigidBody* body = rb.rt.body;
    if (!body)
        return;
    if (rb.gravityOn) {
        body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(ToBt(gravityValue));
    } else {
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
    if (!rb.kinematic)
        body->activate(true);
}

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31)
        return true;
    return (collides[layer1] & (1u << layer2)) != 0;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return !LayersCollide(layer1, layer2);
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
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
    // Pairs are filtered when they form: put everything in again.
    for (Collider* c : colliders)
        if (c->rt.object) {
            lib->world.removeCollisionObject(c->rt.object);
            AddObject(c->rt.object);
        }
    for (Rigidbody* rb : bodies)
        ReaddBody(*rb);
}

void PhysicsWorld::AddObject(btCollisionObject* object) {
    lib->world.addCollisionObject(object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::ReaddBody(Rigidbody& rb) {
    if (!rb.rt.body || !rb.rt.body->isInWorld())
        return;
    lib->world.removeRigidBody(rb.rt.body);
    lib->world.addRigidBody(rb.rt.body);
    GravityChanged(rb);
}

// ---- components -------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody& rb) {
    if (rb.rt.body)
        return;
    btRigidBody::btRigidBodyConstructionInfo info(rb.kinematic ? 0.0f : rb.massValue, nullptr, &lib->empty,
                                                  btVector3(1, 1, 1) * (rb.massValue / 6.0f));
    auto* body = new btRigidBody(info);
    body->setUserPointer(&rb);
    body->setUserIndex(BODY_OBJECT);
    body->setSleepingThresholds(0.1f, 0.1f);
    rb.rt = Rigidbody::Runtime{};
    rb.rt.body = body;
    rb.rt.slot = static_cast<int>(bodies.size());
    bodies.push_back(&rb);
    Transform* t = rb.transform();
    btTransform pose = Pose(t->position(), t->rotation());
    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);
    rb.rt.syncedStamp = t->WorldChangeStamp();
    if (rb.kinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
    }
    ReattachChildren(rb);
    RebuildBodyShape(rb);
    rb.ApplyDamping(lastDt);
    rb.ApplyFactors();
    if (!rb.kinematic) {
        body->setLinearVelocity(ToBt(rb.storedVelocity));
        body->setAngularVelocity(ToBt(rb.storedAngularVelocity));
    }
    lib->world.addRigidBody(body);
    GravityChanged(rb);
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    rb.rt.prevPosition = rb.rt.currPosition = p;
    rb.rt.prevRotation = rb.rt.currRotation = q;
    FollowBodies();
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    btRigidBody* body = rb.rt.body;
    if (!body)
        return;
    rb.storedVelocity = FromBt(body->getLinearVelocity());
    rb.storedAngularVelocity = FromBt(body->getAngularVelocity());
    rb.rt.dying = true;
    lib->world.removeRigidBody(body);
    std::vector<Collider*> moved = rb.rt.solids;
    moved.insert(moved.end(), rb.rt.triggers.begin(), rb.rt.triggers.end());
    for (Collider* c : moved)
        Detach(*c);
    delete body;
    delete rb.rt.compound;
    auto slot = static_cast<std::size_t>(rb.rt.slot);
    bodies[slot] = bodies.back();
    bodies[slot]->rt.slot = static_cast<int>(slot);
    bodies.pop_back();
    rb.rt = Rigidbody::Runtime{};
    for (Collider* c : moved) {
        GameObject* object = c->gameObject();
        if (c->rt.registered && object->activeInHierarchy() && !object->IsDestroyRequested())
            Attach(*c);
    }
}

void PhysicsWorld::ReattachChildren(Rigidbody& rb) {
    for (Collider* c : rb.gameObject()->GetComponentsInChildren<Collider>(false)) {
        if (!c->rt.registered || c->rt.rigidbody == &rb)
            continue;
        if (FindBodyFor(*c) != &rb)
            continue;
        Detach(*c);
        Attach(*c);
    }
}

void PhysicsWorld::AddCollider(Collider& c) {
    if (c.rt.registered)
        return;
    c.rt.registered = true;
    c.rt.slot = static_cast<int>(colliders.size());
    colliders.push_back(&c);
    Attach(c);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    if (!c.rt.registered)
        return;
    Detach(c);
    EndPairsOf(c, true);
    auto slot = static_cast<std::size_t>(c.rt.slot);
    colliders[slot] = colliders.back();
    colliders[slot]->rt.slot = static_cast<int>(slot);
    colliders.pop_back();
    c.rt = Collider::Runtime{};
    FlushRemovalEvents();
}

void PhysicsWorld::RebuildCollider(Collider& c, bool keepPairs) {
    if (!c.rt.registered)
        return;
    Detach(c);
    if (!keepPairs)
        EndPairsOf(c, true);
    Attach(c);
    if (!keepPairs)
        FlushRemovalEvents();
}

Rigidbody* PhysicsWorld::FindBodyFor(const Collider& c) const {
    for (const Transform* t = c.transform(); t; t = t->parent())
        for (const auto& component : t->gameObject()->Components())
            if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && rb->rt.body && !rb->rt.dying)
                return rb;
    return nullptr;
}

void PhysicsWorld::BuildShape(Collider& c) {
    Shape3D d = c.Describe();
    Vector3 scale = c.transform()->lossyScale();
    Vector3 s(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z));
    c.rt.scale = scale;
    c.rt.center = d.center;
    btCollisionShape* shape = nullptr;
    switch (d.kind) {
    case Shape3D::Kind::Box: {
        btVector3 half(std::max(std::fabs(d.size.x) * s.x * 0.5f, 1e-4f),
                       std::max(std::fabs(d.size.y) * s.y * 0.5f, 1e-4f),
                       std::max(std::fabs(d.size.z) * s.z * 0.5f, 1e-4f));
        auto* box = new btBoxShape(half);
        box->setMargin(std::min(0.04f, half[half.minAxis()] * 0.2f));
        shape = box;
        break;
    }
    case Shape3D::Kind::Sphere:
        shape = new btSphereShape(std::max(std::fabs(d.radius) * std::max({s.x, s.y, s.z}), 1e-4f));
        break;
    case Shape3D::Kind::Capsule: {
        int axis = std::clamp(d.direction, 0, 2);
        float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
        float radius = std::max(std::fabs(d.radius) * across, 1e-4f);
        float cylinder = std::max(std::fabs(d.height) * s[axis] - 2.0f * radius, 0.0f);
        if (axis == 0)
            shape = new btCapsuleShapeX(radius, cylinder);
        else if (axis == 1)
            shape = new btCapsuleShape(radius, cylinder);
        else
            shape = new btCapsuleShapeZ(radius, cylinder);
        break;
    }
    case Shape3D::Kind::ConvexHull: {
        auto* hull = new btConvexHullShape();
        for (const Vector3& p : d.points)
            hull->addPoint(ToBt(Vector3::Scale(p, scale)), false);
        hull->recalcLocalAabb();
        hull->setMargin(0.01f);
        btVector3 lo, hi;
        hull->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 extent = hi - lo;
        if (d.points.size() < 4 || extent[extent.minAxis()] < 0.021f) {
            // No mesh yet is normal while building; a flat one is a mistake.
            if (!d.points.empty())
                LogWarning(Str("MeshCollider on '", c.name(), "' has no volume; it gets no shape"));
            delete hull;
            break;
        }
        shape = hull;
        break;
    }
    }
    if (shape)
        shape->setUserPointer(&c);
    c.rt.shape = shape;
}

void PhysicsWorld::Attach(Collider& c) {
    Rigidbody* rb = FindBodyFor(c);
    c.rt.layer = c.gameObject()->layer();
    c.rt.syncedStamp = c.transform()->WorldChangeStamp();
    c.rt.rigidbody = rb;
    BuildShape(c);
    if (rb)
        RelativePose(c, *rb, c.rt.localPosition, c.rt.localRotation);
    if (c.rt.shape) {
        if (rb && !c.trigger) {
            rb->rt.solids.push_back(&c);
            RebuildBodyShape(*rb);
        } else {
            auto* object = new btCollisionObject();
            object->setCollisionShape(c.rt.shape);
            object->setUserPointer(&c);
            object->setUserIndex(OWN_OBJECT);
            int flags = btCollisionObject::CF_STATIC_OBJECT;
            if (c.trigger)
                flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            object->setCollisionFlags(flags);
            object->setFriction(c.material.friction);
            object->setRestitution(c.material.bounciness);
            c.rt.object = object;
            PlaceOwnObject(c);
            // Objects that follow a body are always tested; lone static ones only against awake bodies.
            object->setActivationState(rb ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
            AddObject(object);
            if (rb)
                rb->rt.triggers.push_back(&c);
        }
    }
    c.rt.receiverKey = 0;
    RefreshReceivers(c);
}

void PhysicsWorld::Detach(Collider& c) {
    Rigidbody* rb = c.rt.rigidbody;
    if (c.rt.object) {
        lib->world.removeCollisionObject(c.rt.object);
        delete c.rt.object;
        c.rt.object = nullptr;
        if (rb)
            std::erase(rb->rt.triggers, &c);
    } else if (rb && std::find(rb->rt.solids.begin(), rb->rt.solids.end(), &c) != rb->rt.solids.end()) {
        std::erase(rb->rt.solids, &c);
        RebuildBodyShape(*rb);
    }
    delete c.rt.shape;
    c.rt.shape = nullptr;
    c.rt.rigidbody = nullptr;
    c.rt.child = -1;
}

void PhysicsWorld::RebuildBodyShape(Rigidbody& rb) {
    btRigidBody* body = rb.rt.body;
    if (!body || rb.rt.dying)
        return;
    btTransform pose = TransformPoseOf(*body, rb, rb.rt.comPosition, rb.rt.comRotation);
    bool inWorld = body->isInWorld();
    if (inWorld)
        lib->world.removeRigidBody(body);
    btCollisionShape* old = rb.rt.compound;
    rb.rt.compound = nullptr;

    float mass = rb.massValue;
    btCollisionShape* shape = &lib->empty;
    btVector3 inertia = btVector3(1, 1, 1) * (mass / 6.0f);
    btTransform com = btTransform::getIdentity();
    std::vector<Collider*>& solids = rb.rt.solids;
    if (solids.size() == 1) {
        Collider* c = solids.front();
        c->rt.child = -1;
        shape = c->rt.shape;
        com = Pose(c->rt.localPosition, c->rt.localRotation);
        shape->calculateLocalInertia(mass, inertia);
    } else if (solids.size() > 1) {
        auto* compound = new btCompoundShape(true, static_cast<int>(solids.size()));
        std::vector<btScalar> masses;
        float total = 0.0f;
        for (Collider* c : solids)
            total += Volume(c->rt.shape);
        for (std::size_t i = 0; i < solids.size(); ++i) {
            Collider* c = solids[i];
            c->rt.child = static_cast<int>(i);
            compound->addChildShape(Pose(c->rt.localPosition, c->rt.localRotation), c->rt.shape);
            masses.push_back(mass * Volume(c->rt.shape) / total);
        }
        compound->calculatePrincipalAxisTransform(masses.data(), com, inertia);
        btTransform toCom = com.inverse();
        for (int i = 0; i < compound->getNumChildShapes(); ++i)
            compound->updateChildTransform(i, toCom * compound->getChildTransform(i),
                                           i + 1 == compound->getNumChildShapes());
        rb.rt.compound = compound;
        shape = compound;
    }
    rb.rt.comPosition = FromBt(com.getOrigin());
    rb.rt.comRotation = FromBt(com.getRotation());
    body->setCollisionShape(shape);
    if (rb.kinematic)
        body->setMassProps(0.0f, btVector3(0, 0, 0));
    else
        body->setMassProps(mass, inertia);
    body->updateInertiaTensor();
    btTransform world = pose * com;
    body->setWorldTransform(world);
    body->setInterpolationWorldTransform(world);
    if (!solids.empty()) {
        body->setFriction(solids.front()->material.friction);
        body->setRestitution(solids.front()->material.bounciness);
    }
    if (rb.detection != CollisionDetectionMode::Discrete && shape != &lib->empty) {
        btVector3 center;
        btScalar radius = 0;
        shape->getBoundingSphere(center, radius);
        body->setCcdMotionThreshold(radius * 0.5f);
        body->setCcdSweptSphereRadius(radius * 0.4f);
    } else {
        body->setCcdMotionThreshold(0.0f);
    }
    if (inWorld) {
        lib->world.addRigidBody(body);
        GravityChanged(rb);
    }
    delete old;
}

void PhysicsWorld::PlaceOwnObject(Collider& c) {
    btCollisionObject* object = c.rt.object;
    if (!object)
        return;
    btTransform pose;
    if (Rigidbody* rb = c.rt.rigidbody; rb && rb->rt.body)
        pose = TransformPoseOf(*rb->rt.body, *rb, rb->rt.comPosition, rb->rt.comRotation) *
               Pose(c.rt.localPosition, c.rt.localRotation);
    else
        pose = Pose(c.transform()->TransformPoint(c.rt.center), c.transform()->rotation());
    object->setWorldTransform(pose);
    if (object->getBroadphaseHandle())
        lib->world.updateSingleAabb(object);
}

void PhysicsWorld::TeleportBody(Rigidbody& rb, const Vector3& position, const Quaternion& rotation) {
    btRigidBody* body = rb.rt.body;
    if (!body)
        return;
    btTransform world = Pose(position, rotation) * Pose(rb.rt.comPosition, rb.rt.comRotation);
    body->setWorldTransform(world);
    body->setInterpolationWorldTransform(world);
    if (!rb.kinematic)
        body->activate(true);
    lib->world.updateSingleAabb(body);
    rb.transform()->SetPositionAndRotation(position, rotation);
    rb.rt.syncedStamp = rb.transform()->WorldChangeStamp();
    for (Collider* c : rb.rt.solids)
        c->rt.syncedStamp = c->transform()->WorldChangeStamp();
    for (Collider* c : rb.rt.triggers) {
        PlaceOwnObject(*c);
        c->rt.syncedStamp = c->transform()->WorldChangeStamp();
    }
    rb.rt.prevPosition = rb.rt.currPosition = rb.rt.writtenPosition = position;
    rb.rt.prevRotation = rb.rt.currRotation = rb.rt.writtenRotation = rotation;
    rb.rt.written = true;
}

void PhysicsWorld::KinematicChanged(Rigidbody& rb) {
    btRigidBody* body = rb.rt.body;
    if (!body)
        return;
    lib->world.removeRigidBody(body);
    if (rb.kinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        body->setCollisionFlags(body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body->forceActivationState(ACTIVE_TAG);
        body->setDeactivationTime(0.0f);
    }
    lib->world.addRigidBody(body);
    MassChanged(rb);
}

void PhysicsWorld::MassChanged(Rigidbody& rb) {
    RebuildBodyShape(rb);
}

// ---- transform sync -----------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    for (Rigidbody* rb : bodies)
        SyncBody(*rb);
    for (std::size_t i = 0; i < colliders.size(); ++i)
        SyncCollider(*colliders[i]);
}

void PhysicsWorld::SyncBody(Rigidbody& rb) {
    Transform* t = rb.transform();
    std::uint64_t stamp = t->WorldChangeStamp();
    if (stamp == rb.rt.syncedStamp || !rb.rt.body)
        return;
    rb.rt.syncedStamp = stamp;
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    btRigidBody* body = rb.rt.body;
    btTransform world = Pose(p, q) * Pose(rb.rt.comPosition, rb.rt.comRotation);
    body->setWorldTransform(world);
    body->setInterpolationWorldTransform(world);
    if (!rb.kinematic)
        body->activate(true);
    lib->world.updateSingleAabb(body);
    for (Collider* c : rb.rt.triggers)
        PlaceOwnObject(*c);
    rb.rt.prevPosition = rb.rt.currPosition = rb.rt.writtenPosition = p;
    rb.rt.prevRotation = rb.rt.currRotation = rb.rt.writtenRotation = q;
    rb.rt.written = true;
}

void PhysicsWorld::SyncCollider(Collider& c) {
    int layer = c.gameObject()->layer();
    if (layer != c.rt.layer) {
        c.rt.layer = layer;
        if (c.rt.object) {
            lib->world.removeCollisionObject(c.rt.object);
            AddObject(c.rt.object);
        } else if (c.rt.rigidbody) {
            ReaddBody(*c.rt.rigidbody);
        }
    }
    Transform* t = c.transform();
    std::uint64_t stamp = t->WorldChangeStamp();
    if (stamp == c.rt.syncedStamp)
        return;
    c.rt.syncedStamp = stamp;
    Rigidbody* rb = FindBodyFor(c);
    Vector3 scale = t->lossyScale();
    if (rb != c.rt.rigidbody || (scale - c.rt.scale).sqrMagnitude() > 1e-10f) {
        // Another body, or another size: make it again; running contacts carry over.
        RebuildCollider(c, true);
        return;
    }
    if (!rb) {
        if (c.rt.object) {
            PlaceOwnObject(c);
            c.rt.object->activate(true);
        }
        return;
    }
    Vector3 localPosition;
    Quaternion localRotation;
    RelativePose(c, *rb, localPosition, localRotation);
    if ((localPosition - c.rt.localPosition).sqrMagnitude() < 1e-10f && localRotation == c.rt.localRotation)
        return;
    c.rt.localPosition = localPosition;
    c.rt.localRotation = localRotation;
    if (c.rt.object)
        PlaceOwnObject(c);
    else
        RebuildBodyShape(*rb);
}

void PhysicsWorld::RefreshReceivers(Collider& c) {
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

void PhysicsWorld::FixedStep(float dt) {
    if (dt != lastDt) {
        lastDt = dt;
        for (Rigidbody* rb : bodies)
            rb->ApplyDamping(dt);
    }
    ++stepIndex;
    SyncTransforms();
    for (Collider* c : colliders)
        RefreshReceivers(*c);
    ApplyMoves();
    FollowBodies();
    lib->world.stepSimulation(dt, 0);
    for (Rigidbody* rb : bodies) {
        btRigidBody* body = rb->rt.body;
        if (rb->kinematic)
            continue;
        btVector3 spin = body->getAngularVelocity();
        float limit = rb->maxSpin;
        if (spin.length2() > limit * limit)
            body->setAngularVelocity(spin * (limit / spin.length()));
    }
    ReadContacts();
    WriteBack();
    FollowBodies();
}

void PhysicsWorld::ApplyMoves() {
    for (Rigidbody* rb : bodies) {
        auto& rt = rb->rt;
        btRigidBody* body = rt.body;
        rt.preVelocity = FromBt(body->getLinearVelocity());
        rt.moved = false;
        if (!rt.hasMove && !rt.hasTurn)
            continue;
        btTransform pose = TransformPoseOf(*body, *rb, rt.comPosition, rt.comRotation);
        Vector3 position = rt.hasMove ? rt.moveTarget : FromBt(pose.getOrigin());
        Quaternion rotation = rt.hasTurn ? rt.turnTarget : FromBt(pose.getRotation());
        btTransform world = Pose(position, rotation) * Pose(rt.comPosition, rt.comRotation);
        body->setWorldTransform(world);
        // A kinematic body keeps its previous pose here, so the step gives it
        // the velocity of the move; a dynamic one is simply placed.
        if (!rb->kinematic)
            body->setInterpolationWorldTransform(world);
        body->activate(true);
        rt.hasMove = rt.hasTurn = false;
        rt.moved = true;
    }
}

void PhysicsWorld::FollowBodies() {
    for (Rigidbody* rb : bodies)
        for (Collider* c : rb->rt.triggers)
            PlaceOwnObject(*c);
}

Collider* PhysicsWorld::ColliderAt(const btCollisionObject* object, int child) const {
    if (Collider* c = OwnCollider(object))
        return c;
    Rigidbody* rb = BodyOf(object);
    if (!rb || rb->rt.solids.empty())
        return nullptr;
    if (!rb->rt.compound)
        return rb->rt.solids.front();
    if (child < 0 || child >= static_cast<int>(rb->rt.solids.size()))
        return nullptr;
    return rb->rt.solids[static_cast<std::size_t>(child)];
}

void PhysicsWorld::ReadContacts() {
    btCollisionDispatcher& dispatcher = lib->dispatcher;
    int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        int n = m->getNumContacts();
        if (n == 0)
            continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        Rigidbody* b0 = BodyOf(o0);
        Rigidbody* b1 = BodyOf(o1);
        bool perPoint = (b0 && b0->rt.compound) || (b1 && b1->rt.compound);
        Collider* c0 = perPoint ? nullptr : ColliderAt(o0, -1);
        Collider* c1 = perPoint ? nullptr : ColliderAt(o1, -1);
        if (!perPoint && (!c0 || !c1 || (!c0->rt.receivers && !c1->rt.receivers && !c0->trigger && !c1->trigger)))
            continue;
        for (int j = 0; j < n; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (perPoint) {
                c0 = ColliderAt(o0, b0 && b0->rt.compound ? pt.m_index0 : -1);
                c1 = ColliderAt(o1, b1 && b1->rt.compound ? pt.m_index1 : -1);
                if (!c0 || !c1 || c0 == c1)
                    continue;
                if (!LayersCollide(c0->rt.layer, c1->rt.layer))
                    continue;
                if (!c0->rt.receivers && !c1->rt.receivers && !c0->trigger && !c1->trigger)
                    continue;
            }
            bool trigger = c0->trigger || c1->trigger;
            if (pt.getDistance() > (trigger ? 0.0f : contactOffset))
                continue;
            Pair& p = MakePair(*c0, *c1);
            if (p.seenStep != stepIndex) {
                p.seenStep = stepIndex;
                p.points.clear();
                p.trigger = trigger;
            }
            if (trigger)
                continue;
            // The manifold normal points from body 1 to body 0.
            Vector3 toZero = FromBt(pt.m_normalWorldOnB);
            ContactPoint point;
            point.point = FromBt((pt.m_positionWorldOnA + pt.m_positionWorldOnB) * 0.5f);
            point.normal = p.rawA == c0 ? -toZero : toZero;
            point.separation = pt.getDistance();
            p.points.push_back(point);
        }
    }
    auto velocityOf = [](Collider* c, bool before) {
        Rigidbody* rb = c->attachedRigidbody();
        if (!rb || !rb->rt.body)
            return Vector3::zero();
        return before ? rb->rt.preVelocity : FromBt(rb->rt.body->getLinearVelocity());
    };
    std::vector<std::uint64_t> gone;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        Pair& p = pairs[i];
        Collider* a = p.a.get();
        Collider* b = p.b.get();
        if (!a || !b) {
            gone.push_back(p.key);
            continue;
        }
        if (p.seenStep == stepIndex) {
            p.velocityA = velocityOf(a, !p.reported);
            p.velocityB = velocityOf(b, !p.reported);
            EventKind kind = p.trigger ? (p.reported ? EventKind::TriggerStay : EventKind::TriggerEnter)
                                       : (p.reported ? EventKind::CollisionStay : EventKind::CollisionEnter);
            p.reported = true;
            Emit(pending, kind, p, !p.trigger);
        } else {
            if (p.reported) {
                p.velocityA = velocityOf(a, false);
                p.velocityB = velocityOf(b, false);
                Emit(pending, p.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, p, false);
            }
            gone.push_back(p.key);
        }
    }
    for (std::uint64_t key : gone)
        ErasePair(key);
}

void PhysicsWorld::WriteBack() {
    std::vector<Rigidbody*> moved;
    bool nested = false;
    for (Rigidbody* rb : bodies) {
        auto& rt = rb->rt;
        btRigidBody* body = rt.body;
        bool interpolated = rb->interpolationMode != RigidbodyInterpolation::None;
        if (rb->kinematic ? !rt.moved : !body->isActive()) {
            if (interpolated) {
                rt.prevPosition = rt.currPosition;
                rt.prevRotation = rt.currRotation;
            }
            continue;
        }
        btTransform pose = TransformPoseOf(*body, *rb, rt.comPosition, rt.comRotation);
        Vector3 position = FromBt(pose.getOrigin());
        Quaternion rotation = FromBt(pose.getRotation());
        if (interpolated) {
            rt.prevPosition = rt.currPosition;
            rt.prevRotation = rt.currRotation;
            rt.currPosition = position;
            rt.currRotation = rotation;
        }
        if (rt.written && position.x == rt.writtenPosition.x && position.y == rt.writtenPosition.y &&
            position.z == rt.writtenPosition.z && rotation.x == rt.writtenRotation.x &&
            rotation.y == rt.writtenRotation.y && rotation.z == rt.writtenRotation.z &&
            rotation.w == rt.writtenRotation.w)
            continue;
        rt.writtenPosition = position;
        rt.writtenRotation = rotation;
        rt.written = true;
        moved.push_back(rb);
        nested = nested || rb->transform()->parent();
    }
    if (nested)
        std::stable_sort(moved.begin(), moved.end(),
                         [](Rigidbody* a, Rigidbody* b) { return Depth(a->transform()) < Depth(b->transform()); });
    for (Rigidbody* rb : moved)
        rb->transform()->SetPositionAndRotation(rb->rt.writtenPosition, rb->rt.writtenRotation);
    // A kinematic move's velocity served its step's contacts only.
    for (Rigidbody* rb : bodies)
        if (rb->kinematic && rb->rt.moved) {
            rb->rt.body->setLinearVelocity(btVector3(0, 0, 0));
            rb->rt.body->setAngularVelocity(btVector3(0, 0, 0));
        }
    for (Rigidbody* rb : moved) {
        rb->rt.syncedStamp = rb->transform()->WorldChangeStamp();
        for (Collider* c : rb->rt.solids)
            c->rt.syncedStamp = c->transform()->WorldChangeStamp();
        for (Collider* c : rb->rt.triggers)
            c->rt.syncedStamp = c->transform()->WorldChangeStamp();
    }
}

void PhysicsWorld::PointerEvents() {
    if (!Engine::Exists())
        return;
    const TimeState& time = Engine::Current().TimeData();
    float dt = time.fixedDeltaTime;
    float ahead = static_cast<float>(time.fixedAccumulator);
    float alpha = dt > 0.0f ? Mathf::Clamp01(ahead / dt) : 1.0f;
    for (Rigidbody* rb : bodies) {
        auto& rt = rb->rt;
        if (rb->interpolationMode == RigidbodyInterpolation::None)
            continue;
        Vector3 position;
        Quaternion rotation;
        if (rb->interpolationMode == RigidbodyInterpolation::Interpolate) {
            position = Vector3::LerpUnclamped(rt.prevPosition, rt.currPosition, alpha);
            rotation = Quaternion::SlerpUnclamped(rt.prevRotation, rt.currRotation, alpha);
        } else {
            position = rt.currPosition + FromBt(rt.body->getLinearVelocity()) * ahead;
            rotation = rt.currRotation;
        }
        if (rt.written && position == rt.writtenPosition && rotation.x == rt.writtenRotation.x &&
            rotation.y == rt.writtenRotation.y && rotation.z == rt.writtenRotation.z &&
            rotation.w == rt.writtenRotation.w)
            continue;
        rb->transform()->SetPositionAndRotation(position, rotation);
        rt.writtenPosition = position;
        rt.writtenRotation = rotation;
        rt.written = true;
        rt.syncedStamp = rb->transform()->WorldChangeStamp();
        for (Collider* c : rt.solids)
            c->rt.syncedStamp = c->transform()->WorldChangeStamp();
        for (Collider* c : rt.triggers)
            c->rt.syncedStamp = c->transform()->WorldChangeStamp();
    }
}

// ---- pairs and events ---------------------------------------------------------------

PhysicsWorld::Pair* PhysicsWorld::FindPair(std::uint64_t key) {
    auto it = pairIndex.find(key);
    return it == pairIndex.end() ? nullptr : &pairs[it->second];
}

PhysicsWorld::Pair& PhysicsWorld::MakePair(Collider& a, Collider& b) {
    std::uint64_t key = PairKey(a, b);
    if (Pair* found = FindPair(key))
        return *found;
    Pair pair;
    pair.key = key;
    Collider* first = a.GetInstanceID() < b.GetInstanceID() ? &a : &b;
    Collider* second = first == &a ? &b : &a;
    pair.a = first;
    pair.b = second;
    pair.rawA = first;
    pair.rawB = second;
    pairIndex[key] = pairs.size();
    pairs.push_back(std::move(pair));
    return pairs.back();
}

void PhysicsWorld::ErasePair(std::uint64_t key) {
    auto it = pairIndex.find(key);
    if (it == pairIndex.end())
        return;
    std::size_t slot = it->second;
    pairIndex.erase(it);
    if (slot + 1 != pairs.size()) {
        pairs[slot] = std::move(pairs.back());
        pairIndex[pairs[slot].key] = slot;
    }
    pairs.pop_back();
}

void PhysicsWorld::EndPairsOf(Collider& c, bool report) {
    bool silent = !report || Suppressed();
    for (std::size_t i = pairs.size(); i-- > 0;) {
        Pair& p = pairs[i];
        if (p.rawA != &c && p.rawB != &c)
            continue;
        if (p.reported && !silent) {
            auto velocityOf = [](Collider* other) {
                Rigidbody* rb = other ? other->attachedRigidbody() : nullptr;
                return rb && rb->rt.body ? FromBt(rb->rt.body->getLinearVelocity()) : Vector3::zero();
            };
            p.velocityA = velocityOf(p.a.get());
            p.velocityB = velocityOf(p.b.get());
            Emit(removal, p.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, p, false);
        }
        ErasePair(p.key);
    }
}

void PhysicsWorld::Emit(std::vector<PendingEvent>& out, EventKind kind, Pair& pair, bool withContacts) {
    if (!pair.a || !pair.b)
        return;
    for (int side = 0; side < 2; ++side) {
        PendingEvent event{kind, {}};
        Collision& col = event.collision;
        col.ownSide = side == 0 ? pair.a : pair.b;
        col.otherSide = side == 0 ? pair.b : pair.a;
        col.relativeVelocity = side == 0 ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
        if (withContacts) {
            col.contacts = pair.points;
            // Stored from a to b; each receiver sees it pointing at itself.
            if (side == 0)
                for (ContactPoint& point : col.contacts)
                    point.normal = -point.normal;
        }
        out.push_back(std::move(event));
    }
}

void PhysicsWorld::DeliverFixedEvents() {
    DeliverQueue(pending);
}

void PhysicsWorld::FlushRemovalEvents() {
    if (removal.empty())
        return;
    if (Suppressed()) {
        removal.clear();
        return;
    }
    if (delivering > 0)
        return;
    DeliverQueue(removal);
}

void PhysicsWorld::DeliverQueue(std::vector<PendingEvent>& queue) {
    DrainEvents(queue, removal, delivering, [this](const PendingEvent& event) { Deliver(event); });
}

void PhysicsWorld::Deliver(const PendingEvent& event) {
    Collider* own = event.collision.ownSide.get();
    if (!own || !event.collision.otherSide)
        return;
    GameObject* body = own->attachedRigidbody() ? own->attachedRigidbody()->gameObject() : nullptr;
    for (const Ref<Behaviour>& ref : LiveBehaviours({own->gameObject(), body})) {
        Behaviour* b = ref.get();
        Collider* other = event.collision.otherSide.get();
        if (!other)
            return;
        if (!StillReceives(b))
            continue;
        switch (event.kind) {
        case EventKind::CollisionEnter:
            CallGuarded(b, "OnCollisionEnter", [&] { b->OnCollisionEnter(event.collision); });
            break;
        case EventKind::CollisionStay:
            CallGuarded(b, "OnCollisionStay", [&] { b->OnCollisionStay(event.collision); });
            break;
        case EventKind::CollisionExit:
            CallGuarded(b, "OnCollisionExit", [&] { b->OnCollisionExit(event.collision); });
            break;
        case EventKind::TriggerEnter:
            CallGuarded(b, "OnTriggerEnter", [&] { b->OnTriggerEnter(*other); });
            break;
        case EventKind::TriggerStay:
            CallGuarded(b, "OnTriggerStay", [&] { b->OnTriggerStay(*other); });
            break;
        case EventKind::TriggerExit:
            CallGuarded(b, "OnTriggerExit", [&] { b->OnTriggerExit(*other); });
            break;
        }
    }
}

// ---- queries ----------------------------------------------------------------------

bool PhysicsWorld::QueryAccepts(const Collider* c, int layerMask) const {
    if (!c || !c->rt.registered)
        return false;
    if ((layerMask & (1 << c->rt.layer)) == 0)
        return false;
    return !c->trigger || queriesHitTriggers;
}

float PhysicsWorld::ReachFrom(const Vector3& origin) {
    btVector3 lo, hi;
    lib->broadphase.getBroadphaseAabb(lo, hi);
    float far = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        btVector3 p((corner & 1) ? hi.x() : lo.x(), (corner & 2) ? hi.y() : lo.y(), (corner & 4) ? hi.z() : lo.z());
        far = std::max(far, (p - ToBt(origin)).length());
    }
    return far + 1.0f;
}

namespace {
struct RayHits : public btCollisionWorld::RayResultCallback {
    const PhysicsWorld* world = nullptr;
    std::function<Collider*(const btCollisionObject*, int)> resolve;
    std::function<bool(const Collider*)> accepts;
    btVector3 from, to;
    float length = 0.0f;
    std::vector<RaycastHit> hits;

    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = resolve(r.m_collisionObject, child);
        if (!c || !accepts(c))
            return m_closestHitFraction;
        RaycastHit hit;
        hit.collider = c;
        hit.point = FromBt(from.lerp(to, r.m_hitFraction));
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hit.normal = FromBt(normal.normalized());
        hit.distance = r.m_hitFraction * length;
        hits.push_back(hit);
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;
    }
};

struct SweepHit : public btCollisionWorld::ConvexResultCallback {
    std::function<Collider*(const btCollisionObject*, int)> resolve;
    std::function<bool(const Collider*)> accepts;
    RaycastHit best;
    float bestFraction = 2.0f;
    float length = 0.0f;

    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Shapes the sphere already overlaps at the start are not hits.
        if (r.m_hitFraction <= 0.0f)
            return m_closestHitFraction;
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = resolve(r.m_hitCollisionObject, child);
        if (!c || !accepts(c) || r.m_hitFraction >= bestFraction)
            return m_closestHitFraction;
        bestFraction = r.m_hitFraction;
        best.collider = c;
        best.point = FromBt(r.m_hitPointLocal);
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        best.normal = FromBt(normal.normalized());
        best.distance = r.m_hitFraction * length;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

struct OverlapHits : public btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    std::function<Collider*(const btCollisionObject*, int)> resolve;
    std::function<bool(const Collider*)> accepts;
    std::vector<Collider*> found;

    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0.0f)
            return 0;
        bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = resolve(other, probeFirst ? index1 : index0);
        if (c && accepts(c) && std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
        return 0;
    }
};
} // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> out;
    if (std::isnan(maxDistance) || maxDistance <= 0.0f || ray.direction() == Vector3::zero())
        return out;
    SyncTransforms();
    float length = std::min(maxDistance, ReachFrom(ray.origin()));
    RayHits hits;
    hits.resolve = [this](const btCollisionObject* o, int child) { return ColliderAt(o, child); };
    hits.accepts = [this, layerMask](const Collider* c) { return QueryAccepts(c, layerMask); };
    hits.from = ToBt(ray.origin());
    hits.to = ToBt(ray.GetPoint(length));
    hits.length = length;
    lib->world.rayTest(hits.from, hits.to, hits);
    std::stable_sort(hits.hits.begin(), hits.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    for (const RaycastHit& hit : hits.hits)
        if (std::none_of(out.begin(), out.end(), [&](const RaycastHit& u) { return u.collider == hit.collider; }))
            out.push_back(hit);
    return out;
}

bool PhysicsWorld::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask) {
    hit = RaycastHit{};
    if (std::isnan(maxDistance) || maxDistance <= 0.0f || radius <= 0.0f)
        return false;
    SyncTransforms();
    float length = std::min(maxDistance, ReachFrom(ray.origin()));
    btSphereShape sphere(radius);
    SweepHit sweep;
    sweep.resolve = [this](const btCollisionObject* o, int child) { return ColliderAt(o, child); };
    sweep.accepts = [this, layerMask](const Collider* c) { return QueryAccepts(c, layerMask); };
    sweep.length = length;
    btTransform from(btQuaternion::getIdentity(), ToBt(ray.origin()));
    btTransform to(btQuaternion::getIdentity(), ToBt(ray.GetPoint(length)));
    lib->world.convexSweepTest(&sphere, from, to, sweep);
    if (!sweep.best.collider)
        return false;
    hit = sweep.best;
    return true;
}

std::vector<Collider*> PhysicsWorld::Overlap(btCollisionShape& shape, const btTransform& pose, int layerMask) {
    SyncTransforms();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapHits hits;
    hits.probe = &probe;
    hits.resolve = [this](const btCollisionObject* o, int child) { return ColliderAt(o, child); };
    hits.accepts = [this, layerMask](const Collider* c) { return QueryAccepts(c, layerMask); };
    lib->world.contactTest(&probe, hits);
    return hits.found;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& position, float radius, int layerMask) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    return Overlap(sphere, Pose(position, Quaternion::identity()), layerMask);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation, int layerMask) {
    btVector3 half(std::max(std::fabs(halfExtents.x), 1e-4f), std::max(std::fabs(halfExtents.y), 1e-4f),
                   std::max(std::fabs(halfExtents.z), 1e-4f));
    btBoxShape box(half);
    box.setMargin(std::min(0.04f, half[half.minAxis()] * 0.2f));
    return Overlap(box, Pose(center, orientation), layerMask);
}

namespace {
btTransform ShapePose(const Collider& c, const Vector3& position, const Quaternion& rotation, const Vector3& center,
                      const Vector3& scale) {
    return Pose(position + rotation * Vector3::Scale(center, scale), rotation);
}
} // namespace

Vector3 PhysicsWorld::ClosestPoint(const Vector3& point, const Collider& c, const Vector3& position,
                                   const Quaternion& rotation) {
    if (!c.rt.shape)
        return point;
    auto* convex = static_cast<const btConvexShape*>(c.rt.shape);
    btTransform pose = ShapePose(c, position, rotation, c.rt.center, c.rt.scale);
    btGjkEpaSolver2::sResults results;
    btScalar distance = btGjkEpaSolver2::SignedDistance(ToBt(point), 0.0f, convex, pose, results);
    if (distance <= 0.0f)
        return point;
    return FromBt(results.witnesses[0]);
}

bool PhysicsWorld::ComputePenetration(const Collider& a, const Vector3& positionA, const Quaternion& rotationA,
                                      const Collider& b, const Vector3& positionB, const Quaternion& rotationB,
                                      Vector3& direction, float& distance) {
    direction = Vector3::zero();
    distance = 0.0f;
    if (!a.rt.shape || !b.rt.shape)
        return false;
    btTransform poseA = ShapePose(a, positionA, rotationA, a.rt.center, a.rt.scale);
    btTransform poseB = ShapePose(b, positionB, rotationB, b.rt.center, b.rt.scale);
    btGjkEpaSolver2::sResults results;
    btVector3 guess = poseB.getOrigin() - poseA.getOrigin();
    if (guess.length2() < 1e-12f)
        guess = btVector3(0, 1, 0);
    if (!btGjkEpaSolver2::Penetration(static_cast<const btConvexShape*>(a.rt.shape), poseA,
                                      static_cast<const btConvexShape*>(b.rt.shape), poseB, guess, results))
        return false;
    float depth = -results.distance;
    if (depth <= 0.0f)
        return false;
    // The library's normal points from b towards a: the way a leaves.
    direction = FromBt(results.normal).normalized();
    distance = depth;
    return true;
}

bool PhysicsWorld::PickPress(const Ray& ray, float maxDistance, int layerMask, Target& out) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty())
        return false;
    Collider* c = hits.front().collider;
    out.object = c->attachedRigidbody() ? c->attachedRigidbody()->gameObject() : c->gameObject();
    out.distance = hits.front().distance;
    return true;
}

Bounds PhysicsWorld::BoundsOf(const Collider& c) const {
    if (!c.rt.shape)
        return Bounds();
    btTransform pose;
    if (c.rt.object) {
        pose = c.rt.object->getWorldTransform();
    } else if (Rigidbody* rb = c.rt.rigidbody; rb && rb->rt.body) {
        pose = rb->rt.body->getWorldTransform();
        if (rb->rt.compound && c.rt.child >= 0)
            pose = pose * static_cast<btCompoundShape*>(rb->rt.compound)->getChildTransform(c.rt.child);
    } else {
        return Bounds();
    }
    btVector3 lo, hi;
    c.rt.shape->getAabb(pose, lo, hi);
    Bounds result;
    result.SetMinMax(FromBt(lo), FromBt(hi));
    return result;
}

} // namespace engine
