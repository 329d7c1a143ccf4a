#pragma once
// Base of everything that lives in a scene. Each object owns a life token;
// `Ref<T>` holds the token, so a reference reads as empty once the object is
// freed instead of dangling.
#include <cstdint>
#include <memory>

namespace engine {

class Object;

struct ObjectLife {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    // A copy is a new object: fresh id, fresh life token.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    int GetInstanceID() const { return instanceId; }
    const std::shared_ptr<ObjectLife>& Life() const { return life; }

    // Deferred: the object is freed at the next destroy point of the frame
    // (or after `delay` seconds of scaled time).
    static void Destroy(Object* object, float delay = 0.0f);
    static void DestroyImmediate(Object* object);
    // Keeps the root of the given object (a GameObject or a component's
    // object) across single-mode scene loads.
    static void DontDestroyOnLoad(Object* object);

    // Destroy was called on it, or on an object above it in its tree.
    bool IsDestroyRequested() const { return destroyRequested || destroyInherited; }

protected:
    // Called when the engine frees the object; lets the token go dark first.
    void MarkFreed();

private:
    friend class Engine;
    friend class GameObject;
    std::shared_ptr<ObjectLife> life;
    int instanceId;
    bool destroyRequested = false;
    bool destroyInherited = false; // a GameObject under one being destroyed
};

// Not freed and not being destroyed (for a component: nor its object).
bool IsAlive(const Object* object);

void Destroy(Object* object, float delay = 0.0f);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(Object* object);

} // namespace engine
