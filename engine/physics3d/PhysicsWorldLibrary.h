#pragma once
// The Bullet objects behind one PhysicsWorld, for the 3D world's files. The
// world's own overlap filter lives here: pairs form only between colliders of
// colliding layers, never within one body; triggers meet anything that has a
// body, solids need a dynamic side.
//
// Trigger pairs are tested as the 2D world's trigger pass does: a pair of
// resting objects (static, kinematic or asleep) whose poses are as when last
// tested, with nothing taken out of the world since, is not tested again (its
// manifold stays as it was); one that changed is tested even when both sides
// sleep, so a trigger made, grown or moved around a sleeping body finds it.
#include "engine/physics/RestingOverlap.h"
#include "engine/physics3d/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <unordered_map>

namespace engine {

struct PhysicsWorld::Library : public btOverlapFilterCallback {
    explicit Library(PhysicsWorld& owner);

    struct Dispatcher : public btCollisionDispatcher {
        Dispatcher(Library& lib, btCollisionConfiguration* config) : btCollisionDispatcher(config), lib(lib) {}
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
        Library& lib;
    };
    // Taking an object out ends its pairs and manifolds: what was kept of
    // resting pairs no longer holds.
    void RemoveObject(btCollisionObject* object);
    void RemoveBody(btRigidBody* body);
    // Drops what no pair looked at in this step.
    void ForgetUnseen(std::uint64_t step);

    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

    // What the filter needs to know of one side of a pair.
    struct Side {
        bool valid = false;
        const Rigidbody* body = nullptr;
        bool trigger = false;
        bool dynamic = false;
        int layer = 0;
        bool checkLayer = true;
    };
    static Side Describe(const btCollisionObject* o);

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher{*this, &config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btEmptyShape empty;

    // Resting trigger pairs by their two objects (the lower address first);
    // poses: both world transforms, basis rows then origin.
    struct PairHash {
        std::size_t operator()(const std::pair<const void*, const void*>& key) const {
            auto a = reinterpret_cast<std::uintptr_t>(key.first);
            auto b = reinterpret_cast<std::uintptr_t>(key.second);
            return static_cast<std::size_t>((a * 0x9E3779B97F4A7C15ull) ^ (b + (a << 6) + (a >> 2)));
        }
    };
    struct Kept {
        RestingOverlap<24> overlap;
        std::uint64_t testedStep = 0;
    };
    std::unordered_map<std::pair<const void*, const void*>, Kept, PairHash> resting;
    std::uint64_t generation = 1;
    bool stepping = false;
};

} // namespace engine
