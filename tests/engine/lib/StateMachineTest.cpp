/*
 * Drives a StateMachine over a small enum and records which callbacks run, in what order, and what
 * LastState holds when Changed fires. No engine is needed: Update and ChangeState are called
 * directly. The last case changes state from inside an enter callback, where the inner change
 * finishes before the outer one reports.
 */
#include "engine/lib/StateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using engine::StateMachine;

namespace {

// Undefined has to stay first: LastState gives the enum's zero value while there is no earlier
// state.
enum class Play { Undefined, Start, Run, Finish };

TEST(StateMachineTest, NoStateBeforeTheFirstChange) {
    StateMachine<Play> fsm;
    int updates = 0;
    fsm.Configure(Play::Start, {}, [&] { ++updates; });
    EXPECT_FALSE(fsm.HasState());
    fsm.Update();
    EXPECT_EQ(updates, 0);
    fsm.ChangeState(Play::Start);
    EXPECT_EQ(fsm.LastState(), Play::Undefined); // the enum's 0 when there was no state
    fsm.Update();
    EXPECT_EQ(updates, 1);
}

TEST(StateMachineTest, ChangeRunsExitThenEnterThenReports) {
    StateMachine<Play> fsm;
    std::vector<std::string> calls;
    // The callbacks go in the order enter, update, exit; empty braces leave one out.
    fsm.Configure(
        Play::Start, [&] { calls.push_back("enter Start"); }, {}, [&] { calls.push_back("exit Start"); });
    fsm.Configure(Play::Run, [&] { calls.push_back("enter Run"); });
    auto sub = fsm.Changed.Subscribe([&](Play s) { calls.push_back("changed " + std::to_string(int(s))); });
    fsm.ChangeState(Play::Start);
    fsm.ChangeState(Play::Start); // ignored: already there
    fsm.ChangeState(Play::Run);
    // The numbers are the enum's values, Start 1 and Run 2. The repeated change to Start adds
    // nothing, not even an exit.
    const std::vector<std::string> expected = {"enter Start", "changed 1", "exit Start", "enter Run", "changed 2"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(fsm.LastState(), Play::Start);
}

TEST(StateMachineTest, ChangeInsideEnterReportsTheInnerStateTwice) {
    StateMachine<Play> fsm;
    fsm.OnEnter(Play::Start, [&] { fsm.ChangeState(Play::Run); });
    std::vector<std::pair<Play, Play>> reports; // {LastState, state}, as the game managers publish
    auto sub = fsm.Changed.Subscribe([&](Play s) { reports.emplace_back(fsm.LastState(), s); });
    fsm.ChangeState(Play::Start);
    // The inner change sets Run and reports it. The outer change then reports the current state,
    // again Run, so no report ever carries Start as the new state.
    const std::vector<std::pair<Play, Play>> expected = {{Play::Start, Play::Run}, {Play::Start, Play::Run}};
    EXPECT_EQ(reports, expected);
    EXPECT_TRUE(fsm.IsIn(Play::Run));
}

} // namespace
