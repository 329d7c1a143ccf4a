// Per-type execution order: lower runs first in every phase, creation order
// among equals, and a change after creation re-sorts what exists.
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Filled by the scripts in the order they are called. SetUp empties it, so a test sees its own
// entries.
std::vector<std::string> calls;

// The number does nothing but make each instance a separate type, which is needed because the
// order is set per type.
template <int N> class Script : public Behaviour {
public:
    std::string label;
    void Awake() override { calls.push_back(label + ".Awake"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void FixedUpdate() override { calls.push_back(label + ".Fixed"); }
    void Update() override { calls.push_back(label + ".Update"); }
    void LateUpdate() override { calls.push_back(label + ".Late"); }
};
using Plain = Script<0>;
using Early = Script<1>;
using Late = Script<2>;

// The label is set after AddComponent returns. Outside a BuildScope, Awake has run by then and
// logs ".Awake" with no label.
template <class T> T* Make(const std::string& label) {
    auto* b = GameObject::Create(label)->AddComponent<T>();
    b->label = label;
    return b;
}

// Returns the labels of the entries for one callback, in call order: with ".Start", the entry
// "early.Start" gives "early". An entry that is nothing but the suffix is skipped.
std::vector<std::string> Only(const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.size() > suffix.size() && c.compare(c.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(c.substr(0, c.size() - suffix.size()));
    return out;
}

// The orders are held statically and not by the engine, so they are cleared before and after each
// test to keep one test's settings from reaching the next.
class ExecutionOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        ExecutionOrder::Clear();
    }
    void TearDown() override { ExecutionOrder::Clear(); }
    Engine engine;
};

TEST_F(ExecutionOrderTest, LowerRunsFirstInEveryPhaseAndEqualsKeepCreationOrder) {
    ExecutionOrder::Set<Early>(-100);
    ExecutionOrder::Set<Late>(50);
    EXPECT_EQ(ExecutionOrder::Of<Early>(), -100);
    EXPECT_EQ(ExecutionOrder::Of<Plain>(), 0);
    Make<Late>("late");
    Make<Plain>("a");
    Make<Early>("early");
    Make<Plain>("b");
    engine.Step(0.02f); // one fixed step
    // Created as late, a, early, b. Sorted by -100, 0, 0 and 50, with a before b because they tie.
    const std::vector<std::string> expected{"early", "a", "b", "late"};
    EXPECT_EQ(Only(".Start"), expected);
    EXPECT_EQ(Only(".Fixed"), expected);
    EXPECT_EQ(Only(".Update"), expected);
    EXPECT_EQ(Only(".Late"), expected);
}

TEST_F(ExecutionOrderTest, BuildScopeRunsAwakeInOrder) {
    ExecutionOrder::Set<Early>(-1);
    {
        // The Awakes wait until the scope closes, so they can be sorted by order and the labels
        // are already set.
        BuildScope scope;
        Make<Plain>("a");
        Make<Early>("early");
        Make<Plain>("b");
    }
    EXPECT_EQ(Only(".Awake"), (std::vector<std::string>{"early", "a", "b"}));
}

TEST_F(ExecutionOrderTest, ChangeAfterCreationAndLaterCreatedBehavioursAreSorted) {
    Make<Plain>("a");
    Make<Late>("late");
    // Both behaviours have run once before the order changes, so the change must move an existing
    // entry.
    engine.Step(1.0f / 60);
    ExecutionOrder::Set<Late>(-5); // now first
    Make<Plain>("b");
    Make<Early>("early"); // order 0, created last
    calls.clear();
    engine.Step(1.0f / 60);
    // The late script now has -5. The other three have 0 and stay as created.
    EXPECT_EQ(Only(".Update"), (std::vector<std::string>{"late", "a", "b", "early"}));
}

class Spawner : public Behaviour {
public:
    // Keeps the second Update from spawning another script.
    bool spawned = false;
    void Update() override {
        calls.push_back("spawner.Update");
        if (!spawned) {
            spawned = true;
            Make<Early>("early");
        }
    }
};

TEST_F(ExecutionOrderTest, BehaviourMadeDuringUpdateRunsFromTheNextFrameInItsPlace) {
    ExecutionOrder::Set<Early>(-10);
    GameObject::Create("spawner")->AddComponent<Spawner>();
    engine.Step(1.0f / 60);
    // The new script sorts before the spawner, whose turn has already come, so in this frame it
    // gets its Awake and nothing more.
    EXPECT_EQ(calls, (std::vector<std::string>{"spawner.Update", ".Awake"})); // labelled after Awake
    calls.clear();
    engine.Step(1.0f / 60);
    EXPECT_EQ(Only(".Update"), (std::vector<std::string>{"early", "spawner"}));
    // Start is the first callback of the new frame, ahead of any other by either script.
    EXPECT_EQ(calls.front(), "early.Start");
}

} // namespace
