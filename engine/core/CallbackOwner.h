#pragma once
// The object whose callback the engine is running now: a component's Awake,
// Start, Update, routine, delayed call, physics or pointer message, or a
// tween's or timer's callback (its owner or target). Things a callback starts
// without a target of their own (tweens, timers) belong to it and end with it.
namespace engine {

class Object;

class CallbackOwner {
public:
    static const Object* Current() { return current; }

    // Marks `owner` as running for its lifetime; nests.
    class Scope {
    public:
        explicit Scope(const Object* owner) : previous(current) { current = owner; }
        ~Scope() { current = previous; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const Object* previous;
    };

private:
    static inline const Object* current = nullptr;
};

} // namespace engine
