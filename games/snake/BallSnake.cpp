/*
 * Runs the chain of balls from launch to death and relaunch. The head moves by its own controller;
 * LateUpdate then records its position in the trail and spaces the other balls along it. Hit takes
 * the head out, trims the trail and hands steering to the next ball, or ends the game and
 * remembers where and on which block it happened. OnContinue uses that memory to launch again. The
 * front of balls, mainBall and points[0] all describe the head, so a change to one has to be
 * carried to the others.
 */
#include "games/snake/BallSnake.h"

#include "games/snake/Ball.h"
#include "games/snake/BallFactory.h"
#include "games/snake/BallManager.h"
#include "games/snake/Ball_MovementController.h"
#include "games/snake/Block.h"

#include "framework/support/game/Game.h"
#include "framework/support/simple_game/ContinueManager.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"

namespace Quarnish {

engine::Ref<BallSnake> BallSnake::instance;

void BallSnake::OnCreated() {
    if (!engine::ClaimInstance(instance, this, engine::InstancePolicy::FirstStaysLogged))
        return;
    // Reached only by the object that won the instance, so a duplicate never answers a continue
    // with a second chain.
    continueListening = GameFramework::SimpleGame::ContinueManager::onContinue.Subscribe([this] { OnContinue(); });
}

void BallSnake::OnCreatedEnd() {
    continueListening.Reset();
    deathBlockReturned.Reset();
    if (instance.get() == this)
        instance.reset();
}

void BallSnake::OnLoadGame() {
    SetDeathBlock(nullptr);
    deathPosition = engine::Vector3();
    LaunchSnake(transform()->position());
}

void BallSnake::OnContinue() {
    engine::Log("OnContinue");
    Block* killer = deathBlock.get();
    LaunchSnake(deathPosition);
    // The new chain starts where the last head died, so the block it died on is removed from its
    // way. A block already back in its pool is left alone.
    if (killer && !killer->PoolInstanceIsDestroyed())
        killer->Kill();
    SetDeathBlock(nullptr);
}

void BallSnake::SetDeathBlock(Block* block) {
    deathBlockReturned.Reset();
    deathBlock = block;
    // A block back in its pool may be handed out again before the continue:
    // forget it when it goes, so the continue never kills a newer block.
    if (block)
        deathBlockReturned = block->onDestroyPoolInstance.Subscribe([this] {
            deathBlock.reset();
            deathBlockReturned.Reset();
        });
}

void BallSnake::LaunchSnake(const engine::Vector3& position) {
    std::vector<engine::Ref<Ball>> left;
    // The chain is emptied before any ball goes back, so nothing reacting to a return finds a
    // half-released ball in it.
    left.swap(balls);
    for (auto& ball : left)
        if (ball && !ball->PoolInstanceIsDestroyed())
            ball->DestroyPoolInstance();
    // Must come before CreateBalls, which would otherwise put the new balls at the end of the old
    // trail. If no ball can be made, the trail stays empty and UpdateSnake does nothing.
    points.clear();
    CreateBalls(startBallCount);
    if (balls.empty())
        return;
    SetMainBall();
    for (std::size_t k = 0; k < balls.size(); ++k)
        Place(k, position);
    // The first point follows the head and the second is the newest fixed one, so the trail starts
    // with both at the same place.
    points = {position, position};
}

void BallSnake::CreateBalls(int ballCount) {
    BallFactory* factory = BallFactory::Instance();
    if (!factory)
        return;
    for (int i = 0; i < ballCount; ++i) {
        Ball* ball = factory->CreateBall();
        if (!ball)
            continue;
        ball->ballSnake = this;
        // This only lowers the flag; if the mover is enabled, its next physics step releases the
        // body and the collider.
        if (ball->movementController)
            ball->movementController->SetActive(false);
        // Balls added during play wait at the oldest trail point until the next layout spaces them
        // out.
        if (!points.empty())
            ball->transform()->SetPosition(points.back());
        balls.emplace_back(ball);
    }
}

void BallSnake::SetMainBall() {
    mainBall = balls.front();
    if (BallManager* manager = BallManager::Instance())
        manager->SetMainBall(mainBall.get());
    if (mainBall->movementController)
        mainBall->movementController->SetActive(true);
}

void BallSnake::Place(std::size_t k, const engine::Vector3& position) {
    Ball* ball = balls[k].get();
    if (!ball)
        return;
    // The head goes through its controller so that body and transform move together; moving the
    // transform alone would leave Position_Physical reporting the old place.
    if (k == 0 && ball->movementController)
        ball->movementController->SetPosition_Physical(position);
    else
        ball->transform()->SetPosition(position);
}

void BallSnake::LateUpdate() {
    GameFramework::Game* game = GetGame();
    if (game && !game->IsGameOver())
        UpdateSnake();
    // The trail, for debugging (drawn only in a development build).
    if (engine::Application::isDevelopmentBuild())
        for (std::size_t i = 1; i < points.size(); ++i)
            engine::Debug::DrawLine(points[i - 1], points[i], engine::Color(0.3f, 1.0f, 0.4f, 1.0f));
}

void BallSnake::UpdateSnake() {
    if (points.empty() || !mainBall)
        return;
    points[0] = mainBall->transform()->position();
    // A lone head needs no trail, so the cut at the end of this method leaves one point. The
    // second is put back here before anything reads points[1].
    if (points.size() == 1)
        points.push_back(points[0]);
    else if ((points[0] - points[1]).sqrMagnitude() >= trailResolution * trailResolution)
        points.insert(points.begin() + 1, points[0]);

    // Ball k sits k spacings of arc length from the head.
    float remaining = spacing;
    // With a spacing of 0.75 and two segments of length 1, ball 1 lands 0.75 into the first. The
    // 0.25 left over is taken off the next spacing, so ball 2 lands 0.5 into the second, 1.5 from
    // the head. The inner loop lets one long segment hold several balls.
    std::size_t k = 1;
    std::size_t j = 1;
    for (; j < points.size() && k < balls.size(); ++j) {
        engine::Vector3 a = points[j - 1];
        const engine::Vector3 b = points[j];
        float m = (b - a).magnitude();
        // Repeated points, as right after a launch, have no direction and would divide by zero.
        if (m <= 0.0f)
            continue;
        const engine::Vector3 d = (b - a) / m;
        if (remaining <= m) {
            while (k < balls.size()) {
                a = a + d * remaining;
                Place(k, a);
                m -= remaining;
                remaining = spacing;
                ++k;
                if (spacing > m)
                    break;
            }
        }
        remaining -= m;
    }
    // While the trail is still too short, the remaining balls stack up on its oldest point.
    for (; k < balls.size(); ++k)
        Place(k, points.back());
    if (j < points.size())
        points.resize(j); // the trail keeps what the chain needs
}

bool BallSnake::Hit(Ball* ball, Block* block) {
    if (!CanHit(ball))
        return false;
    // Brings the trail and the second ball up to date with the head first, since the next head's
    // position is read from them below.
    UpdateSnake();
    engine::Vector3 old;
    if (!balls.empty() && balls.front()) {
        Ball_MovementController* mover = balls.front()->movementController.get();
        old = mover ? mover->Position_Physical() : balls.front()->transform()->position();
    }
    if (!balls.empty())
        balls.erase(balls.begin());
    if (balls.empty()) {
        SetDeathBlock(block);
        deathPosition = old;
        if (GameFramework::Game* game = GetGame())
            game->GameOver();
        return true;
    }
    const engine::Vector3 next = balls.front()->transform()->position();
    const engine::Vector3 d = (old - next).normalized();

    // Cut the trail points that lie beyond the new head.
    std::size_t h = 0;
    // A point lies beyond the next ball when it is further along the direction to the old head.
    // With the next ball at height 2.25 and the old head straight above, points at 3.0 and 2.3 are
    // beyond and 2.2 is not. The loop ends with h on 2.3, which survives the erase to serve as the
    // head's slot.
    for (std::size_t i = 0; i < points.size() && engine::Vector3::Dot(next - points[i], d) < 0.0f; ++i)
        h = i;
    points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(h));

    const engine::Vector3 p(old.x, next.y, next.z);
    if (mainBall && mainBall->movementController)
        mainBall->movementController->SetPosition_Physical(p);
    if (!points.empty())
        points[0] = p;
    UpdateSnake();
    SetMainBall();
    return true;
}

} // namespace Quarnish
