// Score, best score ("BestScore") and money, and the texts that show them.
#include "SupportFixture.h"

#include "framework/support/game/Game.h"
#include "framework/support/simple_game/ActivateOnlyWhenHaveABestScore.h"
#include "framework/support/simple_game/BestScoreCounter.h"
#include "framework/support/simple_game/MoneyCounter.h"
#include "framework/support/simple_game/MoneyManager.h"
#include "framework/support/simple_game/ScoreCounter.h"
#include "framework/support/simple_game/ScoreManager.h"

#include "engine/ui/Text.h"

using namespace GameFramework;
using namespace GameFramework::SimpleGame;
using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// Fixture with a started game and the texts that follow the score. BuildScene is called by each
// test and not by the constructor, so that a test can store a best score first.
struct ScoreTest : SupportFixture {
    Game* game = nullptr;
    ScoreManager* score = nullptr;
    engine::Text *scoreText = nullptr, *bestText = nullptr;
    GameObject* bestRoot = nullptr;
    int bestChanges = 0;
    engine::Subscription listening = ScoreManager::onBestScoreChange.Subscribe([this] { ++bestChanges; });

    void BuildScene() {
        Build([&] {
            game = GameObject::Create("Game")->AddComponent<Game>();
            // The tests go on using the score pointer after Restart, so the restart has to keep
            // the scene's objects alive.
            game->restartMode = EGameRestartMode::ManagedRestart;
            score = GameObject::Create("Score")->AddComponent<ScoreManager>();
            scoreText = GameObject::Create("ScoreText")->AddComponent<engine::Text>();
            auto* counter = scoreText->gameObject()->AddComponent<ScoreCounter>();
            counter->textComponent = scoreText;
            counter->hideZeroScore = true;
            bestText = GameObject::Create("BestText")->AddComponent<engine::Text>();
            bestText->gameObject()->AddComponent<BestScoreCounter>()->textComponent = bestText;
            bestRoot = GameObject::Create("BestRoot");
            GameObject::Create("BestSwitch")->AddComponent<ActivateOnlyWhenHaveABestScore>()->activationRoot = bestRoot;
        });
        engine.StepFrames(1);
        game->LoadGame();
        game->GameStart();
        // Drops any notification raised while the game was loaded and started, so the tests count
        // only their own changes.
        bestChanges = 0;
    }
};

TEST_F(ScoreTest, BeatingTheBestStoresItPointByPoint) {
    // Must be stored before BuildScene, so that the score manager starts with 10 as the score to
    // beat.
    PlayerPrefs::SetInt("BestScore", 10);
    BuildScene();
    // Reaching 10 only equals the best score. A tie neither notifies nor counts as beaten; the
    // eleventh point does.
    score->AddScore(10);
    EXPECT_EQ(bestChanges, 0);
    EXPECT_FALSE(score->HighScoreBeaten());
    score->AddScore(1);
    EXPECT_EQ(PlayerPrefs::GetInt("BestScore"), 11);
    EXPECT_EQ(bestChanges, 1);
    EXPECT_TRUE(score->HighScoreBeaten());
    score->AddScore(1);
    EXPECT_EQ(PlayerPrefs::GetInt("BestScore"), 12);
    // Each further point above the old best is stored and notified again, not just the first one.
    EXPECT_EQ(bestChanges, 2);
    EXPECT_EQ(scoreText->text(), "12");
    EXPECT_EQ(bestText->text(), "12");

    // The restart clears the score and the beaten flag but keeps the best score of 12.
    game->Restart();
    EXPECT_EQ(score->Score(), 0);
    EXPECT_FALSE(score->HighScoreBeaten());
    EXPECT_EQ(score->BestScore(), 12);
}

TEST_F(ScoreTest, ZeroScoreIsHiddenAndTheBestRootWaitsForABestScore) {
    BuildScene();
    // Hiding switches off the text component and leaves its object active. The best score text has
    // no such option set and shows "0".
    EXPECT_FALSE(scoreText->enabled());
    EXPECT_FALSE(bestRoot->activeSelf());
    EXPECT_EQ(bestText->text(), "0");
    score->AddScore(1);
    EXPECT_TRUE(scoreText->enabled());
    EXPECT_EQ(scoreText->text(), "1");
    EXPECT_FALSE(bestRoot->activeSelf()); // until the next enable or scene start
    // The switch is a separate object from the root it controls, so it can be disabled and enabled
    // while that root is inactive.
    GameObject* bestSwitch = GameObject::Find("BestSwitch");
    bestSwitch->SetActive(false);
    bestSwitch->SetActive(true);
    EXPECT_TRUE(bestRoot->activeSelf());
}

TEST_F(ScoreTest, MoneyIsStoredAndShownAndADuplicateManagerLeaves) {
    MoneyManager* money = nullptr;
    engine::Text* text = nullptr;
    Build([&] {
        money = GameObject::Create("Money")->AddComponent<MoneyManager>();
        GameObject::Create("Money2")->AddComponent<MoneyManager>();
        text = GameObject::Create("MoneyText")->AddComponent<engine::Text>();
        text->gameObject()->AddComponent<MoneyCounter>()->textComponent = text;
    });
    // Only the second manager logs. The first one keeps the instance.
    EXPECT_EQ(CountLines("A singleton can only be instantiated once!"), 1);
    EXPECT_EQ(text->text(), "0");
    money->AddMoney(5);
    money->AddMoney(3);
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 8);
    EXPECT_EQ(text->text(), "8");
    // Gives the duplicate a frame to go away; the instance must still be the first manager
    // afterwards.
    engine.StepFrames(1);
    EXPECT_EQ(MoneyManager::Instance(), money);
}

} // namespace
