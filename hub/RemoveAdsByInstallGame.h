#pragma once
// The install reward: a popup that promotes the first app of the promotion
// list. When the player has installed it and confirms, the ad policy shows no
// full-screen ad for the rest of the run. The component's object is the popup.
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Transform;
} // namespace engine

namespace hub {

class RemoveAdsByInstallGame : public engine::Behaviour {
public:
    static engine::Ref<RemoveAdsByInstallGame> _current; // the newest popup
    static constexpr float _MAX_TIME = 3.0f;             // icon refresh period

    float _timeCurent = 0.0f;
    engine::Ref<engine::Image> _IconGame; // set in the scene

    void Awake() override;
    void Start() override;
    void Update() override;

    void Show();
    void EnterLink();
    void CheckAppInstall();
    void Refresh();
    void Close();
};

// The hub menu's control that opens the popup: a button named
// "InstallReward" at `rect` (reference pixels) under `parent`.
void AddInstallRewardButton(engine::Transform* parent, const engine::Rect& rect);

} // namespace hub
