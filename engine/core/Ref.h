#pragma once
// A weak handle to a scene object. It reads as empty once its target has been
// freed, so code may keep it across frames (raw pointers must not outlive the
// call that produced them). Refs copied while an object tree is being cloned
// are re-pointed into the copy (see CloneContext).
#include "engine/core/CloneContext.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>> Ref(const Ref<U>& other) {
        Assign(other.get());
        RecordForClone();
    }

    Ref(const Ref& other) : ptr(other.ptr), life(other.life) { RecordForClone(); }
    Ref(Ref&& other) noexcept : ptr(other.ptr), life(std::move(other.life)) {
        other.ptr = nullptr;
        if (CloneContext* context = CloneContext::Current())
            context->Moved(&other, this);
    }
    Ref& operator=(const Ref& other) {
        if (this != &other) {
            ptr = other.ptr;
            life = other.life;
            if (CloneContext* context = CloneContext::Current()) {
                context->Forget(this);
                RecordForClone();
            }
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            ptr = other.ptr;
            life = std::move(other.life);
            other.ptr = nullptr;
            if (CloneContext* context = CloneContext::Current())
                context->Moved(&other, this);
        }
        return *this;
    }
    Ref& operator=(T* target) {
        Assign(target);
        if (CloneContext* context = CloneContext::Current())
            context->Forget(this);
        return *this;
    }
    ~Ref() {
        if (CloneContext* context = CloneContext::Current())
            context->Forget(this);
    }

    T* get() const { return (life && life->object) ? ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Not freed and not being destroyed (see IsAlive).
    bool alive() const { return IsAlive(get()); }
    void reset() {
        ptr = nullptr;
        life.reset();
        if (CloneContext* context = CloneContext::Current())
            context->Forget(this);
    }

    template <class U> Ref<U> Cast() const { return Ref<U>(dynamic_cast<U*>(get())); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    void Assign(T* target) {
        ptr = target;
        if (target)
            life = static_cast<const Object*>(target)->Life();
        else
            life.reset();
    }

    // Works on forward-declared types: the copy has the same dynamic type as
    // the original, so the target sits at the same offset from its Object.
    void RecordForClone() {
        if (CloneContext* context = CloneContext::Current(); context && get())
            context->Record(this, life->object,
                            [](void* self, Object* copy) { static_cast<Ref*>(self)->Repoint(copy); });
    }
    void Repoint(Object* copy) {
        const std::ptrdiff_t offset = reinterpret_cast<char*>(ptr) - reinterpret_cast<char*>(life->object);
        ptr = reinterpret_cast<T*>(reinterpret_cast<char*>(copy) + offset);
        life = copy->Life();
    }

    T* ptr = nullptr;
    std::shared_ptr<ObjectLife> life;
};

template <class T> Ref<T> MakeRef(T* target) {
    return Ref<T>(target);
}

} // namespace engine
