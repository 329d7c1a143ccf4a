/*
 * Works out how fast the head climbs and how long it must wait between hits. A reported hit closes
 * the gate behind CanHit and starts a delay read from a curve by the number of hits in a row on
 * that block. FixedUpdate counts the delay down and reopens the gate, while VerticalSpeed uses the
 * full delay to make sure the head is back at the block in time.
 */
#include "games/snake/BallMovementManager.h"

#include "games/snake/Ball.h"
#include "games/snake/BallManager.h"
#include "games/snake/Block.h"

#include "framework/support/simple_game/ScoreManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Quarnish {

engine::Ref<BallMovementManager> BallMovementManager::instance;

void BallMovementManager::Awake() {
    engine::ClaimInstance(instance, this, engine::InstancePolicy::FirstStaysLogged);
}

void BallMovementManager::OnDestroy() {
    hitBlockReturned.Reset();
    if (instance.get() == this)
        instance.reset();
}

float BallMovementManager::VerticalSpeed() {
    auto* scores = GameFramework::SimpleGame::ScoreManager::Instance();
    const int score = scores ? scores->Score() : 0;
    // Whole steps only: with the defaults a score of 120 gives 120 / 50 = 2 steps of 10, a share
    // of 0.2 and a speed of 5 + 10 * 0.2 = 7.
    const int steps = verticalSpeedAccelerationStepValue > 0 ? score / verticalSpeedAccelerationStepValue : 0;
    const float share =
        verticalSpeedAccelerationStepCount > 0
            ? engine::Mathf::Clamp01(static_cast<float>(steps) / static_cast<float>(verticalSpeedAccelerationStepCount))
            : 1.0f;
    float speed = verticalSpeed + (verticalSpeedMax - verticalSpeed) * share;

    BallManager* balls = BallManager::Instance();
    Ball* head = balls ? balls->MainBall() : nullptr;
    Block* block = CurrentHitBlock();
    if (wasHittingLastFrame && currentDelayBetweenHits > 0.0f && head && block) {
        // The gap runs from the top of the head to the block's centre. A gap of 1.5 with a delay
        // of 0.25 asks for at least 6. At zero or below, the last computed minimum stays in force.
        const float gap = block->transform()->position().y - (head->transform()->position().y + head->Radius());
        if (gap > 0.0f)
            currentMinSpeedForHit = gap / currentDelayBetweenHits;
        speed = std::max(currentMinSpeedForHit, speed);
        if (speed > 100.0f)
            engine::LogError(engine::Str("speed : ", speed));
    }
    return speed;
}

void BallMovementManager::NotifyBallHitBlock(Block* block) {
    isHitting = true;
    int count = 1;
    if (block != CurrentHitBlock())
        SetCurrentHitBlock(block);
    else
        count = currentBlockHitCount + 1;
    currentBlockHitCount = count;
    const float delay = delayBetweenHitByHitCountCurve.Evaluate(static_cast<float>(count));
    // One copy counts down in FixedUpdate; the other keeps the full delay, because the speed floor
    // and the animation speed both divide by it.
    currentDelayBetweenHits = remainingTimeBeforeCanHitAgain = delay;
}

float BallMovementManager::BlockHitAnimationSpeed() const {
    const auto& keys = delayBetweenHitByHitCountCurve.keys();
    if (currentDelayBetweenHits <= 0.0f || keys.empty())
        return 1.0f;
    return keys.front().value / currentDelayBetweenHits;
}

Block* BallMovementManager::CurrentHitBlock() const {
    Block* block = currentHitBlock.get();
    return block && !block->PoolInstanceIsDestroyed() ? block : nullptr;
}

void BallMovementManager::SetCurrentHitBlock(Block* block) {
    if (block == currentHitBlock.get())
        return;
    hitBlockReturned.Reset();
    currentHitBlock = block;
    if (block)
        hitBlockReturned = block->onDestroyPoolInstance.Subscribe([this] {
            // Without this, the same block reused from the pool would still match the reference
            // and carry on its old hit count.
            currentHitBlock.reset();
            hitBlockReturned.Reset();
        });
}

void BallMovementManager::FixedUpdate() {
    if (!isHitting) {
        wasHittingLastFrame = false;
        return;
    }
    // Stays true through the step that reopens the gate and falls on the next one, so the speed
    // floor outlasts the delay by one physics step.
    wasHittingLastFrame = true;
    remainingTimeBeforeCanHitAgain -= engine::Time::fixedDeltaTime();
    if (remainingTimeBeforeCanHitAgain <= 0.0f) {
        isHitting = false;
        remainingTimeBeforeCanHitAgain = 0.0f;
    }
}

} // namespace Quarnish
