#pragma once
// A start scene that waits 8 seconds and loads "Game"; built, used by no
// scene.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace taxi {

class StartSceneControl : public engine::Behaviour {
public:
    static constexpr float LOAD_DELAY = 8.0f;

    bool isTabletDevice = false;
    engine::Ref<engine::Image> splash_iPhoneX;
    engine::Ref<engine::Image> splash_iPhone;
    engine::Ref<engine::Image> splash_iPad;

    void Awake() override;
    void Start() override;

    void LoadGame();
    bool isInternetAvailable() const;
    void SetSplash() {}
};

} // namespace taxi
