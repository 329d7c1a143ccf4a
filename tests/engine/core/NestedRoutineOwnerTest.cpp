// A nested routine that is a member of another behaviour stops with that
// behaviour (freed or deactivated); the routine that awaited it goes on.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

int workSteps = 0;

struct Worker : Behaviour {
    int steps = 0;
    Routine Work() {
        for (;;) {
            ++steps; // touches the worker: must not run once it is freed
            ++workSteps;
            co_await NextFrame{};
        }
    }
};

struct Caller : Behaviour {
    Ref<Worker> worker;
    bool after = false;
    Routine Run() {
        co_await worker->Work();
        after = true;
    }
    Routine RunOwn() {
        co_await Inner();
        after = true;
    }
    Routine Inner() {
        co_await NextFrame{};
        co_await NextFrame{};
    }
};

struct NestedRoutineOwnerTest : ::testing::Test {
    void SetUp() override {
        workSteps = 0;
        worker = GameObject::Create("worker")->AddComponent<Worker>();
        caller = GameObject::Create("caller")->AddComponent<Caller>();
        caller->worker = worker;
    }
    Engine engine;
    Worker* worker = nullptr;
    Caller* caller = nullptr;
};

TEST_F(NestedRoutineOwnerTest, StopsWhenItsBehaviourIsFreed) {
    caller->StartRoutine(caller->Run());
    engine.StepFrames(3);
    EXPECT_EQ(workSteps, 4);
    Destroy(worker->gameObject());
    engine.StepFrames(3);
    EXPECT_EQ(workSteps, 5); // once more before the destroy point, as its own routines
    EXPECT_TRUE(caller->after);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(NestedRoutineOwnerTest, StopsWhenItsObjectIsDeactivated) {
    caller->StartRoutine(caller->Run());
    engine.StepFrames(2);
    worker->gameObject()->SetActive(false);
    engine.StepFrames(3);
    EXPECT_EQ(worker->steps, 3);
    EXPECT_TRUE(caller->after);
    worker->gameObject()->SetActive(true); // does not come back
    engine.StepFrames(2);
    EXPECT_EQ(worker->steps, 3);
}

TEST_F(NestedRoutineOwnerTest, OwnNestedRoutinesAndFreeCallersAreUnaffected) {
    caller->StartRoutine(caller->RunOwn());
    engine.StepFrames(1);
    EXPECT_FALSE(caller->after);
    Destroy(worker->gameObject()); // unrelated
    engine.StepFrames(2);
    EXPECT_TRUE(caller->after);
}

} // namespace
