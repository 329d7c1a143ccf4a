/*
 * Holds the play's score in memory and the best score in PlayerPrefs. Each new score is compared
 * with the stored best, which is raised first, so onBestScoreChange comes before onScoreChange.
 */
#include "framework/support/simple_game/ScoreManager.h"

#include "engine/core/StaticInstance.h"
#include "engine/store/PlayerPrefs.h"

namespace GameFramework::SimpleGame {

const std::string ScoreManager::bestScore_saveKey = "BestScore";
engine::Event<> ScoreManager::onScoreChange;
engine::Event<> ScoreManager::onBestScoreChange;
engine::Ref<ScoreManager> ScoreManager::instance;

int ScoreManager::StoredBestScore() {
    return engine::PlayerPrefs::GetInt(bestScore_saveKey, 0);
}

void ScoreManager::Set_Score(int value) {
    score = value;
    // With 10 stored, a score of 10 changes nothing here, while 11 is stored as the new best and
    // sets the flag.
    if (StoredBestScore() < value) {
        Set_BestScore(score);
        highScoreBeaten = true;
    }
    onScoreChange.Raise();
}

void ScoreManager::Set_BestScore(int value) {
    engine::PlayerPrefs::SetInt(bestScore_saveKey, value);
    onBestScoreChange.Raise();
}

void ScoreManager::OnLoadGame() {
    Set_Score(0);
    highScoreBeaten = false;
}

void ScoreManager::OnCreated() {
    engine::ClaimInstance(instance, this, engine::InstancePolicy::FirstStaysLogged);
}

void ScoreManager::OnCreatedEnd() {
    if (instance.get() == this)
        instance.reset();
}

} // namespace GameFramework::SimpleGame
