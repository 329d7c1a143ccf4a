/*
 * Checks three kinds of events: a latch that fires once, a value that reports its changes, and an
 * event with two sets of listeners. The listeners append to a string or raise a counter, so the
 * expected text shows both which ones ran and in what order. The latch runs a late listener at
 * once if it has already fired, and otherwise stores it for the next raise.
 */
#include "helpers/FireEvent.h"
#include "helpers/HashedValue.h"
#include "helpers/TemplateEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using helpers::FireEvent;

TEST(FireEventTest, LatchSequence) {
    FireEvent latch;
    std::string calls;
    latch.AddListener([&] { calls += "a"; });
    EXPECT_EQ(calls, "");
    latch.Invoke();
    EXPECT_EQ(calls, "a");
    EXPECT_TRUE(latch.Invoked());
    latch.AddListener([&] { calls += "b"; }); // fired: runs at once
    EXPECT_EQ(calls, "ab");
    latch.Invoke(); // a second invoke runs nothing
    EXPECT_EQ(calls, "ab");

    latch.Reset();
    latch.AddListener([&] { calls += "c"; });
    latch.Invoke(); // only listeners added after the reset
    EXPECT_EQ(calls, "abc");
}

TEST(FireEventTest, InvokedByHand) {
    FireEvent latch;
    std::string calls;
    latch.AddListener([&] { calls += "a"; });
    latch.SetInvoked(true); // fires without running the stored one
    EXPECT_EQ(calls, "");
    latch.AddListener([&] { calls += "b"; });
    EXPECT_EQ(calls, "b");
    latch.SetInvoked(false); // re-armed with the stored listeners kept
    latch.Invoke();
    // The result is "ba" and not "bab", because a listener that runs at once on a fired latch is
    // not stored as well.
    EXPECT_EQ(calls, "ba");
}

TEST(FireEventTest, RemoveListenerAndDuplicates) {
    FireEvent latch;
    int count = 0;
    auto add = [&] { ++count; };
    latch.AddListener(add);
    const auto second = latch.AddListener(add);
    latch.AddListener(add);
    // The same callable was added three times, and the id takes out just one of the entries, which
    // leaves two calls.
    latch.RemoveListener(second);
    latch.Invoke();
    EXPECT_EQ(count, 2);
}

TEST(FireEventTest, ThrowingListenerStopsTheRaiseAndLeavesItArmed) {
    FireEvent latch;
    std::string calls;
    bool fail = true;
    latch.AddListener([&] { calls += "a"; });
    latch.AddListener([&] {
        if (fail)
            throw std::runtime_error("boom");
    });
    latch.AddListener([&] { calls += "c"; });
    // The exception reaches the caller, and the latch counts as fired only after all listeners
    // have run. A listener before the failing one therefore runs again on the next try: "a", then
    // "ac".
    EXPECT_THROW(latch.Invoke(), std::runtime_error);
    EXPECT_EQ(calls, "a");
    EXPECT_FALSE(latch.Invoked());
    fail = false;
    latch.Invoke(); // all again from the first
    EXPECT_EQ(calls, "aac");
    EXPECT_TRUE(latch.Invoked());
}

TEST(FireEventTest, ListenerAddedDuringTheRaiseRunsInIt) {
    FireEvent latch;
    int late = 0;
    latch.AddListener([&] { latch.AddListener([&] { ++late; }); });
    latch.Invoke();
    // A listener added in the middle of a raise is neither lost nor run twice.
    EXPECT_EQ(late, 1);
}

TEST(HashedValueTest, RaisesOnlyOnChange) {
    helpers::HashedValue<int> value(3);
    int raised = 0;
    value.OnValueChangedEvent.AddListener([&] { ++raised; });
    value.SetValue(3);
    EXPECT_EQ(raised, 0);
    value.SetValue(4);
    value.SetValue(4);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(value.Value(), 4);
}

// Two empty values compare as equal, so going from null to null is no change.
TEST(HashedValueTest, NullOverNullRaisesNothing) {
    helpers::HashedValue<std::shared_ptr<int>> pointer(nullptr);
    helpers::HashedValue<std::optional<std::string>> text(std::nullopt);
    int raised = 0;
    pointer.OnValueChangedEvent.AddListener([&] { ++raised; });
    text.OnValueChangedEvent.AddListener([&] { ++raised; });
    pointer.SetValue(nullptr);
    text.SetValue(std::nullopt);
    EXPECT_EQ(raised, 0);
    text.SetValue("x");
    EXPECT_EQ(raised, 1);
}

TEST(TemplateEventTest, PersistentAndRuntimeListenersBothRun) {
    helpers::TemplateEvent<int, std::string> event;
    std::string seen;
    event.AddPersistentListener([&](int n, std::string s) { seen += "p" + std::to_string(n) + s; });
    const auto id = event.AddListener([&](int n, std::string s) { seen += "r" + std::to_string(n) + s; });
    event.Invoke(1, "x");
    event.RemoveListener(id);
    event.Invoke(2, "y");
    // Persistent listeners run before runtime ones. Removing by id takes away only the runtime
    // listener, so the second raise gives just "p2y".
    EXPECT_EQ(seen, "p1xr1xp2y");
}

} // namespace
