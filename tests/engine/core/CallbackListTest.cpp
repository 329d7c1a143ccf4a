// Who gets the frame callbacks, in which order, when behaviours come and go
// between frames and during a walk.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Names in the order their Update ran. It is shared by the behaviours below and by the fixture,
// which empties it before each test and each recorded frame.
std::vector<std::string> calls;

// Notes its name first and then runs the hook, so a call is recorded even when the hook throws,
// disables or destroys something.
struct Ticker : Behaviour {
    std::function<void(Ticker&)> onUpdate;
    void Update() override {
        calls.push_back(name());
        if (onUpdate)
            onUpdate(*this);
    }
};
// Behaves as Ticker does, but is a type of its own so that an execution order can be set for it
// alone.
struct Early : Ticker {};

struct SelfDestroyer : Behaviour {
    // Off at first, so the frame that settles the lists leaves the object alive.
    bool armed = false;
    void Update() override {
        calls.push_back(name());
        if (!armed)
            return;
        // The object is gone after this line, so nothing below may touch a member. The throw then
        // makes the engine handle an exception from a behaviour that no longer exists.
        DestroyImmediate(this);
        throw std::runtime_error("after its own end");
    }
};

// Only LateUpdate: leaves the other lists after one call of each.
struct LateOnly : Behaviour {
    int lates = 0;
    void LateUpdate() override { ++lates; }
};

struct CallbackListTest : ::testing::Test {
    Engine engine;
    void SetUp() override {
        calls.clear();
        // Execution orders are static, so they are cleared on both sides to keep one test's order
        // out of the next.
        ExecutionOrder::Clear();
    }
    void TearDown() override { ExecutionOrder::Clear(); }
    template <class T = Ticker> T* Make(const std::string& name) { return GameObject::Create(name)->AddComponent<T>(); }
    // Runs one frame and returns only that frame's calls, as a copy that later frames don't
    // change.
    std::vector<std::string> Frame() {
        calls.clear();
        engine.Step(1.0f / 60);
        return calls;
    }
};

using Calls = std::vector<std::string>;

TEST_F(CallbackListTest, EnabledDuringTheWalkIsCalledInItsPlaceWhenStillAhead) {
    Ticker* behind = Make("behind");
    Ticker* a = Make("a");
    Make("b");
    Ticker* ahead = Make("ahead");
    Ticker* chained = Make("chained");
    // A first frame with everything enabled, so the changes below meet lists that are already
    // filled.
    engine.Step(1.0f / 60);
    behind->SetEnabled(false);
    ahead->SetEnabled(false);
    chained->SetEnabled(false);
    a->onUpdate = [&](Ticker&) {
        behind->SetEnabled(true); // already passed: from the next frame
        ahead->SetEnabled(true);
        a->onUpdate = nullptr;
    };
    ahead->onUpdate = [&](Ticker&) { chained->SetEnabled(true); }; // enabled by a joiner
    EXPECT_EQ(Frame(), (Calls{"a", "b", "ahead", "chained"}));
    ahead->onUpdate = nullptr;
    // The place in the order comes from creation, not from when a behaviour was enabled, so
    // "behind" is first again.
    EXPECT_EQ(Frame(), (Calls{"behind", "a", "b", "ahead", "chained"}));
}

TEST_F(CallbackListTest, LeavingDuringTheWalkIsNotCalledAndComingBackBeforeItsTurnIsCalledOnce) {
    Ticker* a = Make("a");
    Ticker* b = Make("b");
    Ticker* c = Make("c");
    Ticker* d = Make("d");
    Ticker* e = Make("e");
    engine.Step(1.0f / 60);
    // Four ways to leave while a is being called: disabled, deactivated, switched off and on
    // again, and destroyed. Only d is still there when its turn comes.
    a->onUpdate = [&](Ticker&) {
        b->SetEnabled(false);
        c->gameObject()->SetActive(false);
        d->SetEnabled(false);
        d->SetEnabled(true); // back before its turn
        Destroy(e);
        a->onUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), (Calls{"a", "d"}));
    b->SetEnabled(true);
    c->gameObject()->SetActive(true);
    // b and c return to their old places, while e was destroyed and stays away.
    EXPECT_EQ(Frame(), (Calls{"a", "b", "c", "d"}));
}

TEST_F(CallbackListTest, LeavingFarAheadOfTheWalkLeavesANullTheWalkLooksPast) {
    // The walk reads ahead of the behaviour it calls; a far one leaving makes a
    // null there, which the sanitizer build must see untouched.
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 80; ++i)
        tickers.push_back(Make("t" + std::to_string(i)));
    engine.Step(1.0f / 60);
    tickers[0]->onUpdate = [&](Ticker& self) {
        // Switches off 40 of the 80 from the very first call, all of them ahead of it, so 40 calls
        // remain.
        for (int i = 20; i < 60; ++i)
            tickers[i]->SetEnabled(false);
        self.onUpdate = nullptr;
    };
    EXPECT_EQ(Frame().size(), 40u);
}

TEST_F(CallbackListTest, DisabledSelfIsNotCalledAgainInTheSameWalk) {
    Ticker* a = Make("a");
    Ticker* b = Make("b");
    engine.Step(1.0f / 60);
    // a leaves during its own call and b brings it back later in the same walk. Its turn has
    // passed, so it has to wait for the next frame rather than run twice.
    a->onUpdate = [&](Ticker& self) { self.SetEnabled(false); };
    b->onUpdate = [&](Ticker&) { a->SetEnabled(true); }; // a sorts before b: next frame
    EXPECT_EQ(Frame(), (Calls{"a", "b"}));
    a->onUpdate = nullptr;
    b->onUpdate = nullptr;
    EXPECT_EQ(Frame(), (Calls{"a", "b"}));
}

TEST_F(CallbackListTest, DestroyedImmediatelyDuringTheWalkIsSkippedSafely) {
    Ticker* a = Make("a");
    Ticker* b = Make("b");
    auto* c = Make<SelfDestroyer>("c");
    Make("d");
    engine.Step(1.0f / 60);
    c->armed = true;
    // b is deleted before its turn, and c deletes itself during its own. The walk must skip the
    // one and go on past the other to reach d.
    a->onUpdate = [&](Ticker&) { DestroyImmediate(b->gameObject()); };
    LogCapture capture;
    EXPECT_EQ(Frame(), (Calls{"a", "c", "d"}));
    EXPECT_TRUE(capture.Lines().empty()); // c is gone: nothing to name
    // a is still alive when it throws, so the log can name its type and object. The exception ends
    // only a's call, and d still runs.
    a->onUpdate = [](Ticker&) { throw std::runtime_error("boom"); };
    EXPECT_EQ(Frame(), (Calls{"a", "d"}));
    EXPECT_TRUE(capture.Contains("Exception in "));
    EXPECT_TRUE(capture.Contains("Ticker on 'a': boom"));
}

TEST_F(CallbackListTest, BehaviourOverridingOnlyLateUpdateKeepsGettingIt) {
    auto* late = Make<LateOnly>("late");
    Make("a");
    engine.StepFrames(3);
    EXPECT_EQ(late->lates, 3);
    late->SetEnabled(false);
    engine.StepFrames(1);
    late->SetEnabled(true);
    // Three frames, one missed while disabled, then two more: 3 + 2 = 5.
    engine.StepFrames(2);
    EXPECT_EQ(late->lates, 5);
}

// Behaviours switched on and off between frames, and an execution order set
// part way: every frame calls exactly the enabled ones, by priority, then
// creation.
TEST_F(CallbackListTest, RandomSwitchingKeepsTheOrder) {
    std::vector<Ticker*> made;
    for (int i = 0; i < 40; ++i) {
        // Every fifth one is an Early, 8 of the 40, scattered among the others. The first letter
        // of the name tells the kinds apart later.
        Ticker* t = i % 5 == 0 ? Make<Early>("e" + std::to_string(i)) : Make("t" + std::to_string(i));
        made.push_back(t);
    }
    // A fixed seed, so a failing frame comes up again on the next run.
    std::mt19937 random(15);
    for (int frame = 0; frame < 60; ++frame) {
        // Set while the behaviours already exist, so the lists have to be sorted anew. With -1 the
        // Early ones go before those left at the default.
        if (frame == 30)
            ExecutionOrder::Set<Early>(-1);
        for (int k = 0; k < 6; ++k) {
            // The same one may be drawn twice and end up as it was, which also covers leaving and
            // coming back between frames.
            Ticker* t = made[random() % made.size()];
            t->SetEnabled(!t->enabled());
        }
        std::vector<Ticker*> order = made;
        // Works out the expected order without the engine: Early ones first, with the stable
        // partition keeping creation order inside each group.
        if (frame >= 30)
            std::stable_partition(order.begin(), order.end(), [](Ticker* t) { return t->name()[0] == 'e'; });
        Calls expected;
        for (Ticker* t : order)
            if (t->enabled())
                expected.push_back(t->name());
        ASSERT_EQ(Frame(), expected) << "frame " << frame;
    }
}

} // namespace
