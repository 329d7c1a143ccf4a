#pragma once
// The tuning of the head's movement and the hit pacing that spaces
// consecutive hits on the same block.
#include "framework/support/SubscriptionSlot.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Quarnish {

class Block;

class BallMovementManager : public engine::Behaviour {
public:
    int verticalSpeedAccelerationStepValue = 50;
    int verticalSpeedAccelerationStepCount = 10;
    float verticalSpeedMax = 15.0f;
    float verticalSpeed = 5.0f;
    float verticalSmoothTime = 0.15f;
    float horizontalCentimeterToWorldUnit = 5.0f;
    bool limitHorizontalSpeed = true;
    float horizontalSpeedMax = 5.0f;
    float horizontalSmoothTime = 0.15f;
    float horizontalAmplitudeMax = 5.275f;
    float verticalToHorizontalTreshold = 20.0f;
    float verticalToHorizontalWeight = 1.0f;
    bool maxSpeedRectification = true;
    bool normalStickControl = false;
    float normalStickHorizontalSpeed = 5.0f;
    float normalStickHorizontalAmplitudeInCentimeter = 3.0f;
    bool useSwipe = false;
    float swipeVelocityMax = 5.0f;
    engine::AnimationCurve delayBetweenHitByHitCountCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float minBlockHitAnimationSpeed = 1.0f; // read by nothing

    static BallMovementManager* Instance() { return instance.get(); }

    // The climbing speed now: by the score, and never slower than what
    // brings the head back to the block it is breaking in time.
    float VerticalSpeed();
    bool CanHit() const { return !isHitting; }
    void NotifyBallHitBlock(Block* block);
    // The curve's first value over the running delay; 1 when there is no delay.
    float BlockHitAnimationSpeed() const;
    Block* CurrentHitBlock() const;
    void SetCurrentHitBlock(Block* block);
    int CurrentBlockHitCount() const { return currentBlockHitCount; }
    float RemainingTimeBeforeCanHitAgain() const { return remainingTimeBeforeCanHitAgain; }
    float CurrentMinSpeedForHit() const { return currentMinSpeedForHit; }

    float VerticalSmoothTime() const { return verticalSmoothTime; }
    float HorizontalCentimeterToWorldUnit() const { return horizontalCentimeterToWorldUnit; }
    float HorizontalSpeedMax() const { return horizontalSpeedMax; }
    float HorizontalSmoothTime() const { return horizontalSmoothTime; }
    float HorizontalAmplitudeMax() const { return horizontalAmplitudeMax; }

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    static engine::Ref<BallMovementManager> instance;
    bool wasHittingLastFrame = true;
    bool isHitting = true;
    float currentDelayBetweenHits = 0.0f;
    float currentBlockAnimationSpeed = 0.0f; // read by nothing
    float remainingTimeBeforeCanHitAgain = 0.0f;
    engine::Ref<Block> currentHitBlock;
    int currentBlockHitCount = 0;
    float currentMinSpeedForHit = 0.0f;
    GameFramework::SubscriptionSlot hitBlockReturned;
};

} // namespace Quarnish
