// The game flow in the built scene: rewards, the order of a finish and a
// crash, the revive's guard, the keys and the backdrop.
#include "tests/games/bottle_flip/scene/BottleSceneFixture.h"

#include "games/bottle_flip/core/Cameras.h"
#include "games/bottle_flip/core/GameSettings.h"

#include "hub/RewardTargets.h"

#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"

namespace {

using bottle_flip::BootleGameManager;

// Drives the bottle game between menu, play and finish in a scene built by Start, and checks the
// manager, the play state, the bottle, the stored level and the log against each other. Win and
// Crash end a level without a real flight: one calls FinishLevel, the other moves the body below
// the floor. Keys, clicks and physics act as frames are stepped, so steps stand between such an
// action and its checks. The later tests turn to the cameras and to presses on the backdrop.
struct BottleFlowTest : BottleSceneFixture {
    void Win() {
        Play().FinishLevel();
        engine.StepFrames(1);
    }
    // Below the level: the bottle dies at its next frame.
    void Crash() {
        Bottle().body->SetPosition({BottlePosition().x, -2.0f, 0.0f});
        engine.StepFrames(2);
    }
};

TEST_F(BottleFlowTest, TheRewardIsReadAfterTheLevelRises) {
    struct Case {
        int level, reward;
    };
    Start();
    // The cases sit on both sides of each boundary: 4 and 5, 29 and 30, 59 and 60. The amount goes
    // up by 75 at each of them, from 75 to 300, and the last level, 299, still gets 300.
    for (Case c : {Case{0, 75}, Case{4, 75}, Case{5, 150}, Case{29, 150}, Case{30, 225}, Case{59, 225}, Case{60, 300},
                   Case{299, 300}}) {
        Data().CurrentLevel = c.level;
        EXPECT_EQ(Manager().GemsReward(), c.reward) << c.level;
    }
    // A win at level 4 counts for level 5.
    Data().CurrentLevel = 4;
    Manager().LevelRestart();
    Manager().StartGame();
    Win();
    EXPECT_EQ(Data().CurrentLevel, 5);
    // Read after the win, so the band of level 5 applies: 150, not the 75 that level 4 gives in
    // the cases above.
    EXPECT_EQ(Manager().GemsReward(), 150);
}

TEST_F(BottleFlowTest, TheLastLevelIsReplayed) {
    Start(299);
    Manager().StartGame();
    Win();
    EXPECT_EQ(Manager().CurrentState(), State::GameFinish);
    // Levels count from 0 and 299 is the last, so a win here must not raise the record to 300.
    EXPECT_EQ(Data().CurrentLevel, 299);
}

TEST_F(BottleFlowTest, ACrashAfterTheFinishKeepsTheWin) {
    Start();
    Manager().StartGame();
    Win();
    Crash();
    EXPECT_TRUE(Play().IsWon);
    // Raised once, from 0 to 1: the crash neither takes the level back nor adds another.
    EXPECT_EQ(Data().CurrentLevel, 1);
    EXPECT_TRUE(log.Contains("[GPC] FInish... isWon:True"));
    // The whole log is searched, so a second finish reported by the crash would fail here.
    EXPECT_FALSE(log.Contains("isWon:False"));
}

TEST_F(BottleFlowTest, AFinishAfterACrashChangesNothing) {
    Start();
    Manager().StartGame();
    Crash();
    EXPECT_TRUE(log.Contains("Bottle died"));
    EXPECT_TRUE(log.Contains("[GPC] FInish... isWon:False"));
    // The loss is already settled, so this late call must neither turn IsWon true nor raise the
    // level from 0.
    Play().FinishLevel();
    EXPECT_FALSE(Play().IsWon);
    EXPECT_EQ(Data().CurrentLevel, 0);
}

TEST_F(BottleFlowTest, ACrashInTheMenuOpensNothing) {
    Start();
    Crash();
    EXPECT_EQ(Bottle().CurrentState(), bottle_flip::BottleControl::State::Died);
    EXPECT_EQ(Manager().CurrentState(), State::MainMenu);
}

TEST_F(BottleFlowTest, TheReviveActsOnlyOnALossWhoseVideoWasAskedFor) {
    Start();
    // In the menu, in play and after a win: one line, nothing else.
    EXPECT_TRUE(hub::RewardTargets::Grant(BootleGameManager::GAME_INDEX));
    EXPECT_EQ(Manager().CurrentState(), State::MainMenu);
    Manager().StartGame();
    Manager().LevelRevive();
    EXPECT_EQ(Manager().CurrentState(), State::GamePlay);
    Crash();
    ASSERT_EQ(Manager().CurrentState(), State::GameFinish);
    // Lost, but not asked for.
    Manager().LevelRevive();
    EXPECT_EQ(Manager().CurrentState(), State::GameFinish);
    Manager().ReviveRequested();
    // Emptied so that the GamePlay line looked for below can only come from the revive, not from
    // StartGame above.
    log.Clear();
    Manager().LevelRevive();
    EXPECT_EQ(Manager().CurrentState(), State::GamePlay);
    EXPECT_EQ(Play().CurrentState(), PlayState::Run);
    EXPECT_FALSE(Play().IsWon);
    EXPECT_TRUE(log.Contains("[GameManagerFSM] OnChange: GamePlay"));
    engine.StepFrames(10);
    EXPECT_FALSE(Bottle().IsInAir()); // it waits for the next press
    EXPECT_EQ(Bottle().CurrentState(), bottle_flip::BottleControl::State::Grounded);
    // A second grant of the same video does nothing.
    Manager().LevelRevive();
    // The first revive used up the request, so this one is refused. The log was cleared after the
    // earlier refusals, so they cannot satisfy this check.
    EXPECT_TRUE(log.Contains("no revive on offer"));
}

TEST_F(BottleFlowTest, SpaceKicksOnlyInPlayAndShiftSlowsTime) {
    Start();
    engine.StepFrames(5);
    input.KeyPress(engine::KeyCode::Space);
    engine.StepFrames(2);
    EXPECT_FALSE(Bottle().IsInAir());
    EXPECT_EQ(Manager().CurrentState(), State::MainMenu);
    Manager().StartGame();
    // The bottle is put on the checkpoint and given ten frames to come to rest, so the kick starts
    // from the ground.
    Bottle().SpawnAtPosition(World().LastCheckpoint());
    engine.StepFrames(10);
    input.KeyPress(engine::KeyCode::Space);
    engine.StepFrames(2);
    EXPECT_TRUE(Bottle().IsInAir());
    input.KeyDown(engine::KeyCode::LeftShift);
    engine.StepFrames(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
    // Disabled while slowed: time runs again.
    Bottle().SetEnabled(false);
    // The time scale belongs to the whole engine, not to the bottle. Left at 0.01, it would keep
    // everything slow with no enabled bottle to set it back.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(BottleFlowTest, OneBackdropPressStartsAndKicksOnce) {
    Start();
    engine.StepFrames(5);
    // The handler is called directly, so this test does not depend on screen positions or on what
    // lies under the pointer.
    auto* backdrop = engine::GameObject::Find("Backdrop")->GetComponent<bottle_flip::BackdropPress>();
    engine::PointerEventData press;
    backdrop->OnPointerDown(press);
    EXPECT_EQ(Manager().CurrentState(), State::GamePlay);
    // One press does both jobs: the count is 1, not 0 (a start without a kick) or 2 (the same
    // press taken twice).
    EXPECT_EQ(Bottle().Jumps(), 1);
    engine.StepFrames(5);
    backdrop->OnPointerDown(press);
    EXPECT_EQ(Bottle().Jumps(), 2);
}

TEST_F(BottleFlowTest, TheCameraFollowsForwardOnlyUnlessTheAlternateModeIsOn) {
    Start();
    auto& follow = *bottle_flip::CameraFollow::Instance;
    engine::GameObject* target = engine::GameObject::Create("Target");
    follow.trackingObject = target->transform();
    follow.offset = {2.0f, 0.0f, 0.0f};
    const float y = follow.transform()->position().y;
    struct Step {
        float bottleX, rigX;
    };
    target->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    follow.Align();
    // After Align the rig stands at 10. From then on it takes the target's x less the offset of 2,
    // but only when that is further on: 11.5 gives 9.5, so it stays; 12.5 gives 10.5, so it moves;
    // 9 gives 7, so it stays at 12. The target's height of 3 never reaches the rig.
    for (Step s : {Step{10.0f, 10.0f}, Step{11.5f, 10.0f}, Step{12.5f, 10.5f}, Step{14.0f, 12.0f}, Step{9.0f, 12.0f}}) {
        target->transform()->SetPosition({s.bottleX, 3.0f, 0.0f});
        engine.StepFrames(1);
        EXPECT_NEAR(follow.transform()->position().x, s.rigX, 1e-4f) << s.bottleX;
        EXPECT_FLOAT_EQ(follow.transform()->position().y, y);
    }
    Data().SetAlternateCameraModeEnabled(true);
    target->transform()->SetPosition({9.0f, 3.0f, 0.0f});
    engine.StepFrames(1);
    // In this mode the rig may go back: 9 less 2 is 7, although it stood at 12.
    EXPECT_NEAR(follow.transform()->position().x, 7.0f, 1e-4f);
}

TEST_F(BottleFlowTest, TheAlternateCameraObeysTheSceneSwitchAtStartAndOnChange) {
    Start();
    engine::GameObject* standard = engine::GameObject::Find("StandardCamera");
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(engine::GameObject::Find("AlternateCamera"), nullptr);
    Data().SetAlternateCameraModeEnabled(true);
    EXPECT_FALSE(standard->activeSelf());
    EXPECT_NE(engine::GameObject::Find("AlternateCamera"), nullptr);
    Data().SetAlternateCameraModeEnabled(false);
    EXPECT_TRUE(standard->activeSelf());
    // The scene's switch outranks the player's setting. The mode was turned off just before, so
    // turning it on again is a real change that the switch has to stop.
    bottle_flip::GameSettings::Instance->alternateCameraModeEnabled = false;
    Data().SetAlternateCameraModeEnabled(true);
    EXPECT_TRUE(standard->activeSelf());
    EXPECT_FALSE(Manager().AlternateCameraModeActive());
}

TEST(CameraFovTest, NarrowScreensWidenTheVerticalView) {
    engine::Engine engine;
    struct Case {
        float w, h, fov;
    };
    // The horizontal angle is held at what 60 degrees gives on a 9:16 screen. For 1080x2340,
    // tan(30) * 0.5625 / 0.4615 is about 0.7036, whose arctangent doubled is 70.26. The wider
    // 1536x2048 would come out below 60 and is kept at 60.
    for (Case c : {Case{1080, 1920, 60.0f}, Case{1080, 2340, 70.26f}, Case{1440, 3200, 71.64f}, Case{1536, 2048, 60.0f},
                   Case{540, 960, 60.0f}}) {
        bottle_flip::CameraFovAdjuster adjuster;
        EXPECT_NEAR(adjuster.FovFor(c.w, c.h), c.fov, 0.01f) << c.w << "x" << c.h;
        // The factor turns radians into degrees; 35.98 is twice the arctangent of tan(30) * 9 /
        // 16.
        EXPECT_NEAR(adjuster.hFovRads * 57.29578f, 35.98f, 0.01f);
    }
}

} // namespace

namespace {

// Pixels have their origin at the bottom left.
TEST_F(BottleFlowTest, AMousePressInTheMiddleOfTheScreenStartsThenKicks) {
    Start();
    engine.StepFrames(5);
    input.Click({270.0f, 420.0f});
    // The click travels through the input system and has to find the backdrop by position, so its
    // effect is visible only after frames have run.
    engine.StepFrames(2);
    EXPECT_EQ(Manager().CurrentState(), State::GamePlay);
    EXPECT_EQ(Bottle().Jumps(), 1);
    engine.StepFrames(10);
    input.Click({270.0f, 420.0f});
    engine.StepFrames(2);
    EXPECT_EQ(Bottle().Jumps(), 2);
}

} // namespace
