#pragma once
// The bottle game's scene "SampleScene", built in code: the rooms and their
// templates from assets/bottle_flip/, the bottle, the world builder, the two
// managers with the injection installer, the camera rig with both cameras,
// a light, the full-screen backdrop, the sounds and the screens.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

#include <string>

namespace bottle_flip {

class BootleGameManager;
class GamePlayControl;

class BottleFlipScene {
public:
    static constexpr const char* NAME = "SampleScene";

    // Registers the scene (before the hub's placeholders) and the order in
    // which the game's components run.
    static void Register();
    static void Build();
};

// The full-screen backdrop: a press kicks in play, or starts from the menu.
class BackdropPress : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<GamePlayControl> gamePlay;
    engine::Ref<BootleGameManager> gameManager;

    BackdropPress() { SetReceivesFrameCallbacks(false); }
    void OnPointerDown(engine::PointerEventData& eventData) override;
};

// Keeps the scene's layer names and lifts the "IgnoreCollision" layer's
// collisions again when the scene unloads.
class BottleLayers : public engine::Behaviour {
public:
    static int Ground();
    static int IgnoreCollision();

    BottleLayers() { SetReceivesFrameCallbacks(false); }
    void Awake() override;
    void OnDestroy() override;
};

} // namespace bottle_flip
