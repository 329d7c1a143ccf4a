/*
 * Sets up a running engine for a test and lets it build objects, advance time and read back what
 * the physics reported. The Scene2D constructor registers and loads the scene, so the helpers can
 * create objects right after it. Box and Ball go through Object for placement and then add the
 * collider and body. A Recorder attached with Listen before stepping turns each callback into a
 * text line, which a test compares once Step returns.
 */
#pragma once
// Small 2D scenes for the physics tests: one engine, one empty scene, one
// fixed step per frame, and a Behaviour that records what it receives.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <functional>
#include <string>
#include <vector>

namespace physics2d_test {

using namespace engine;

// All six callbacks end in the Collider2D overload of Note, so lines keeps collisions and triggers
// together in order of arrival, for example "enter:box". Only the collision callbacks also fill
// collisions.
class Recorder : public Behaviour {
public:
    std::vector<std::string> lines;
    std::vector<Collision2D> collisions;
    // Optional hook that lets a test act from inside a callback; left empty, it is skipped.
    std::function<void(Recorder&, const std::string& kind, Collider2D& other)> onEvent;

    void OnCollisionEnter2D(const Collision2D& c) override { Note("enter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { Note("stay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("exit", c); }
    void OnTriggerEnter2D(Collider2D& other) override { Note("tenter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("tstay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("texit", other); }

    // Matches the whole line, kind and name, so "enter:box" does not count "tenter:box".
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines)
            n += l == line;
        return n;
    }
    // Calling back() on an empty vector is undefined, hence the check.
    std::string Last() const { return lines.empty() ? "" : lines.back(); }

private:
    void Note(const std::string& kind, const Collision2D& c) {
        // Stores a copy before the hook runs, so whatever the hook does, the record is already
        // made.
        collisions.push_back(c);
        Note(kind, *c.collider());
    }
    void Note(const std::string& kind, Collider2D& other) {
        lines.push_back(kind + ":" + other.gameObject()->name);
        // Runs after the line is added, so the hook finds its own event in lines.
        if (onEvent)
            onEvent(*this, kind, other);
    }
};

struct Scene2D {
    Engine engine;

    Scene2D() {
        engine.RegisterScene("s", [] {});
        engine.LoadSceneNow("s");
    }

    // One frame holding exactly one fixed step.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i)
            engine.Step(Time::fixedDeltaTime());
    }

    GameObject* Object(const std::string& name, const Vector2& position, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(Vector3(position.x, position.y, 0.0f));
        return go;
    }

    // A box collider, with a body of the given type unless `bodyless`.
    GameObject* Box(const std::string& name, const Vector2& position, const Vector2& size,
                    RigidbodyType2D type = RigidbodyType2D::Static, bool withBody = false, bool trigger = false) {
        // The scope lasts until the return, so the collider's settings and the body are all
        // applied within it.
        BuildScope scope;
        GameObject* go = Object(name, position);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        // The type matters only when withBody is true; by default the box is a collider without a
        // Rigidbody2D.
        if (withBody)
            go->AddComponent<Rigidbody2D>()->SetBodyType(type);
        return go;
    }

    // Unlike Box, a ball gets a body in every case, dynamic unless told otherwise.
    GameObject* Ball(const std::string& name, const Vector2& position, float radius,
                     RigidbodyType2D type = RigidbodyType2D::Dynamic, bool trigger = false) {
        BuildScope scope;
        GameObject* go = Object(name, position);
        auto* circle = go->AddComponent<CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetIsTrigger(trigger);
        go->AddComponent<Rigidbody2D>()->SetBodyType(type);
        return go;
    }

    static Recorder* Listen(GameObject* go) { return go->AddComponent<Recorder>(); }
};

} // namespace physics2d_test
