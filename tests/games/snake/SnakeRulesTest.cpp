// The snake game's smaller rules in its scene: climbing speed, block hits and
// their animation speed, the view's size, the spawner window, the sounds and
// the managed restart.
#include "SnakeFixture.h"

#include "games/snake/BallMovementManager.h"
#include "games/snake/BlockColorManager.h"
#include "games/snake/BlockFxFactory.h"
#include "games/snake/Block_Collider.h"
#include "games/snake/CameraAdaptSizeToKeepSameWidth.h"
#include "games/snake/CameraFollowController.h"
#include "games/snake/SoundSnake.h"
#include "games/snake/Spawner.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasSystem.h"

using Quarnish::BallMovementManager;

namespace {

// The cases close in on the diagonal from both sides. (0.7, 0.71) leans about 44.6 degrees from
// straight up and hits, (0.71, 0.7) about 45.4 and misses. The exact diagonal misses too, so the
// limit itself is excluded.
TEST(BlockColliderRules, OnlyAPushFromBelowWithin45DegreesHits) {
    const std::pair<engine::Vector2, bool> cases[] = {
        {{0.0f, 1.0f}, true},  {{0.7f, 0.71f}, true},  {{-0.7f, 0.71f}, true},      {{0.71f, 0.7f}, false},
        {{1.0f, 0.0f}, false}, {{0.0f, -1.0f}, false}, {{0.7071f, 0.7071f}, false},
    };
    for (const auto& [normal, hits] : cases)
        EXPECT_EQ(Quarnish::Block_Collider::PushesFromBelow(normal), hits) << normal.x << ", " << normal.y;
}

// The size is half the view's height: width x screen height / screen width / 2, so 10.8 x 1920 /
// 1080 / 2 = 9.6, and 11.7 for 2340. A screen width of 0 cannot be divided by, and the last
// argument, 5, comes back instead.
TEST(CameraAdaptSizeRules, KeepsTheWidthWhateverTheScreen) {
    EXPECT_FLOAT_EQ(Quarnish::CameraAdaptSizeToKeepSameWidth::OrthographicSize(10.8f, 1080, 1920, 5.0f), 9.6f);
    EXPECT_FLOAT_EQ(Quarnish::CameraAdaptSizeToKeepSameWidth::OrthographicSize(10.8f, 1080, 2340, 5.0f), 11.7f);
    EXPECT_FLOAT_EQ(Quarnish::CameraAdaptSizeToKeepSameWidth::OrthographicSize(10.8f, 0, 2340, 5.0f), 5.0f);
}

TEST_F(SnakeFixture, ClimbingSpeedGrowsWithTheScore) {
    Open(false);
    auto* scores = GameFramework::SimpleGame::ScoreManager::Instance();
    // The speeds fit 5 plus one for each full 50 points, up to 15: 499 holds nine full steps and
    // gives 14, 500 reaches the limit, and 10000 stays there. Both sides of a step are tried, to
    // catch rounding.
    const std::pair<int, float> cases[] = {{0, 5}, {49, 5}, {50, 6}, {499, 14}, {500, 15}, {10000, 15}};
    for (const auto& [score, speed] : cases) {
        scores->Set_Score(score);
        EXPECT_FLOAT_EQ(BallMovementManager::Instance()->VerticalSpeed(), speed) << score;
    }
}

TEST_F(SnakeFixture, BlockHitsLowerTheValueAndTheLastOneBreaksTheBlock) {
    Open(false);
    auto* movement = BallMovementManager::Instance();
    Quarnish::Block* block = MakeBlock(3, {0.0f, 50.0f, 0.0f});
    // The movement manager is told first, because it keeps the hit count from which the animation
    // speed follows.
    movement->NotifyBallHitBlock(block);
    block->Hit();
    EXPECT_EQ(block->Value(), 2);
    EXPECT_EQ(block->valueTextComponent->text, "2");
    // The wanted colour is asked for by the new value, so the check does not depend on how the
    // ramp is set. Green is compared because it is the channel that rises from 2 to 3.
    const engine::Color two = Quarnish::BlockColorManager::Instance()->GetBlockColor(2);
    EXPECT_FLOAT_EQ(block->colorImage->color.g, two.g);
    EXPECT_TRUE(block->animator->enabled());
    EXPECT_FLOAT_EQ(block->animator->GetFloat("speed"), 1.0f); // the scene's curve: 0.12 s first, so 1

    Quarnish::Block* last = MakeBlock(1, {4.0f, 50.0f, 0.0f});
    // Read before the hit, so that the borrowed effect shows as one less and its return as the
    // same number, whatever the pool's size.
    const std::size_t idleFx = Quarnish::BlockFxFactory::Instance()->IdleCount();
    last->Hit();
    EXPECT_TRUE(last->PoolInstanceIsDestroyed());
    EXPECT_EQ(Quarnish::BlockFxFactory::Instance()->IdleCount(), idleFx - 1); // its effect plays at its place
    Wait(1.0f);
    EXPECT_EQ(Quarnish::BlockFxFactory::Instance()->IdleCount(), idleFx); // and goes back when done
}

TEST_F(SnakeFixture, AHitDelayOfZeroLeavesTheAnimationSpeedAtOne) {
    Open(false);
    auto* movement = BallMovementManager::Instance();
    Quarnish::Block* block = MakeBlock(9, {0.0f, 50.0f, 0.0f});
    // The speed is the curve's first delay divided by the delay at the current hit count. A curve
    // of zeros would make that 0 / 0, and the speed must stay at 1.
    movement->delayBetweenHitByHitCountCurve = engine::AnimationCurve::Constant(0.0f, 10.0f, 0.0f);
    movement->NotifyBallHitBlock(block);
    EXPECT_FLOAT_EQ(movement->BlockHitAnimationSpeed(), 1.0f);
    movement->delayBetweenHitByHitCountCurve = engine::AnimationCurve({{0.0f, 0.3f}, {10.0f, 0.15f}});
    movement->NotifyBallHitBlock(block);
    // The count belongs to the block and survives the change of curve: this was the second hit on
    // the same one.
    EXPECT_EQ(movement->CurrentBlockHitCount(), 2);
    // The delay at 2 is read from the curve instead of written as a number, since it depends on
    // how the curve is smoothed. Were it straight, it would be 0.27 and the speed about 1.11.
    EXPECT_NEAR(movement->BlockHitAnimationSpeed(), 0.3f / movement->delayBetweenHitByHitCountCurve.Evaluate(2.0f),
                1e-5f);
    movement->NotifyBallHitBlock(MakeBlock(2, {2.0f, 50.0f, 0.0f}));
    EXPECT_EQ(movement->CurrentBlockHitCount(), 1); // a different block starts again
}

TEST_F(SnakeFixture, OnTallScreensTheSpawnerWindowReachesPastTheView) {
    Open(false);
    Quarnish::Spawner* spawner = Quarnish::Spawner::Instance();
    engine::Camera* camera = engine::Camera::main();
    const float y = spawner->transform()->position().y;
    // 9.6 and 11.7 are the view sizes of a 1080 x 1920 and a 1080 x 2340 screen. The window must
    // follow a change of the camera at once, so its bounds may not be remembered from the start of
    // the scene.
    camera->orthographicSize = 9.6f;
    EXPECT_FLOAT_EQ(spawner->WindowTop(), y + 9.6f);
    EXPECT_FLOAT_EQ(spawner->Bottom(), y - 9.6f);
    camera->orthographicSize = 11.7f;
    EXPECT_FLOAT_EQ(spawner->WindowTop(), y + 11.7f);
    EXPECT_FLOAT_EQ(spawner->Bottom(), y - 11.7f);
}

TEST_F(SnakeFixture, AnItemThatFellBelowTheWindowGoesBackAtTheNextPhysicsStep) {
    Open(false);
    const float bottom = Quarnish::Spawner::Instance()->Bottom();
    Quarnish::Block* below = MakeBlock(5, {0.0f, bottom - 1.05f, 0.0f}); // top 0.05 below the line
    // The centre of this block is below the line as well. It stays because the top edge decides,
    // and that is still 0.05 above.
    Quarnish::Block* above = MakeBlock(5, {2.0f, bottom - 0.95f, 0.0f}); // top just above it
    Frames(1);
    EXPECT_TRUE(below->PoolInstanceIsDestroyed());
    EXPECT_FALSE(above->PoolInstanceIsDestroyed());
}

TEST_F(SnakeFixture, OverlappingEffectsPlayFromThreeCopiesAndFollowTheSwitch) {
    Open(false);
    Quarnish::SoundSnake* sound = Quarnish::SoundSnake::Instance();
    auto playing = [&] {
        int n = 0;
        for (std::size_t k = 0; k < 3; ++k)
            n += sound->SourceFXLoop[k]->isPlaying() ? 1 : 0;
        return n;
    };
    // Three sources serve the effect, so the count goes 1, 2, 3, 3: the fourth call has to reuse a
    // source that is still playing.
    for (int hit = 1; hit <= 4; ++hit) {
        sound->PlaySoundFXLoop(0);
        EXPECT_EQ(playing(), std::min(hit, 3));
    }
    sound->PlaySoundFXLoop(7); // no such effect: skipped with a warning
    Wait(0.5f);
    sound->SoundSfx = false;
    sound->PlaySoundFXLoop(0);
    EXPECT_EQ(playing(), 0);
}

TEST_F(SnakeFixture, AManagedRestartClearsTheTrackAndPutsTheCameraBack) {
    Open(false);
    Quarnish::Spawner* spawner = Quarnish::Spawner::Instance();
    engine::Transform* camera = engine::Camera::main()->transform();
    // Both start values are noted before the play, which moves the camera and the track.
    const engine::Vector3 cameraStart = camera->position();
    const float firstLine = spawner->LineBottom(0);
    Game().GameStart();
    Wait(3.0f);
    // Without lines already laid, the clearing checked below would prove nothing.
    ASSERT_GT(spawner->currentLine, 5);
    // Each hit costs the chain a ball, and the head is fetched again every time because it may
    // have changed. The blocks stand at y 200, far from the run.
    while (Snake().BallCount() > 0)
        Head()->Hit(MakeBlock(50, {4.0f, 200.0f, 0.0f}));
    Wait(6.0f); // the continue countdown runs out (no video without the hub)
    Game().Restart();
    // No frame runs between Restart and these checks, so the camera, the line counter and the pool
    // must be put right within the call itself. The chain and the new lines are looked at only
    // after a frame.
    EXPECT_FLOAT_EQ(camera->position().y, cameraStart.y);
    EXPECT_FLOAT_EQ(spawner->LineBottom(0), firstLine);
    EXPECT_EQ(spawner->currentLine, 0);
    auto* blocks = Quarnish::BlockFactory::Instance();
    EXPECT_EQ(blocks->IdleCount(), static_cast<std::size_t>(blocks->size)); // every block is back
    Frames(1);
    EXPECT_EQ(Snake().BallCount(), 5);
    EXPECT_GT(spawner->currentLine, 0); // the new track begins again above the view
}

} // namespace

namespace {

// The cover's texts and the continue, options and rate panels stand centred
// on the 540-wide canvas.
TEST_F(SnakeFixture, TheCoverTextsAndThePanelsAreCentred) {
    Open(false);
    for (const char* name : {"Score", "BestScoreLabel", "TapToPlay", "TapToRestart", "ContinuePanel", "OptionsPanel",
                             "RatePanel"}) {
        SCOPED_TRACE(name);
        engine::GameObject* object = nullptr;
        // If several objects bear the name, the last one visited is used.
        engine.ForEachObject([&](engine::GameObject& o) {
            if (o.name == name)
                object = &o;
        });
        ASSERT_NE(object, nullptr);
        // An object shows only when all its parents are active, so the whole chain is switched on,
        // which also opens panels that start closed.
        for (engine::Transform* t = object->transform(); t; t = t->parent())
            t->gameObject()->SetActive(true);
        std::optional<engine::Rect> rect = engine::CanvasSystem::ScreenRectOf(*object);
        ASSERT_TRUE(rect);
        EXPECT_NEAR(rect->center().x, 270.0f, 0.5f);
    }
}

} // namespace
