#pragma once
// The own full-screen promotion, shown by the ad policy when the network has
// no interstitial: one promoted app's icon and name, a tap on the app that
// opens its store link, and a close button that works after a 3-second
// countdown ("3", "2", "1", "0", then "X"). Each showing moves on to the next
// app that is not installed. The component's object is the window.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace hub {

class InterMyAds : public engine::Behaviour {
public:
    static engine::Ref<InterMyAds> _current; // the newest window

    // Set in the scene.
    engine::Ref<engine::Image> _iConGame;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _des;
    engine::Ref<engine::Text> _BtClose;

    int _indexAds = -1;       // record chosen last
    float _timeClose = -1.0f; // until the window may be closed
    bool _isOkToClose = false;
    int _currentAdsShow = -1; // record on show (the one a tap opens)

    // `_current`, or an active window found in the loaded scenes.
    static InterMyAds* GetInstance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // True when the promotion list holds a record (icons are not looked at).
    bool CheckInsterstitialAvailable();
    // Chooses the next record and shows the window when that record's icon is
    // present; true only when the window showed.
    bool ShowInterstitial();
    void ClickAds();
    void CloseAds();

private:
    void HoldInput(bool hold);
    bool holdingInput = false;
};

} // namespace hub
