#pragma once
// The panel that closes every run: after a crash with a delivered passenger,
// one second-chance offer by rewarded video with a five-second countdown;
// then one interstitial opportunity and the end control ("TAP TO CONTINUE"
// after a finish, "TAP TO RESTART" after a crash), which reloads the scene.
// After a finish it also counts the run's earnings up and offers doubling.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace taxi {

class GameCanvasControl;
class TargetWalker;

class GameOverPanelControl : public engine::Behaviour {
public:
    static engine::Ref<GameOverPanelControl> Instance;
    static inline const std::string NO_THANKS_FADE = "NoThanksButtonFade";
    static inline const std::string NO_THANKS_BIG = "NoThanksButtonBig";

    engine::Ref<GameCanvasControl> GCC;
    engine::Ref<TargetWalker> Car;
    engine::Ref<engine::GameObject> SecondChancePanel;
    engine::Ref<engine::GameObject> NoThanksButton;
    engine::Ref<engine::GameObject> LevelCompleteButton;
    engine::Ref<engine::Image> FillCircle;
    float SeceondChanceCounter = 0.0f;
    float SecondChanceMaxTime = 5.0f;
    bool activateTimer = false;
    bool secondChanceTaken = false;
    engine::Ref<engine::Text> CompleteLevelText;
    engine::Ref<engine::Text> CashEarnedText;
    engine::Ref<engine::Image> TipsEarnedPanel;
    engine::Ref<engine::Image> DoubleEarningButton;
    bool isRewardedVideoAvailable = false;
    engine::Ref<engine::GameObject> MoneyParticle;
    engine::Ref<engine::GameObject> MoneyText;
    engine::Ref<engine::GameObject> CashTextPanel;
    engine::Ref<engine::Text> RestartCollectedText;
    engine::Ref<engine::Text> RestratEarnedText;
    bool Money2XCollected = false;
    engine::Ref<engine::AudioSource> ASContinue;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ResetPanel();
    void OnSecondChanceButtonPressed();
    void OnNoThanksButtonPressed();
    void OnLevelCOmpleteButtonPressed();
    void Give2XMoney();
    void OnCollect2XbuttonPressed() {}
    void showInterestitial();
    void OpenLevelCompleteButton();

private:
    void ShowOffer();
    void StartCountdown();
    void CloseOffer();
    int RunCash() const;
    void SetDoubleEarningState(bool interactable);
    engine::Image* Backdrop() const;
    // The offer is closing or closed: a further decline does nothing.
    bool offerClosing = false;
};

} // namespace taxi
