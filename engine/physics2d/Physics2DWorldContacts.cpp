/*
 * Turns Box2D contacts and trigger overlaps into enter, stay and exit events, one set per collider
 * pair however many fixtures are involved. Solid contacts arrive through the begin and end
 * callbacks, which only count touches and queue the pair's key; EvaluatePairs later decides what
 * to report. Triggers are kept out of the contact filter and found by FindTriggerOverlaps with box
 * queries and exact tests. stepIndex ties the passes together, marking when a pair entered and
 * when it was last seen. Step events collect in a pending list until DeliverFixedEvents, while
 * exits caused by removals use a list of their own.
 */
#include "engine/physics2d/Physics2DWorld.h"

#include "engine/physics2d/Box2DConversions.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/FixtureCollector.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {
namespace {

// Kinematic bodies count as moving even while they stand still; colliders with no rigidbody do
// not. Trigger pairs need at least one moving side.
bool Moving(const Collider2D& c) {
    const Rigidbody2D* body = c.attachedRigidbody();
    return body && body->bodyType() != RigidbodyType2D::Static && body->simulated();
}

// A body that Box2D leaves alone this step: static, or asleep.
bool Resting(const b2Body* body) {
    return body->GetType() == b2_staticBody || !body->IsAwake();
}

// The order is a first, then b. FindTriggerOverlaps passes the trigger's body first, and of two
// triggers the one with the lower id, so the same pair yields the same layout each step and can be
// compared.
void PosesOf(const b2Body* a, const b2Body* b, float (&out)[6]) {
    const b2Vec2& pa = a->GetPosition();
    const b2Vec2& pb = b->GetPosition();
    out[0] = pa.x;
    out[1] = pa.y;
    out[2] = a->GetAngle();
    out[3] = pb.x;
    out[4] = pb.y;
    out[5] = b->GetAngle();
}

} // namespace

// ---- filter -------------------------------------------------------------------------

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

// ---- pairs ----------------------------------------------------------------------

void Physics2DWorld::EndPairsOf(Collider2D& c, bool report) {
    bool silent = !report || events.Suppressed();
    // Runs from the end so that erasing the current entry does not disturb those still to visit.
    for (std::size_t i = contacts.size(); i-- > 0;) {
        Pair& p = contacts[i];
        if (p.rawA != &c && p.rawB != &c)
            continue;
        // Emitted before the erase, since p refers to the entry in the table.
        if (p.reported && !silent)
            Emit(events.Removal(), PhysicsEventKind::CollisionExit, p, false);
        contacts.Erase(p.key);
    }
    for (std::size_t i = overlaps.size(); i-- > 0;) {
        Pair& p = overlaps[i];
        if (p.rawA != &c && p.rawB != &c)
            continue;
        if (p.reported && !silent)
            Emit(events.Removal(), PhysicsEventKind::TriggerExit, p, false);
        overlaps.Erase(p.key);
    }
}

namespace {
// Appends the contact's points and stores both velocities as seen from collider a. Callers clear
// the list first when they start a fresh set, so several fixture contacts of one pair can add up.
void GatherContact(b2Contact* contact, Collider2D* a, std::vector<ContactPoint2D>& points, Vector2& velocityA,
                   Vector2& velocityB) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Box2D's normal points from fixture A to fixture B, and the pair may hold the colliders the
    // other way round. A normal of (0, 1) is then turned into (0, -1), and the bodies are swapped
    // below to match.
    bool flip = ColliderOf(contact->GetFixtureA()) != a;
    b2Vec2 normal = flip ? -manifold.normal : manifold.normal;
    // The count comes from the local manifold because the world manifold does not carry one.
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

// The flag keeps a key from being queued twice however often the pair changes before EvaluateDirty
// clears it.
void Physics2DWorld::MarkDirty(Pair& p) {
    if (p.dirty)
        return;
    p.dirty = true;
    dirtyContacts.push_back(p.key);
}

// Counts touching fixture contacts per pair. A collider made of two pieces landing on a floor
// brings touching to 2 but gives one enter. Pairs where neither side has receivers are not tracked
// at all.
void Physics2DWorld::OnBeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || (!a->rt.receivers && !b->rt.receivers))
        return;
    Pair& p = contacts.Make(*a, *b);
    // Only the first touch of an unreported pair is captured. The points and velocities are kept
    // now because the contact may be over before EvaluateDirty reports the enter.
    if (p.touching == 0 && !p.reported) {
        p.points.clear();
        GatherContact(contact, p.rawA, p.points, p.velocityA, p.velocityB);
        p.begun = true;
    }
    ++p.touching;
    MarkDirty(p);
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
        std::uint64_t key = PairTable<Pair>::KeyOf(*a, *b);
        // Tells a pair that was tracked before this call from one adopted in it. The former
        // already has its count and is left alone; further fixture contacts of the latter only
        // raise the count.
        bool again = std::find(adopted.begin(), adopted.end(), key) != adopted.end();
        if (!again && contacts.Find(key))
            continue;
        Pair& p = contacts.Make(*a, *b);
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

// Only lowers the count. Reporting waits for EvaluatePairs, so a pair that parts and touches again
// before then shows no exit.
void Physics2DWorld::OnEndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b)
        return;
    Pair* p = contacts.Find(PairTable<Pair>::KeyOf(*a, *b));
    if (!p)
        return;
    // An end can come for a contact that was not counted, so the count is held at zero.
    p->touching = std::max(0, p->touching - 1);
    MarkDirty(*p);
}

// The list is swapped out first, so keys marked during evaluation land in a fresh list and are
// kept for the next call.
void Physics2DWorld::EvaluatePairs() {
    std::vector<std::uint64_t> keys;
    keys.swap(dirtyContacts);
    EvaluateDirty(keys);
    // The next step's list reuses the room.
    keys.clear();
    if (dirtyContacts.empty())
        dirtyContacts.swap(keys);
}

// A touching pair gets its enter once; a pair with no touches left gets its exit and is erased.
// With touching going from 0 to 2 the result is an enter, from 2 to 1 nothing, and from 1 to 0 an
// exit.
void Physics2DWorld::EvaluateDirty(const std::vector<std::uint64_t>& keys) {
    for (std::uint64_t key : keys) {
        Pair* p = contacts.Find(key);
        // The pair may have been erased by EndPairsOf after its key was queued.
        if (!p)
            continue;
        p->dirty = false;
        if (p->touching > 0) {
            if (!p->reported) {
                p->reported = true;
                p->enteredStep = stepIndex;
                Emit(events.Pending(), PhysicsEventKind::CollisionEnter, *p, true);
            }
            p->begun = false;
            continue;
        }
        if (p->reported) {
            Emit(events.Pending(), PhysicsEventKind::CollisionExit, *p, false);
        } else if (p->begun) {
            // Began and ended within one step: still report the touch.
            Emit(events.Pending(), PhysicsEventKind::CollisionEnter, *p, true);
            Emit(events.Pending(), PhysicsEventKind::CollisionExit, *p, false);
        }
        contacts.Erase(key);
    }
}

// Refreshes the points of reported pairs from Box2D's contact list and then emits their stays. A
// pair that entered in this step is left out, so enter and stay do not fall together.
void Physics2DWorld::CollectStays() {
    if (contacts.empty())
        return;
    for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled())
            continue;
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (!a || !b || (!a->rt.receivers && !b->rt.receivers))
            continue;
        Pair* p = contacts.Find(PairTable<Pair>::KeyOf(*a, *b));
        if (!p || !p->reported || p->enteredStep == stepIndex)
            continue;
        // The first contact of a pair in this step clears the old points and later ones append:
        // two fixture contacts with two points each give four.
        if (p->seenStep != stepIndex) {
            p->seenStep = stepIndex;
            p->points.clear();
        }
        GatherContact(contact, p->rawA, p->points, p->velocityA, p->velocityB);
    }
    // A second loop, because a pair's points are complete only after the whole contact list has
    // been walked.
    for (Pair& p : contacts)
        if (p.seenStep == stepIndex && p.reported && p.enteredStep != stepIndex)
            Emit(events.Pending(), PhysicsEventKind::CollisionStay, p, true);
}

// Tests each trigger fixture against nearby fixtures, marks overlapping pairs with the current
// step, then compares the marks to tell enter, stay and exit apart.
void Physics2DWorld::FindTriggerOverlaps() {
    FixtureCollector query;
    // Borrows the scratch vector's storage to avoid allocating each step; it is handed back,
    // emptied, after the search.
    query.found.swap(foundScratch);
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
                // Colliders on the same rigidbody do not trigger each other.
                if (trigger->rt.rigidbody && trigger->rt.rigidbody == other->rt.rigidbody)
                    continue;
                if (!Moving(*trigger) && !Moving(*other))
                    continue;
                if (!LayersCollide(trigger->rt.layer, other->rt.layer))
                    continue;
                // Two resting bodies that have not moved and whose shapes
                // are the same overlap as they did last step: no test.
                b2Body* otherBody = g->GetBody();
                float poses[6];
                bool resting = Resting(body) && Resting(otherBody);
                if (resting) {
                    PosesOf(body, otherBody, poses);
                    Pair* known = overlaps.Find(PairTable<Pair>::KeyOf(*trigger, *other));
                    // Only overlaps are remembered. Two resting bodies whose boxes meet but whose
                    // shapes do not are tested again each step.
                    if (known && known->tested.Holds(poses, shapeGeneration, stepIndex)) {
                        known->seenStep = stepIndex;
                        continue;
                    }
                }
                if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body->GetTransform(), otherBody->GetTransform()))
                    continue;
                Pair& found = overlaps.Make(*trigger, *other);
                found.seenStep = stepIndex;
                if (resting)
                    found.tested.Keep(poses, shapeGeneration, stepIndex);
                else
                    found.tested.Forget();
            }
        }
    }
    query.found.clear();
    foundScratch.swap(query.found);
    // Erasing waits until the loop over the table is done.
    std::vector<std::uint64_t> gone;
    for (Pair& p : overlaps) {
        // Not seen in this step means the shapes parted, or that a filter such as the layers or a
        // disabled body now excludes the pair.
        if (p.seenStep == stepIndex) {
            if (!p.reported) {
                p.reported = true;
                p.enteredStep = stepIndex;
                Emit(events.Pending(), PhysicsEventKind::TriggerEnter, p, false);
            } else {
                Emit(events.Pending(), PhysicsEventKind::TriggerStay, p, false);
            }
        } else {
            if (p.reported)
                Emit(events.Pending(), PhysicsEventKind::TriggerExit, p, false);
            gone.push_back(p.key);
        }
    }
    for (std::uint64_t key : gone)
        overlaps.Erase(key);
}

// ---- events -----------------------------------------------------------------------

void Physics2DWorld::Emit(std::vector<Events::Event>& out, PhysicsEventKind kind, Pair& pair, bool withContacts) {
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
    events.Emit(out, kind, pair, withContacts, a->rt.receivers, b->rt.receivers);
}

// Belongs after EvaluatePairs, CollectStays and FindTriggerOverlaps, which fill the pending list.
void Physics2DWorld::DeliverFixedEvents() {
    events.DeliverPending();
}

void Physics2DWorld::FlushRemovalEvents() {
    events.FlushRemoval(world->IsLocked());
}

} // namespace engine
