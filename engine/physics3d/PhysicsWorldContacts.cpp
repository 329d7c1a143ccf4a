/*
 * Turns Bullet's contact manifolds into enter, stay and exit events between colliders.
 * ReadContacts first marks the pairs touching in this step and gathers their points, then compares
 * each pair with what was reported before to choose its event. The two halves meet in the pair
 * list, through seenStep and reported. EndPairsOf closes pairs early when a collider leaves, using
 * a separate removal queue.
 */
#include "engine/physics3d/PhysicsWorld.h"

#include "engine/physics3d/BulletConversions.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsWorldLibrary.h"
#include "engine/physics3d/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

// ---- contacts -----------------------------------------------------------------

Collider* PhysicsWorld::ColliderAt(const btCollisionObject* object, int child) const {
    // An object owned by one collider answers directly. For a compound, child indexes the solids
    // list, which works because RebuildBodyShape adds the children in that order. A body without a
    // compound ignores child; an index out of range gives null.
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
        // No points means the bounding boxes overlap but nothing touches. A resting trigger pair
        // that was not tested again keeps its old points, so it still counts as touching.
        int n = m->getNumContacts();
        if (n == 0)
            continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        Rigidbody* b0 = BodyOf(o0);
        Rigidbody* b1 = BodyOf(o1);
        // A compound body can touch through several colliders in one manifold, so the colliders
        // are looked up for each point. Otherwise one lookup serves them all, and pairs without a
        // receiver or trigger are skipped early.
        bool perPoint = (b0 && b0->rt.compound) || (b1 && b1->rt.compound);
        Collider* c0 = perPoint ? nullptr : ColliderAt(o0, -1);
        Collider* c1 = perPoint ? nullptr : ColliderAt(o1, -1);
        if (!perPoint && (!c0 || !c1 || (!c0->rt.receivers && !c1->rt.receivers && !c0->trigger && !c1->trigger)))
            continue;
        // The pair of the last point: the same for every point of a plain manifold.
        Pair* last = nullptr;
        for (int j = 0; j < n; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (perPoint) {
                c0 = ColliderAt(o0, b0 && b0->rt.compound ? pt.m_index0 : -1);
                c1 = ColliderAt(o1, b1 && b1->rt.compound ? pt.m_index1 : -1);
                if (!c0 || !c1 || c0 == c1)
                    continue;
                // Tested again per point, because the solids of one body may lie on different
                // layers.
                if (!LayersCollide(c0->rt.layer, c1->rt.layer))
                    continue;
                if (!c0->rt.receivers && !c1->rt.receivers && !c0->trigger && !c1->trigger)
                    continue;
            }
            bool trigger = c0->trigger || c1->trigger;
            // Triggers need real contact, solids count from contactOffset on. With an offset of
            // 0.01, a gap of 0.005 is a collision but not a trigger overlap.
            if (pt.getDistance() > (trigger ? 0.0f : contactOffset))
                continue;
            if (!last || !last->Involves(*c0) || !last->Involves(*c1))
                last = &pairs.Make(*c0, *c1);
            Pair& p = *last;
            // The first point of the step clears the old ones; later points, even from another
            // manifold, add to the same list.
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
            // Stored pointing from the pair's A to its B, whichever of them Bullet took as body 0.
            point.normal = p.rawA == c0 ? -toZero : toZero;
            point.separation = pt.getDistance();
            p.points.push_back(point);
        }
    }
    auto velocityOf = [](Collider* c, bool before) {
        Rigidbody* rb = c->attachedRigidbody();
        if (!rb || !rb->rt.body)
            return Vector3::zero();
        // An enter event carries preVelocity, later ones the current velocity. A collider without
        // a body counts as at rest.
        return before ? rb->rt.preVelocity : FromBt(rb->rt.body->getLinearVelocity());
    };
    std::vector<std::uint64_t> gone;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        Pair& p = pairs[i];
        Collider* a = p.a.get();
        Collider* b = p.b.get();
        // A collider that no longer exists can't be reported, so its pair goes without an event.
        if (!a || !b) {
            gone.push_back(p.key);
            continue;
        }
        if (p.seenStep == stepIndex) {
            p.velocityA = velocityOf(a, !p.reported);
            p.velocityB = velocityOf(b, !p.reported);
            PhysicsEventKind kind =
                p.trigger ? (p.reported ? PhysicsEventKind::TriggerStay : PhysicsEventKind::TriggerEnter)
                          : (p.reported ? PhysicsEventKind::CollisionStay : PhysicsEventKind::CollisionEnter);
            p.reported = true;
            events.Emit(events.Pending(), kind, p, !p.trigger, a->rt.receivers, b->rt.receivers);
        } else {
            // Not seen in this step, so the contact is over; an exit follows if an enter was
            // reported.
            if (p.reported) {
                p.velocityA = velocityOf(a, false);
                p.velocityB = velocityOf(b, false);
                events.Emit(events.Pending(),
                            p.trigger ? PhysicsEventKind::TriggerExit : PhysicsEventKind::CollisionExit, p, false,
                            true, true);
            }
            gone.push_back(p.key);
        }
    }
    // Erased after the loop, which would otherwise skip pairs as the list shifts.
    for (std::uint64_t key : gone)
        pairs.Erase(key);
}

// ---- pairs and events ---------------------------------------------------------------

void PhysicsWorld::EndPairsOf(Collider& c, bool report) {
    bool silent = !report || events.Suppressed();
    // Running from the back, an erase can't move an unvisited pair out of the loop's way.
    for (std::size_t i = pairs.size(); i-- > 0;) {
        Pair& p = pairs[i];
        // Compares the raw pointers, which still identify the collider when the pair's own
        // references have become null.
        if (p.rawA != &c && p.rawB != &c)
            continue;
        if (p.reported && !silent) {
            auto velocityOf = [](Collider* other) {
                Rigidbody* rb = other ? other->attachedRigidbody() : nullptr;
                return rb && rb->rt.body ? FromBt(rb->rt.body->getLinearVelocity()) : Vector3::zero();
            };
            p.velocityA = velocityOf(p.a.get());
            p.velocityB = velocityOf(p.b.get());
            events.Emit(events.Removal(), p.trigger ? PhysicsEventKind::TriggerExit : PhysicsEventKind::CollisionExit,
                        p, false, true, true);
        }
        pairs.Erase(p.key);
    }
}

void PhysicsWorld::DeliverFixedEvents() {
    events.DeliverPending();
}

void PhysicsWorld::FlushRemovalEvents() {
    events.FlushRemoval(false);
}

} // namespace engine
