#pragma once
// The 3D simulation module (Bullet underneath). Made on first use and kept for
// the engine's life, so its settings (gravity, the layer matrix, the trigger
// switch for queries) survive scene loads.
//
// Each fixed step: transforms edited since the last step are pushed into
// their bodies and static colliders, pending moves are applied (a kinematic
// target becomes the body's velocity for the step), the world steps, the
// contact manifolds are read into enter/stay/exit changes per collider pair,
// and moved bodies write their poses back to their transforms. Triggers are
// own objects without contact response, paired with anything that has a body
// (kinematic included). The changes are delivered after the step to every
// live Behaviour on the objects involved. Exits caused by disabling or
// destroying a collider are delivered at once (inside a delivery, later in
// the same batch; see PhysicsEventQueue). The world also answers collider
// presses (ColliderPresses) for its colliders.
//
// The code is split by concern: PhysicsWorld.cpp (life, settings, the step),
// PhysicsWorldBodies.cpp (bodies, colliders, shapes, transform sync),
// PhysicsWorldContacts.cpp (contact and trigger pairs, events) and
// PhysicsWorldQueries.cpp (ray, sweep, overlap and press queries).
#include "engine/core/Bounds.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ColliderPair.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PairTable.h"
#include "engine/physics/PhysicsEventQueue.h"
#include "engine/physics/SlotList.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/RaycastHit.h"
#include "engine/pointer/PressPicker.h"

#include <cstdint>
#include <memory>
#include <vector>

class btCollisionObject;
class btCollisionShape;
class btConvexShape;
class btDiscreteDynamicsWorld;
class btTransform;

namespace engine {

class ColliderPresses;
class Collider;
class Rigidbody;
class Transform;

class PhysicsWorld final : public EngineSystem, public PressPicker {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Get();
    static PhysicsWorld* Find();

    int Order() const override { return -100; }
    void BeginFrame() override { events.SetInFrame(true); }
    void FixedStep(float dt) override;
    void DeliverFixedEvents() override;
    // Interpolated bodies get their in-between pose here, before Update.
    void PointerEvents() override;
    void EndFrame() override { events.SetInFrame(false); }
    void BeforeSceneUnload() override { events.SetUnloading(true); }
    void AfterSceneLoad() override { events.SetUnloading(false); }

    Vector3 gravity() const { return gravityValue; }
    void SetGravity(const Vector3& value);
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    bool LayersCollide(int layer1, int layer2) const;
    bool queriesHitTriggers = true;
    // Contact points closer than this count as touching.
    float contactOffset = 0.01f;

    void SyncTransforms();

    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask);
    bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask);
    std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask);
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                      int layerMask);
    // The collider's shape placed with its transform at (position, rotation).
    Vector3 ClosestPoint(const Vector3& point, const Collider& collider, const Vector3& position,
                         const Quaternion& rotation);
    bool ComputePenetration(const Collider& a, const Vector3& positionA, const Quaternion& rotationA, const Collider& b,
                            const Vector3& positionB, const Quaternion& rotationB, Vector3& direction, float& distance);
    Bounds BoundsOf(const Collider& collider) const;
    bool PickPress(const Ray& ray, float maxDistance, int layerMask, Target& out) override;

    std::size_t BodyCount() const { return bodies.size(); }
    std::size_t ColliderCount() const { return colliders.size(); }

private:
    friend class Collider;
    friend class Rigidbody;
    struct Library;
    // A contact or a trigger overlap, found again in every step it lasts.
    struct Pair : ColliderPair<Collider, ContactPoint, Vector3> {
        bool trigger = false;
    };
    using Events = PhysicsEventQueue<Collider, Collision>;

    // Components.
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void RebuildCollider(Collider& collider, bool keepPairs);
    void TeleportBody(Rigidbody& body, const Vector3& position, const Quaternion& rotation);
    void KinematicChanged(Rigidbody& body);
    void MassChanged(Rigidbody& body);
    void GravityChanged(Rigidbody& body);

    // Attachment and shapes.
    Rigidbody* FindBodyFor(const Collider& collider) const;
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void BuildShape(Collider& collider);
    void RebuildBodyShape(Rigidbody& body);
    void ReattachChildren(Rigidbody& body);
    void PlaceOwnObject(Collider& collider);
    void AddObject(btCollisionObject* object);
    void ReaddBody(Rigidbody& body);
    static void RelativePose(const Collider& collider, const Rigidbody& body, Vector3& position, Quaternion& rotation);

    // Transform sync.
    void SyncBody(Rigidbody& body);
    void SyncCollider(Collider& collider);
    // The body's transform now shows its pose: colliders follow, no edit to push.
    void Restamp(Rigidbody& body);

    // Step parts.
    void ApplyMoves();
    void FollowBodies();
    void ReadContacts();
    void WriteBack();
    void RefreshReceivers(Collider& collider);

    // Pairs and events.
    Collider* ColliderAt(const btCollisionObject* object, int child) const;
    void EndPairsOf(Collider& collider, bool report);
    void FlushRemovalEvents();

    // Queries.
    bool QueryAccepts(const Collider* collider, int layerMask) const;
    std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, int layerMask);
    float ReachFrom(const Vector3& origin);

    ColliderPresses* presses = nullptr;
    std::unique_ptr<Library> lib;
    Vector3 gravityValue{0.0f, -9.81f, 0.0f};
    LayerCollisionMatrix layers;

    SlotList<Rigidbody> bodies;
    SlotList<Collider> colliders;

    PairTable<Pair> pairs;
    Events events;
    // Room kept between steps.
    std::vector<Rigidbody*> movedScratch;

    std::uint64_t stepIndex = 0;
    float lastDt = 0.02f;
};

} // namespace engine
