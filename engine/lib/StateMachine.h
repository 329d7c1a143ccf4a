#pragma once
// A state machine over an enum. Each state may have an enter, an update and
// an exit function. ChangeState(next):
//   - is ignored when `next` is the current state;
//   - runs the old state's exit, sets LastState (E{} , the enum's 0, when there
//     was no state), makes `next` current and runs its enter;
//   - then raises Changed with the state current at that moment. A change made
//     inside an enter therefore reports the inner state, twice (once for the
//     inner change, once when the outer one finishes); nobody sees the state
//     that was left at once.
// Before the first change there is no state: State() is empty, Update() does
// nothing.
#include "engine/core/Event.h"
#include "engine/core/Log.h"

#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

template <class E> class StateMachine {
    static_assert(std::is_enum_v<E>, "StateMachine is bound to an enum");

public:
    using Action = std::function<void()>;

    // Sets the functions of one state (empty ones are skipped).
    void Configure(E state, Action enter, Action update = {}, Action exit = {}) {
        functions[state] = {std::move(enter), std::move(update), std::move(exit)};
    }
    void OnEnter(E state, Action enter) { functions[state].enter = std::move(enter); }
    void OnUpdate(E state, Action update) { functions[state].update = std::move(update); }
    void OnExit(E state, Action exit) { functions[state].exit = std::move(exit); }

    void ChangeState(E next) {
        if (current && *current == next)
            return;
        if (current)
            Run(*current, &Functions::exit);
        lastState = current.value_or(E{});
        current = next;
        Run(next, &Functions::enter);
        Changed.Raise(*current);
    }

    // Runs the current state's update function (call it from a behaviour's
    // Update).
    void Update() {
        if (current)
            Run(*current, &Functions::update);
    }

    std::optional<E> State() const { return current; }
    bool HasState() const { return current.has_value(); }
    bool IsIn(E state) const { return current && *current == state; }
    E LastState() const { return lastState; }

    // Raised after each change, with the machine's state at that moment.
    Event<E> Changed;

private:
    struct Functions {
        Action enter, update, exit;
    };

    void Run(E state, Action Functions::*which) {
        auto it = functions.find(state);
        if (it == functions.end() || !(it->second.*which))
            return;
        // Copied: the function may reconfigure the machine while it runs.
        Action action = it->second.*which;
        action();
    }

    std::map<E, Functions> functions;
    std::optional<E> current;
    E lastState{};
};

} // namespace engine
