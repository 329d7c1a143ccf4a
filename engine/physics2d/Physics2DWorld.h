#pragma once
// The 2D simulation module (Box2D underneath, 1 unit = 1 metre). Made on
// first use and kept for the engine's life, so its settings (gravity, the
// layer matrix, query switches) survive scene loads.
//
// Each fixed step: transforms edited since the last step are pushed into
// their bodies and static colliders, pending MovePosition/MoveRotation
// requests become velocities, the world steps, trigger overlaps are found by
// our own pass (so kinematic, static-versus-body and trigger-versus-trigger
// pairs report as the games expect), contact and trigger changes are buffered,
// and moved bodies write their poses back to their transforms. The buffer is
// delivered after the step (see PhysicsEventQueue). The world also answers
// collider presses (ColliderPresses) for its colliders.
//
// The code is split by concern: Physics2DWorld.cpp (life, settings, the
// step), Physics2DWorldBodies.cpp (bodies, colliders, fixtures, transform
// sync), Physics2DWorldContacts.cpp (contact and trigger pairs, events) and
// Physics2DWorldQueries.cpp (ray, overlap and press queries).
#include "engine/core/EngineSystem.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/ColliderPair.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PairTable.h"
#include "engine/physics/PhysicsEventQueue.h"
#include "engine/physics/RestingOverlap.h"
#include "engine/physics/SlotList.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/pointer/PressPicker.h"

#include <cstdint>
#include <memory>
#include <vector>

class b2World;
class b2Body;
class b2Fixture;
class b2Shape;
class b2Contact;
struct b2Transform;

namespace engine {

class ColliderPresses;
class Collider2D;
class Rigidbody2D;
class Transform;

class Physics2DWorld final : public EngineSystem, public PressPicker {
public:
    Physics2DWorld();
    ~Physics2DWorld() override;
    Physics2DWorld(const Physics2DWorld&) = delete;
    Physics2DWorld& operator=(const Physics2DWorld&) = delete;

    // Made on first use.
    static Physics2DWorld& Get();
    // Null when there is none yet (or no engine).
    static Physics2DWorld* Find();

    int Order() const override { return -100; }
    void BeginFrame() override { events.SetInFrame(true); }
    void FixedStep(float dt) override;
    void DeliverFixedEvents() override;
    // Interpolated bodies get their in-between pose here, before Update.
    void PointerEvents() override;
    void EndFrame() override { events.SetInFrame(false); }
    void BeforeSceneUnload() override { events.SetUnloading(true); }
    void AfterSceneLoad() override { events.SetUnloading(false); }

    Vector2 gravity() const { return gravityValue; }
    void SetGravity(const Vector2& value);
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    bool LayersCollide(int layer1, int layer2) const;
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    int velocityIterations = 8;
    int positionIterations = 3;

    // Pushes transform edits into the library (every query does this first).
    void SyncTransforms();

    RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask);
    std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                         int layerMask);
    std::vector<Collider2D*> OverlapCircleAll(const Vector2& point, float radius, int layerMask);
    std::vector<Collider2D*> OverlapBoxAll(const Vector2& point, const Vector2& size, float angle, int layerMask);
    std::vector<Collider2D*> OverlapPointAll(const Vector2& point, int layerMask);
    // Colliders met by a 3D ray, each on the plane z = its transform's z, nearest first.
    std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance, int layerMask);

    bool PickPress(const Ray& ray, float maxDistance, int layerMask, Target& out) override;

    std::size_t BodyCount() const { return bodies.size(); }
    std::size_t ColliderCount() const { return colliders.size(); }

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    struct Callbacks;
    // A contact (counted per fixture pair) or a trigger overlap.
    struct Pair : ColliderPair<Collider2D, ContactPoint2D, Vector2> {
        int touching = 0;
        // Touched during this step, perhaps already apart again.
        bool begun = false;
        // Waiting in dirtyContacts.
        bool dirty = false;
        // A trigger overlap of two resting bodies, as last found (poses: x,
        // y, angle of the trigger's body, then the other's).
        RestingOverlap<6> tested;
    };
    using Events = PhysicsEventQueue<Collider2D, Collision2D>;

    // Components.
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    // Rebuilds the shapes after an edit; keepPairs carries running contacts over.
    void RebuildCollider(Collider2D& collider, bool keepPairs);
    void TeleportBody(Rigidbody2D& body, const Vector2& position, float degrees);
    void BodySimulationChanged(Rigidbody2D& body);

    // Attachment.
    Rigidbody2D* FindBodyFor(const Collider2D& collider) const;
    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    void BuildFixtures(Collider2D& collider);
    void DestroyFixtures(Collider2D& collider);
    void ReattachChildren(Rigidbody2D& body);

    // Transform sync.
    void SyncBody(Rigidbody2D& body);
    void SyncCollider(Collider2D& collider);
    // The body's transform now shows its pose: colliders follow, no edit to push.
    void Restamp(Rigidbody2D& body);

    // Step parts.
    void ApplyMoves(float dt);
    void FinishMoves();
    void FreeLockedParts();
    void RefreshReceivers(Collider2D& collider);
    void FindTriggerOverlaps();
    void EvaluatePairs();
    void EvaluateDirty(const std::vector<std::uint64_t>& keys);
    void CollectStays();
    void WriteBack();

    // Pairs and events.
    void EndPairsOf(Collider2D& collider, bool report);
    void OnBeginContact(b2Contact* contact);
    void OnEndContact(b2Contact* contact);
    void AdoptContacts(Collider2D& collider);
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) const;
    void MarkDirty(Pair& pair);
    // Exits and trigger events carry the bodies' velocities now.
    void Emit(std::vector<Events::Event>& out, PhysicsEventKind kind, Pair& pair, bool withContacts);
    void FlushRemovalEvents();

    // Queries.
    void QueryShape(const b2Shape& shape, const b2Transform& xf, int layerMask, std::vector<Collider2D*>& out);
    bool QueryAccepts(const Collider2D* collider, int layerMask) const;
    float ReachFrom(const Vector2& origin);

    ColliderPresses* presses = nullptr;
    std::unique_ptr<Callbacks> callbacks;
    std::unique_ptr<b2World> world;
    Vector2 gravityValue{0.0f, -9.81f};
    LayerCollisionMatrix layers;

    SlotList<Rigidbody2D> bodies;
    SlotList<Collider2D> colliders;
    SlotList<Collider2D> triggers;

    PairTable<Pair> contacts;
    std::vector<std::uint64_t> dirtyContacts;
    PairTable<Pair> overlaps;
    Events events;

    // Room kept between steps.
    std::vector<b2Fixture*> foundScratch;
    std::vector<Rigidbody2D*> movedScratch;

    std::vector<b2Fixture*> lockedFixtures;
    std::vector<b2Body*> lockedBodies;

    std::uint64_t stepIndex = 0;
    // Grows whenever a collider's fixtures are made: overlaps found before
    // must be tested again.
    std::uint64_t shapeGeneration = 1;
    bool reachDirty = true;
    float reachMin[2] = {0, 0};
    float reachMax[2] = {0, 0};
};

} // namespace engine
