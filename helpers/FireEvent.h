#pragma once
// A one-shot latch. Armed, it stores listeners; Invoke runs them in order of
// addition and fires it; fired, a listener added runs at once and is not
// stored. Reset re-arms it and forgets the listeners. Setting Invoked by hand
// fires it without running anything (true) or re-arms it keeping the
// listeners (false).
//
// C++ functions cannot be compared, so AddListener answers an id for
// RemoveListener (0 when the action ran at once and was not stored). A
// listener that throws stops the raise: the exception reaches the caller of
// Invoke and the latch stays armed.
#include <cstdint>
#include <functional>
#include <vector>

namespace helpers {

class FireEvent {
public:
    using Action = std::function<void()>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Action action);
    // Removes the stored listener with that id, if any.
    void RemoveListener(ListenerId id);
    void Invoke();
    void Reset();

    bool Invoked() const { return invoked; }
    void SetInvoked(bool value) { invoked = value; }

    std::size_t ListenerCount() const;

private:
    struct Entry {
        ListenerId id;
        Action action;
    };
    void Compact();

    std::vector<Entry> actions;
    ListenerId nextId = 1;
    int raising = 0;
    bool invoked = false;
};

} // namespace helpers
