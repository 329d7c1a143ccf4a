/*
 * Runs the skip button of a level. A click opens the skip offer and shows a video if one is
 * available, or shows a tip if not. Once _canUseSkipButton is cleared, by the level's end or a
 * granted reward, ActivateSkipButton can no longer bring the button back.
 */
#include "games/maze_paint/screens/UGameScreen.h"

#include "games/maze_paint/levels/WorldManager.h"

#include "hub/AdsAll.h"
#include "hub/MyTipView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace maze_paint {

void UGameScreen::Start() {
    if (skipButton) {
        engine::Ref<UGameScreen> self = this;
        skipButton->onClick.AddListener([self] {
            if (self)
                self->OnSkipButtonClick();
        });
    }
    if (WorldManager::HasInstance())
        levelEndSubscription =
            WorldManager::GetInstance()->OnLevelEndEvent.Subscribe([this](bool victory) { OnGameWin(victory); });
    ActivateSkipButton();
}

void UGameScreen::OnSkipButtonClick() {
    hub::AdsAll* ads = hub::AdsAll::Instance.get();
    if (ads && ads->CheckVideoAvailable()) {
        // The offer is opened only when a video is available, and before the video starts, so it
        // is already open even if the video ends at once.
        if (WorldManager::HasInstance())
            WorldManager::GetInstance()->OpenSkipOffer();
        ads->ShowVideo();
    } else {
        hub::MyTipView::ShowTips("No Video available!");
    }
}

void UGameScreen::ActivateSkipButton() {
    if (!_canUseSkipButton || !skipButton)
        return;
    skipButton->gameObject()->SetActive(true);
    _rvImpressionSent = true;
}

// The result is ignored: a lost level hides the button just as a won one does.
void UGameScreen::OnGameWin(bool) {
    _canUseSkipButton = false;
    if (skipButton)
        skipButton->gameObject()->SetActive(false);
}

void UGameScreen::OnRewardedAdClosed(bool shouldReward) {
    engine::Log(std::string("UGameScreen:: OnRewardedAdClosed: ") + (shouldReward ? "True" : "False"));
    if (shouldReward) {
        if (WorldManager::HasInstance())
            WorldManager::GetInstance()->WinGame();
        _canUseSkipButton = false;
    } else {
        // A video closed without a reward gives the button back, unless the level ended in the
        // meantime and cleared the flag.
        ActivateSkipButton();
    }
}

} // namespace maze_paint
