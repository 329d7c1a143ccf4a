// What the built scene holds and how its pieces talk: the start, the change
// streams, the shared progress record, models, markers, the finish and the
// loudspeakers.
#include "tests/games/bottle_flip/scene/BottleSceneFixture.h"

#include "games/bottle_flip/core/BottlesSettings.h"
#include "games/bottle_flip/core/Cameras.h"
#include "games/bottle_flip/core/FinishTrigger.h"
#include "games/bottle_flip/core/GameSettings.h"
#include "games/bottle_flip/core/LevelColorData.h"
#include "games/bottle_flip/ui/BottleUIManager.h"

#include "hub/RewardTargets.h"

#include "engine/core/LayerMask.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics.h"

#include <utility>
#include <vector>

namespace {

using bottle_flip::BottleControl;

// The spawn point is read before the thirty frames and the bottle's position after them, so the
// test shows that the bottle stays and rests there, not merely that it was placed there.
TEST_F(BottleSceneFixture, TheLevelIsBuiltWithTheBottleStandingAtItsStart) {
    Start();
    EXPECT_EQ(Manager().CurrentState(), State::MainMenu);
    ASSERT_EQ(World().Rooms().size(), 3u);
    // Index 1, not 0, holds the start. The required distance in the progress test is measured from
    // this same spawn point.
    const engine::Vector3 spawn = World().Rooms()[1]->SpawnPointPos();
    engine.StepFrames(30);
    const engine::Vector3 at = BottlePosition();
    EXPECT_NEAR(at.x, spawn.x, 0.05f);
    EXPECT_NEAR(at.y, spawn.y + 0.5f, 0.05f);
    EXPECT_EQ(Bottle().CurrentState(), BottleControl::State::Grounded);
    EXPECT_FALSE(log.Contains("Bottle died"));
    engine::GameObject* bottle = engine::GameObject::Find("Bottle");
    ASSERT_NE(bottle, nullptr);
    EXPECT_EQ(bottle->tag, "Player");
    // The in-level machine has entered no state of its own while the manager is still at the main
    // menu.
    EXPECT_EQ(Play().CurrentState(), PlayState::Undefined);
    EXPECT_TRUE(log.Contains("[GameManagerFSM] OnChange: MainMenu"));
}

// Both subscriptions are made after Start, so the lists hold just the changes that StartGame and
// FinishLevel cause. In the play machine 1 is Start and 2 is Run; in the game machine 0 is
// MainMenu.
TEST_F(BottleSceneFixture, BothMachinesReportTheirChangesAsPairs) {
    Start();
    std::vector<std::pair<int, int>> play, game;
    auto p = Play().StateChangeAsObservable().Subscribe(
        [&](const auto& c) { play.emplace_back(static_cast<int>(c.oldState), static_cast<int>(c.newState)); });
    auto g = Manager().StateChangeAsObservable().Subscribe(
        [&](const auto& c) { game.emplace_back(static_cast<int>(c.oldState), static_cast<int>(c.newState)); });
    Manager().StartGame();
    // {Start, Run} twice, never a change into Start.
    EXPECT_EQ(play, (std::vector<std::pair<int, int>>{{1, 2}, {1, 2}}));
    EXPECT_EQ(game, (std::vector<std::pair<int, int>>{{0, 1}}));
    // One call moves both machines: the play machine goes from 2 to 3 and the manager from 1 to 2.
    // No frame is stepped before the checks, so the manager has to follow within the call itself.
    Play().FinishLevel();
    EXPECT_EQ(play.back(), std::make_pair(2, 3));
    EXPECT_EQ(game.back(), std::make_pair(1, 2));
}

TEST_F(BottleSceneFixture, TheInLevelControllerAndTheScreensShareOneProgressRecord) {
    Start();
    auto* screens = bottle_flip::BottleUIManager::Instance();
    ASSERT_NE(screens, nullptr);
    // This compares pointers, not values: the HUD and the controller must hold the very same
    // record, or progress written by one would never reach the other.
    EXPECT_EQ(screens->ProgressControl(), Play().ProgressControl());
    Manager().StartGame();
    auto& progress = *Play().ProgressControl();
    EXPECT_EQ(progress.CurrentLevel, 0);
    // The second-to-last room's end minus the first room's spawn.
    const auto& rooms = World().Rooms();
    // With three rooms, size minus 2 is 1, so the end and the spawn here belong to the same room.
    EXPECT_FLOAT_EQ(progress.DistanceRequired, rooms[rooms.size() - 2]->EndPointPos().x - rooms[1]->SpawnPointPos().x);
    // The record is driven by hand through its three ranges: half the distance gives 0.5, three
    // times the distance is held at 1, and a required distance of 0 gives 0 instead of dividing 4
    // by 0. The zero case comes last because it overwrites the distance the other two need.
    progress.UpdateDistance(progress.DistanceRequired * 0.5f);
    EXPECT_FLOAT_EQ(progress.CurrentProgressNormalized, 0.5f);
    progress.UpdateDistance(progress.DistanceRequired * 3.0f);
    EXPECT_FLOAT_EQ(progress.CurrentProgressNormalized, 1.0f);
    progress.DistanceRequired = 0.0f;
    progress.UpdateDistance(4.0f);
    EXPECT_FLOAT_EQ(progress.CurrentProgressNormalized, 0.0f);
}

TEST_F(BottleSceneFixture, ChoosingABottleSwapsItsModel) {
    Start();
    engine::Transform* root = Bottle().modelRoot.get();
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(root->GetChild(0)->gameObject()->name, "BottleModel0");
    Data().SetCurrentBottle(bottle_flip::EBottleType::BottleSpecial2);
    // A frame is stepped before counting, which gives a removal that waits for the end of the
    // frame its turn. A count of 1 then means that the old model is gone, not that the new one was
    // added beside it.
    engine.StepFrames(1);
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(root->GetChild(0)->gameObject()->name, "BottleModel23");
    // Every type has an entry in the catalogue, the special ones in their own list.
    const auto& catalogue = *Bottle().bottlesSettings;
    // The cast walks the enum by number, so the types have to run from 0 to BOTTLE_TYPE_COUNT - 1
    // without gaps. A failure prints the number of the missing type.
    for (int type = 0; type < bottle_flip::BOTTLE_TYPE_COUNT; ++type)
        EXPECT_NE(catalogue.GetBottleData(static_cast<bottle_flip::EBottleType>(type)), nullptr) << type;
    EXPECT_EQ(catalogue.specialBottleList.size(), 3u);
}

TEST_F(BottleSceneFixture, CheckpointMarkersStandAtTheSpawnPointsAtRoomHeight) {
    Start(5);
    const auto& rooms = World().Rooms();
    ASSERT_GE(rooms.size(), 4u);
    // The first and the last room are left out. With four rooms, i takes the values 1 and 2.
    for (std::size_t i = 1; i + 1 < rooms.size(); ++i) {
        engine::Transform* marker = rooms[i]->CheckpointMarker();
        ASSERT_NE(marker, nullptr) << i;
        EXPECT_EQ(marker->parent(), rooms[i]->spawnPoint.get());
        const engine::Vector3 local = rooms[i]->spawnPoint->localPosition();
        // The marker is a child of the spawn point, so its offset cancels the parent's y and z and
        // keeps x. For an unrotated, unscaled spawn point at (3, 2, 1), the offset (0, -2, -1)
        // puts the marker at (3, 0, 0) in the spawn point's parent.
        EXPECT_EQ(marker->localPosition(), engine::Vector3(0.0f, -local.y, -local.z));
    }
}

TEST_F(BottleSceneFixture, TheFinishTriggerWinsForThePlayerOnly) {
    Start();
    Manager().StartGame();
    auto* finish = engine::FindObjectOfType<bottle_flip::FinishTrigger>();
    ASSERT_NE(finish, nullptr);
    engine::BoxCollider* other = engine::GameObject::Create("Box")->AddComponent<engine::BoxCollider>();
    // The stranger's box goes first: after a win IsWon would already be true and this check would
    // prove nothing. The handler is called directly, so no physics step is needed to bring the
    // colliders together.
    finish->OnTriggerEnter(*other);
    EXPECT_FALSE(Play().IsWon);
    finish->OnTriggerEnter(*Bottle().box);
    EXPECT_TRUE(Play().IsWon);
    EXPECT_TRUE(log.Contains("Bottle was reached the finish point"));
    EXPECT_EQ(Manager().CurrentState(), State::GameFinish);
}

TEST_F(BottleSceneFixture, OneLoudspeakerSoundInTenSeconds) {
    Start();
    EXPECT_EQ(Manager().loudspeakerSounds.size(), 3u);
    Manager().PlayLoudspeaker();
    EXPECT_FALSE(Manager().loudspeakersEnabled);
    // 9.5 seconds lie just short of the ten and the next 0.6 bring the total to 10.1, so the two
    // checks sit on either side of the limit. The flag drops inside PlayLoudspeaker, before any
    // time passes.
    engine.StepSeconds(9.5f);
    EXPECT_FALSE(Manager().loudspeakersEnabled);
    engine.StepSeconds(0.6f);
    EXPECT_TRUE(Manager().loudspeakersEnabled);
}

TEST_F(BottleSceneFixture, TheLevelStepsDownAndColoursComeByLevel) {
    Start(3);
    Manager().DecreaseLevel();
    EXPECT_EQ(Data().CurrentLevel, 2);
    // Level 0 is the floor: a step down from 3 gives 2, but from 0 it stays at 0.
    Data().CurrentLevel = 0;
    Manager().DecreaseLevel();
    EXPECT_EQ(Data().CurrentLevel, 0);
    // The count is asserted first because the next check rests on it: level 10 over 8 colour sets
    // wraps round to index 2.
    ASSERT_EQ(Manager().levelColors->configColors.size(), 8u);
    EXPECT_EQ(Manager().levelColors->ForLevel(10).wallColor, Manager().levelColors->configColors[2].wallColor);
}

TEST_F(BottleSceneFixture, TheLayersAreNamedAndTheIgnoreRowClearedOnUnload) {
    Start();
    const int ground = engine::LayerMask::NameToLayer("Ground");
    const int ignore = engine::LayerMask::NameToLayer("IgnoreCollision");
    ASSERT_GE(ground, 8);
    ASSERT_GE(ignore, 8);
    // The ignore table belongs to the engine's physics and not to the scene, so it would outlive
    // the game. Each pair set here must therefore be cleared on unload, or the scenes loaded next
    // would still miss these collisions.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(ignore, 0));
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(ignore, ground));
    engine.LoadSceneNow("HubTest");
    engine.StepFrames(1);
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(ignore, 0));
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(ignore, ground));
    // Nothing of the game answers once it is gone.
    EXPECT_EQ(bottle_flip::BootleGameManager::Instance(), nullptr);
    EXPECT_FALSE(hub::RewardTargets::HasTarget(bottle_flip::BootleGameManager::GAME_INDEX));
}

TEST_F(BottleSceneFixture, ASecondVisitBuildsAWorkingScene) {
    Start();
    Manager().StartGame();
    // The first visit is left in the middle of a level, so the second one has to begin at the main
    // menu on its own and not carry on from the old state.
    engine.LoadSceneNow("HubTest");
    engine.StepFrames(1);
    engine.LoadSceneNow(bottle_flip::BottleFlipScene::NAME);
    engine.StepFrames(2);
    EXPECT_EQ(Manager().CurrentState(), State::MainMenu);
    Data().AddGems(5); // the record outlives the first visit's listeners
    Manager().StartGame();
    EXPECT_EQ(Play().CurrentState(), PlayState::Run);
    // Reading the name through Instance shows that it leads to a live object after the first scene
    // has been unloaded.
    EXPECT_EQ(bottle_flip::GameSettings::Instance->gameObject()->name, "GameSettings");
}

} // namespace

#include "engine/animation/Animator.h"

namespace {

TEST_F(BottleSceneFixture, ACheckpointPlaysWhenTheBottlePassesAndChangesNothingElse) {
    Start(5);
    engine::Transform* marker = World().Rooms()[2]->CheckpointMarker();
    ASSERT_NE(marker, nullptr);
    auto* checkpoint = marker->gameObject()->GetComponent<bottle_flip::Checkpoint>();
    ASSERT_TRUE(checkpoint && checkpoint->thisAnimator);
    // The animator needs a frame to enter its first state before that state can be read. The
    // checks after each trigger call step two frames for the same reason, so that a change would
    // have had time to show.
    engine.StepFrames(1);
    EXPECT_TRUE(checkpoint->thisAnimator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    engine::BoxCollider* other = engine::GameObject::Create("Box")->AddComponent<engine::BoxCollider>();
    checkpoint->OnTriggerEnter(*other);
    engine.StepFrames(2);
    EXPECT_TRUE(checkpoint->thisAnimator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // The value is taken just before the bottle's own pass, so the comparison at the end isolates
    // what the checkpoint does: it plays its animation and leaves the world's stored checkpoint
    // alone.
    const engine::Vector3 before = World().LastCheckpoint();
    checkpoint->OnTriggerEnter(*Bottle().box);
    engine.StepFrames(2);
    EXPECT_TRUE(checkpoint->thisAnimator->GetCurrentAnimatorStateInfo(0).IsName("Use"));
    EXPECT_EQ(World().LastCheckpoint(), before);
}

} // namespace
