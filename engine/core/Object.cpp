/*
 * Gives objects their id and life token, and passes destroy and keep requests on to the engine.
 * Destruction blanks the pointer inside the token, so whoever still holds the token reads null.
 * The static requests do nothing without an object or a running engine, and the free functions
 * forward to them.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : life(std::make_shared<ObjectLife>(ObjectLife{this})), instanceId(nextInstanceId++) {}
Object::Object(const Object&) : Object() {}
Object::~Object() {
    MarkFreed();
}

// May run ahead of the destructor, which calls it again; the second call just stores null once
// more.
void Object::MarkFreed() {
    if (life)
        life->object = nullptr;
}

void Object::Destroy(Object* object, float delay) {
    if (object && Engine::Exists())
        Engine::Current().RequestDestroy(object, delay);
}
void Object::DestroyImmediate(Object* object) {
    if (object && Engine::Exists())
        Engine::Current().DestroyNow(object);
}
void Object::DontDestroyOnLoad(Object* object) {
    if (!object || !Engine::Exists())
        return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        Engine::Current().Keep(go);
    else if (auto* c = dynamic_cast<Component*>(object))
        Engine::Current().Keep(c->gameObject());
}

bool IsAlive(const Object* object) {
    if (!object || object->IsDestroyRequested())
        return false;
    // A component without a GameObject counts as not alive.
    if (const auto* c = dynamic_cast<const Component*>(object))
        return c->gameObject() && !c->gameObject()->IsDestroyRequested();
    return true;
}

void Destroy(Object* object, float delay) {
    Object::Destroy(object, delay);
}
void DestroyImmediate(Object* object) {
    Object::DestroyImmediate(object);
}
void DontDestroyOnLoad(Object* object) {
    Object::DontDestroyOnLoad(object);
}

} // namespace engine
