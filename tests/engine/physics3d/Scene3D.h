/*
 * Builds physics scenes in code and logs the collision and trigger messages their objects get. A
 * test makes objects with Box or Ball, hangs a recorder on one with Listen, moves time on with
 * Step and then reads what was recorded. Both builders place the object through Object and add its
 * collider before any Rigidbody. All messages end in one function that writes them as kind:name,
 * so collisions and triggers can be compared in a single ordered list.
 */
#pragma once
// Small 3D scenes for the physics tests: one engine, one empty scene, one
// fixed step per frame, and a Behaviour that records what it receives.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"

#include <functional>
#include <string>
#include <vector>

namespace physics3d_test {

using namespace engine;

class Recorder : public Behaviour {
public:
    std::vector<std::string> lines;
    // Filled by the collision messages alone, so once a trigger message has come its indices no
    // longer match those of the lines.
    std::vector<Collision> collisions;
    // Runs after the event is stored, so a callback can already find it through Last() or Count().
    std::function<void(Recorder&, const std::string& kind, Collider& other)> onEvent;

    void OnCollisionEnter(const Collision& c) override { Note("enter", c); }
    void OnCollisionStay(const Collision& c) override { Note("stay", c); }
    void OnCollisionExit(const Collision& c) override { Note("exit", c); }
    void OnTriggerEnter(Collider& other) override { Note("tenter", other); }
    void OnTriggerStay(Collider& other) override { Note("tstay", other); }
    void OnTriggerExit(Collider& other) override { Note("texit", other); }

    // Compares whole lines, so "enter:crate" does not count a "tenter:crate". Each match adds 1.
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines)
            n += l == line;
        return n;
    }
    std::string Last() const { return lines.empty() ? "" : lines.back(); }

private:
    void Note(const std::string& kind, const Collision& c) {
        // Stored before the call below, because that call may run onEvent, which can then read
        // this collision as the last entry.
        collisions.push_back(c);
        Note(kind, *c.collider());
    }
    void Note(const std::string& kind, Collider& other) {
        lines.push_back(kind + ":" + other.gameObject()->name);
        // Calling an empty std::function throws, and tests may leave it unset.
        if (onEvent)
            onEvent(*this, kind, other);
    }
};

struct Scene3D {
    Engine engine;

    Scene3D() {
        engine.RegisterScene("s", [] {});
        engine.LoadSceneNow("s");
    }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i)
            engine.Step(Time::fixedDeltaTime());
    }

    GameObject* Object(const std::string& name, const Vector3& position, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(position);
        return go;
    }

    enum class Body { None, Dynamic, Kinematic };

    // Body::None leaves a bare collider without a Rigidbody; the other two values both add one and
    // differ in the kinematic flag. The default here is None, while Ball defaults to Dynamic.
    GameObject* Box(const std::string& name, const Vector3& position, const Vector3& size, Body body = Body::None,
                    bool trigger = false) {
        // Lives until the return, so the whole set-up, from creating the object to the kinematic
        // flag, happens inside one scope.
        BuildScope scope;
        GameObject* go = Object(name, position);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        if (body != Body::None)
            go->AddComponent<Rigidbody>()->SetIsKinematic(body == Body::Kinematic);
        return go;
    }

    GameObject* Ball(const std::string& name, const Vector3& position, float radius, Body body = Body::Dynamic,
                     bool trigger = false) {
        BuildScope scope;
        GameObject* go = Object(name, position);
        auto* sphere = go->AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetIsTrigger(trigger);
        if (body != Body::None)
            go->AddComponent<Rigidbody>()->SetIsKinematic(body == Body::Kinematic);
        return go;
    }

    static Recorder* Listen(GameObject* go) { return go->AddComponent<Recorder>(); }
};

} // namespace physics3d_test
