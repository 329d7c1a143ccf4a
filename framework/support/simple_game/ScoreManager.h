#pragma once
// The current play's score and the device's best score ("BestScore" in the
// settings store). The score is reset at each load; the best score follows it
// point by point once it is passed. Changes are published as static events.
#include "framework/support/game/GameBehaviour.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>

namespace GameFramework::SimpleGame {

class ScoreManager : public GameBehaviour {
public:
    static const std::string bestScore_saveKey;
    static engine::Event<> onScoreChange;
    static engine::Event<> onBestScoreChange;

    static ScoreManager* Instance() { return instance.get(); }
    // The stored best score, with or without a manager.
    static int StoredBestScore();

    int Score() const { return score; }
    int BestScore() const { return StoredBestScore(); }
    bool HighScoreBeaten() const { return highScoreBeaten; }

    void AddScore(int value) { Set_Score(score + value); }

    int _Score() const { return score; }
    void Set_Score(int value);
    int _BestScore() const { return StoredBestScore(); }
    void Set_BestScore(int value);

protected:
    void OnLoadGame() override;
    void OnCreated() override;
    void OnCreatedEnd() override;

private:
    static engine::Ref<ScoreManager> instance;
    int score = 0;
    bool highScoreBeaten = false;
};

} // namespace GameFramework::SimpleGame
