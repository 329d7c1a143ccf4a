#pragma once
// The ad policy: decides whether a full-screen ad is shown at a natural break,
// keeps an interstitial and a rewarded video requested, and routes rewards to
// the running game.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace hub {

class AdsAll : public engine::Behaviour {
public:
    static engine::Ref<AdsAll> Instance;
    static float firstDelayBetweenInterstitial; // 60 s, or record 0 of the promotion list
    static float delayBetweenInterstitial;      // 35 s, or record 1
    static const std::string __FIRSTTIMETOPLAY;
    static const std::string firstInterstitial_keySave;

    bool _removeFullScreenIn1Section = false;
    float _timeRequestIntern = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowInterstitial();
    void ShowInterstitialNOWXXXXXXXXXXXXXXXXXXXXXXXXXX();
    bool CheckVideoAvailable();
    void ShowVideo();
    void RequestVideo();
    void GoToStore();
    void ClearInterstitialCounter() { interstitialOpportunityCount = 0; }

    bool FirstimeToPlayGame() const;
    void SetFirstimeToPlayGame(bool value);

    // Reward path.
    void ReWardVideo();
    void ReWardVideoFail();

    // For tests and diagnostics.
    int OpportunityCount() const { return interstitialOpportunityCount; }
    int PassingCount() const { return _countToShowMyAds; }

private:
    bool FirstInterstitial() const;
    void SetFirstInterstitial(bool value);
    float DelayBetweenInterstitial() const;
    void SaveLastInterstitialTime();
    float GetElapsedTimeSinceLastInterstitial();
    // The network's interstitial, else the own promotion; true when one showed.
    bool ShowAnyFullScreen();
    engine::Routine ReWardVideoDelay();
    engine::Routine ReWardVideoFailDelay();

    float _maxTimeRequestIntern = 30.0f;
    double lastInterstitialTime = 0.0; // UTC seconds
    int interstitialFrequency = 0;
    int interstitialOpportunityCount = 0;
    bool _isFirestTimeCheck = true;
    int _countToShowMyAds = 0;
    float _timeRequestVideo = 0.0f;
    float _MaxTimeRequestVideo = 7.0f;
};

} // namespace hub
