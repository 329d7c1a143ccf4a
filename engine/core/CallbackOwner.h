#pragma once
// The component whose callback the engine is running now (Awake, Start,
// Update, a routine, a delayed call, a physics or pointer message). Things a
// callback starts without a target of their own (tweens, timers) belong to
// it and end with it.
namespace engine {

class Component;

class CallbackOwner {
public:
    static const Component* Current() { return current; }

    // Marks `owner` as running for its lifetime; nests.
    class Scope {
    public:
        explicit Scope(const Component* owner) : previous(current) { current = owner; }
        ~Scope() { current = previous; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const Component* previous;
    };

private:
    static inline const Component* current = nullptr;
};

} // namespace engine
