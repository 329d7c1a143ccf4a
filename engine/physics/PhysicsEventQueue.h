#pragma once
// The contact and trigger changes of one physics world, buffered and then
// delivered to every live Behaviour on the objects involved (the collider's
// and its body's). The step fills `pending`, delivered after the step.
// Exits caused by disabling or destroying a collider go to `removal` and are
// delivered at once, or, inside a delivery or while the library is locked,
// later in the same batch. Scene unloads and the engine's teardown end
// contacts silently. The contact points of a batch are kept in one buffer
// that keeps its room between steps; each collision borrows its own for the
// call (see ContactList).
#include "engine/core/Dispatch.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsEventKind.h"
#include "engine/physics/PhysicsMessages.h"

#include <cstdint>
#include <vector>

namespace engine {

template <class Collider, class Collision> class PhysicsEventQueue {
public:
    using Point = typename decltype(Collision::contacts)::value_type;
    struct Event {
        PhysicsEventKind kind;
        Collision collision;
        // Its points in `points`.
        std::uint32_t firstPoint = 0;
        std::uint32_t pointCount = 0;
    };
    using Messages = PhysicsMessages<Collider, Collision>;

    explicit PhysicsEventQueue(const Messages& messages) : messages(messages) {}

    std::vector<Event>& Pending() { return pending; }
    std::vector<Event>& Removal() { return removal; }

    // One event for each side of the pair; with contacts, the pair's points
    // with their normals turned towards the receiver. `listensA`/`listensB`:
    // whether the side had receivers when the step began. Stays, the bulk,
    // skip a side without; enters and exits go to both, so a script added
    // since still hears them.
    template <class Pair>
    void Emit(std::vector<Event>& out, PhysicsEventKind kind, const Pair& pair, bool withContacts, bool listensA,
              bool listensB) {
        if (!pair.a || !pair.b)
            return;
        const bool stay = kind == PhysicsEventKind::CollisionStay || kind == PhysicsEventKind::TriggerStay;
        for (int side = 0; side < 2; ++side) {
            if (stay && !(side == 0 ? listensA : listensB))
                continue;
            Event& event = out.emplace_back();
            event.kind = kind;
            Collision& col = event.collision;
            col.ownSide = side == 0 ? pair.a : pair.b;
            col.otherSide = side == 0 ? pair.b : pair.a;
            col.relativeVelocity = side == 0 ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
            if (!withContacts)
                continue;
            event.firstPoint = static_cast<std::uint32_t>(points.size());
            event.pointCount = static_cast<std::uint32_t>(pair.points.size());
            for (const auto& stored : pair.points) {
                Point& point = points.emplace_back(stored);
                // Stored from a to b; each receiver sees it pointing at itself.
                if (side == 0)
                    point.normal = -point.normal;
                if constexpr (requires { point.relativeVelocity; })
                    point.relativeVelocity = col.relativeVelocity;
            }
        }
    }

    void DeliverPending() { Drain(pending); }

    // `locked`: the library is inside its step, whose delivery picks them up.
    void FlushRemoval(bool locked) {
        if (removal.empty())
            return;
        if (Suppressed()) {
            removal.clear();
            return;
        }
        if (delivering > 0 || locked)
            return;
        Drain(removal);
    }

    void SetInFrame(bool value) { inFrame = value; }
    void SetUnloading(bool value) { unloading = value; }
    bool Suppressed() const {
        return unloading || (!inFrame && Engine::Exists() && Engine::Current().Phase() == FramePhase::FinalDestroy);
    }

private:
    void Drain(std::vector<Event>& queue) {
        DrainEvents(queue, removal, delivering, [this](Event& event) { Deliver(event); });
        found = {};
        // Nothing left that points into the buffer: it starts again, keeping its room.
        if (delivering == 0 && pending.empty() && removal.empty())
            points.clear();
    }

    void Deliver(Event& event) {
        Collider* own = event.collision.ownSide.get();
        if (!own || !event.collision.otherSide)
            return;
        GameObject* object = own->gameObject();
        GameObject* body = own->attachedRigidbody() ? own->attachedRigidbody()->gameObject() : nullptr;
        // The receivers of a run of events to the same objects (the bulk: one
        // trigger's stays) are found once per batch; a component added or
        // removed on the way finds them again, and those disabled or destroyed
        // on the way are skipped when called. One buffer serves every event; a
        // nested delivery finds its own.
        const std::uint64_t stamp = object->ComponentsStamp();
        const std::uint64_t bodyStamp = body ? body->ComponentsStamp() : 0;
        const bool outer = !busy;
        const bool again = outer && found.valid && found.object.get() == object && found.body.get() == body &&
                           found.stamp == stamp && found.bodyStamp == bodyStamp;
        std::vector<Ref<Behaviour>> receivers;
        receivers.swap(scratch);
        if (!again) {
            LiveBehaviours({object, body}, receivers);
            if (outer)
                found = {object, body, stamp, bodyStamp, true};
        }
        busy = true;
        // Read for this event only; no receiver appends to the buffer.
        event.collision.contacts.Lend(points.data() + event.firstPoint, event.pointCount);
        DeliverTo(event, receivers);
        event.collision.contacts.Lend(nullptr, 0);
        if (outer) {
            busy = false;
            scratch.swap(receivers);
        }
    }

    void DeliverTo(const Event& event, const std::vector<Ref<Behaviour>>& receivers) {
        const auto kind = static_cast<int>(event.kind);
        const bool trigger = kind >= static_cast<int>(PhysicsEventKind::TriggerEnter);
        const int phase = trigger ? kind - static_cast<int>(PhysicsEventKind::TriggerEnter) : kind;
        for (const Ref<Behaviour>& ref : receivers) {
            Behaviour* b = ref.get();
            Collider* other = event.collision.otherSide.get();
            if (!other)
                return;
            if (!StillReceives(b))
                continue;
            if (trigger) {
                auto message = messages.trigger[phase];
                CallGuarded(b, messages.triggerNames[phase], [&] { (b->*message)(*other); });
            } else {
                auto message = messages.collision[phase];
                CallGuarded(b, messages.collisionNames[phase], [&] { (b->*message)(event.collision); });
            }
        }
    }

    // Whose receivers `scratch` holds.
    struct Found {
        Ref<GameObject> object;
        Ref<GameObject> body;
        std::uint64_t stamp = 0;
        std::uint64_t bodyStamp = 0;
        bool valid = false;
    };

    const Messages& messages;
    Found found;
    bool busy = false;
    std::vector<Ref<Behaviour>> scratch;
    std::vector<Event> pending;
    std::vector<Event> removal;
    std::vector<Point> points;
    int delivering = 0;
    bool inFrame = false;
    bool unloading = false;
};

} // namespace engine
