#pragma once
// The Bullet objects behind one PhysicsWorld, for the 3D world's files. The
// world's own overlap filter lives here: pairs form only between colliders of
// colliding layers, never within one body; triggers meet anything that has a
// body, solids need a dynamic side.
#include "engine/physics3d/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

struct PhysicsWorld::Library : public btOverlapFilterCallback {
    explicit Library(PhysicsWorld& owner);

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
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btEmptyShape empty;
};

} // namespace engine
