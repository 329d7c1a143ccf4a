/*
 * Checks the stored best score in Start and on later enables; a score reached in between shows
 * only at the next check.
 */
#include "framework/support/simple_game/ActivateOnlyWhenHaveABestScore.h"

#include "framework/support/simple_game/ScoreManager.h"

namespace GameFramework::SimpleGame {

void ActivateOnlyWhenHaveABestScore::Start() {
    started = true;
    Apply();
}

void ActivateOnlyWhenHaveABestScore::OnEnable() {
    // The first enable comes before Start and is left to it.
    if (started)
        Apply();
}

void ActivateOnlyWhenHaveABestScore::Apply() {
    if (engine::GameObject* root = activationRoot.get())
        root->SetActive(ScoreManager::StoredBestScore() > 0);
}

} // namespace GameFramework::SimpleGame
