#pragma once
// Synchronous events with scoped subscriptions. Subscribe returns a token that
// unsubscribes when destroyed, so a component that dies stops listening.
// Raising tolerates listeners that subscribe or unsubscribe during the raise:
// a listener added during a raise is first called by the next raise, one
// removed during a raise is not called after its removal.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace event_detail {
struct StateBase {
    virtual ~StateBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
} // namespace event_detail

class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<event_detail::StateBase> state, std::uint64_t id) : state(std::move(state)), id(id) {}
    Subscription(Subscription&& other) noexcept : state(std::move(other.state)), id(other.id) { other.id = 0; }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            state = std::move(other.state);
            id = other.id;
            other.id = 0;
        }
        return *this;
    }
    // A copy listens to nothing: a component copied by Instantiate starts
    // without its original's subscriptions and makes its own.
    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription& other) {
        if (this != &other)
            Reset();
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto s = state.lock(); s && id)
            s->Remove(id);
        state.reset();
        id = 0;
    }
    bool Active() const { return id != 0 && !state.expired(); }

private:
    std::weak_ptr<event_detail::StateBase> state;
    std::uint64_t id = 0;
};

template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() : state(std::make_shared<State>()) {}
    Event(const Event&) : state(std::make_shared<State>()) {}
    Event& operator=(const Event&) { return *this; }

    [[nodiscard]] Subscription Subscribe(Listener listener) {
        std::uint64_t id = Add(std::move(listener));
        return Subscription(state, id);
    }
    // For listeners that live as long as the event (static wiring).
    std::uint64_t SubscribeForever(Listener listener) { return Add(std::move(listener)); }
    void Unsubscribe(std::uint64_t id) { state->Remove(id); }

    void Raise(Args... args) {
        auto keep = state; // the event may die inside a listener
        State& s = *keep;
        ++s.raising;
        const std::size_t count = s.slots.size();
        for (std::size_t i = 0; i < count; ++i)
            if (s.slots[i].id != 0)
                s.slots[i].fn(args...);
        if (--s.raising == 0)
            s.Settle();
    }
    void operator()(Args... args) { Raise(args...); }

    std::size_t ListenerCount() const {
        std::size_t n = state->pending.size();
        for (const auto& slot : state->slots)
            n += slot.id != 0;
        return n;
    }
    void Clear() {
        for (auto& slot : state->slots)
            slot.id = 0;
        state->pending.clear();
        state->dirty = true;
        if (state->raising == 0)
            state->Settle();
    }

private:
    struct Slot {
        std::uint64_t id;
        Listener fn;
    };
    struct State : event_detail::StateBase {
        std::vector<Slot> slots;
        std::vector<Slot> pending;
        std::uint64_t nextId = 1;
        int raising = 0;
        bool dirty = false;
        void Remove(std::uint64_t id) override {
            for (auto& slot : slots)
                if (slot.id == id) {
                    slot.id = 0;
                    dirty = true;
                }
            std::erase_if(pending, [id](const Slot& slot) { return slot.id == id; });
            if (raising == 0)
                Settle();
        }
        void Settle() {
            if (dirty)
                std::erase_if(slots, [](const Slot& slot) { return slot.id == 0; });
            dirty = false;
            for (auto& slot : pending)
                slots.push_back(std::move(slot));
            pending.clear();
        }
    };

    std::uint64_t Add(Listener listener) {
        std::uint64_t id = state->nextId++;
        if (state->raising > 0)
            state->pending.push_back({id, std::move(listener)});
        else
            state->slots.push_back({id, std::move(listener)});
        return id;
    }

    std::shared_ptr<State> state;
};

// A control's event: persistent listeners are bound by the scene and survive
// RemoveAllListeners; run-time listeners are added and removed by code.
template <class... Args> class ControlEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddPersistentListener(Listener listener) { persistent.SubscribeForever(std::move(listener)); }
    std::uint64_t AddListener(Listener listener) { return runtime.SubscribeForever(std::move(listener)); }
    void RemoveListener(std::uint64_t id) { runtime.Unsubscribe(id); }
    void RemoveAllListeners() { runtime.Clear(); }
    std::size_t GetPersistentEventCount() const { return persistent.ListenerCount(); }
    std::size_t RuntimeListenerCount() const { return runtime.ListenerCount(); }

    void Invoke(Args... args) {
        persistent.Raise(args...);
        runtime.Raise(args...);
    }

private:
    Event<Args...> persistent;
    Event<Args...> runtime;
};

} // namespace engine
