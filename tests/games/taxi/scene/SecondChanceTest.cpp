// The second chance, through the hub's reward path: ignored without a
// crash crossing; with one, that crossing's traffic and the vehicles that hit
// the taxi go, and the taxi drives on from a standstill after the fade.
#include "TaxiSceneFixture.h"

#include "games/taxi/driving/CarSpawner.h"
#include "games/taxi/shell/AudioManager.h"
#include "games/taxi/shell/GameOverPanelControl.h"

#include "hub/RewardTargets.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics2d/BoxCollider2D.h"

using taxi::CrossingControl;

namespace {

std::vector<engine::GameObject*> Vehicles(const CrossingControl& crossing) {
    std::vector<engine::GameObject*> found;
    for (const auto& lane : crossing.CarSpawners)
        if (lane)
            for (const auto& vehicle : lane->CarsSpawned)
                if (vehicle.alive())
                    found.push_back(vehicle.get());
    return found;
}

} // namespace

TEST_F(TaxiSceneFixture, ARewardWithoutACrashCrossingChangesNothing) {
    Open();
    auto& panel = *taxi::GameCanvasControl::Instance->GOPC;
    panel.gameObject()->SetActive(true);
    panel.secondChanceTaken = true;
    Car().GameOver = true;
    Car().m_running = false;
    const float speed = Car().m_speed;
    EXPECT_TRUE(hub::RewardTargets::Grant(taxi::PickUpGameManager::GAME_INDEX));
    Wait(0.5f);
    EXPECT_TRUE(Car().GameOver);
    EXPECT_FALSE(Car().m_running);
    EXPECT_NE(Car().m_speed, 0.0f);
    (void)speed;
    EXPECT_FALSE(log.Contains("[PickUpGameManager] second chance given"));
}

TEST_F(TaxiSceneFixture, ASecondChanceClearsTheCrashCrossingAndResumesAfterTheFade) {
    Open();
    // Let both first crossings send traffic for a while.
    Wait(6.0f);
    auto& stretch = Roads().FirstCrossings;
    ASSERT_GE(stretch.size(), 2u);
    CrossingControl& crash = *stretch[0];
    CrossingControl& other = *stretch[1];
    ASSERT_FALSE(Vehicles(crash).empty());
    ASSERT_FALSE(Vehicles(other).empty());
    // A vehicle of another crossing hit too.
    engine::GameObject* hitter = Vehicles(other).front();
    const std::size_t othersBefore = Vehicles(other).size();
    Manager().DeadCrossing = &crash;
    Manager().HitByCarEnemy.emplace_back(hitter);
    Car().DeadCrossingSet = true;
    Car().GameOver = true;
    Car().m_running = false;
    Car().m_speed = 7.0f;
    auto& panel = *taxi::GameCanvasControl::Instance->GOPC;
    panel.gameObject()->SetActive(true);
    // Offered: the panel showed its second chance.
    panel.secondChanceTaken = true;

    const std::size_t points = Car().m_list.size();
    ASSERT_GT(points, 0u);
    ASSERT_TRUE(hub::RewardTargets::Grant(taxi::PickUpGameManager::GAME_INDEX));
    EXPECT_TRUE(log.Contains("[PickUpGameManager] second chance given"));
    // The path is kept and the music plays again.
    EXPECT_EQ(Car().m_list.size(), points);
    EXPECT_FLOAT_EQ(taxi::AudioManager::Instance->ASBG->volume, 0.15f);
    EXPECT_FALSE(Car().GameOver);
    EXPECT_TRUE(Car().m_running);
    EXPECT_TRUE(Car().ContinueState);
    EXPECT_FLOAT_EQ(Car().m_speed, 0.0f);
    EXPECT_FALSE(Car().GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(taxi::GameCanvasControl::Instance->permitTouching);
    EXPECT_FALSE(taxi::GameCanvasControl::Instance->GOPC->gameObject()->activeSelf());
    EXPECT_TRUE(Manager().HitByCarEnemy.empty());

    Wait(0.1f);
    EXPECT_TRUE(Vehicles(crash).empty());
    EXPECT_EQ(Vehicles(other).size() + 1, othersBefore);
    // Touches stay blocked and the taxi cannot collide until the fade ends.
    Hold(true);
    EXPECT_FALSE(Car().TouchDetected);
    Wait(0.25f);
    EXPECT_TRUE(Car().GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_TRUE(taxi::GameCanvasControl::Instance->permitTouching);
    EXPECT_FALSE(Car().ContinueState);
    // The crash crossing sends nothing more; the other keeps going.
    Wait(4.0f);
    EXPECT_TRUE(Vehicles(crash).empty());
    EXPECT_FALSE(Vehicles(other).empty());
    // Standing still until held again.
    EXPECT_FLOAT_EQ(Car().m_speed, 0.0f);
    Hold(true);
    Wait(0.5f);
    EXPECT_GT(Car().m_speed, 0.0f);
}

TEST_F(TaxiSceneFixture, ARewardWhileNoOfferIsOpenChangesNothing) {
    Open();
    Wait(6.0f);
    Manager().DeadCrossing = Roads().FirstCrossings[0];
    Car().GameOver = true;
    Car().m_running = false;
    // The panel is closed (or open without its offer): the reward is not for us.
    EXPECT_TRUE(hub::RewardTargets::Grant(taxi::PickUpGameManager::GAME_INDEX));
    taxi::GameCanvasControl::Instance->GOPC->gameObject()->SetActive(true);
    EXPECT_TRUE(hub::RewardTargets::Grant(taxi::PickUpGameManager::GAME_INDEX));
    EXPECT_TRUE(Car().GameOver);
    EXPECT_FALSE(log.Contains("[PickUpGameManager] second chance given"));
    EXPECT_TRUE(log.Contains("[PickUpGameManager] no second chance on offer"));
    // Called directly, without the reward route's offer check, it still acts.
    Manager().GiveSecondChance();
    EXPECT_FALSE(Car().GameOver);
}
