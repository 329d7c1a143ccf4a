/*
 * Clones the main game objects from their templates, links them, starts the level and runs the
 * second chance after a crash. Awake does the cloning and linking, and Start then builds the road
 * through those links. A reward passes from OnReward to GiveSecondChance, which clears the crash
 * and holds the taxi back. Resume ends that hold when the overlay has faded, or at once when there
 * is no overlay.
 */
#include "games/taxi/road/PickUpGameManager.h"

#include "games/taxi/driving/CrossingControl.h"
#include "games/taxi/driving/LocationGenerator.h"
#include "games/taxi/driving/ManSpawner.h"
#include "games/taxi/driving/TargetWalker.h"
#include "games/taxi/road/GenerateRoad.h"
#include "games/taxi/road/LastDestinationControl.h"
#include "games/taxi/road/LevelGenerator.h"
#include "games/taxi/shell/AudioManager.h"
#include "games/taxi/shell/Cam.h"
#include "games/taxi/shell/DeviceSupport.h"
#include "games/taxi/shell/GameCanvasControl.h"
#include "games/taxi/shell/GameOverPanelControl.h"

#include "hub/RewardTargets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Transform.h"
#include "engine/lib/Tween.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"

namespace taxi {

engine::Ref<PickUpGameManager> PickUpGameManager::Instance;

namespace {

// Clones a template at the root, names the copy and returns its component.
template <class T> T* CloneNamed(const engine::Ref<T>& original, const char* name) {
    // A missing template is logged and gives null, which Awake stores in the member. The links
    // there are therefore tested one by one.
    if (!original) {
        engine::LogError(std::string("[PickUpGameManager] no template for ") + name);
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(original->gameObject(), nullptr);
    if (!copy)
        return nullptr;
    copy->name = name;
    return copy->GetComponent<T>();
}

} // namespace

void PickUpGameManager::Awake() {
    engine::ClaimInstance(Instance, this, engine::InstancePolicy::NewestWins);
    hub::RewardTargets::Register(GAME_INDEX, this, [this] { OnReward(); });

    // The garage's defaults, before anything reads them.
    engine::PlayerPrefs::SetInt("NormalCar0", 1);
    // Only an empty choice is filled in, so a car the player has already selected is kept.
    if (engine::PlayerPrefs::GetString("CarType", "").empty())
        engine::PlayerPrefs::SetString("CarType", "NormalCar");

    // Each member is overwritten with its clone. All cloning must come before the links below, or
    // they would point at the templates.
    Car = CloneNamed(Car, "Car");
    LG = CloneNamed(LG, "Level Generator");
    RG = CloneNamed(RG, "Roads");
    MS = CloneNamed(MS, "Man Spawner");
    LDC = CloneNamed(LDC, "Last Destination");
    LoGe = CloneNamed(LoGe, "Location Generator");

    if (GCC)
        GCC->Car = Car;
    if (Car && RG)
        Car->Roads = RG->transform();
    if (LG)
        LG->GR = RG;
    if (RG) {
        RG->LG = LG;
        RG->GCC = GCC;
        RG->MS = MS;
        RG->LDC = LDC;
        RG->Car = Car;
        RG->LoGe = LoGe;
    }
    if (MS) {
        MS->GCC = GCC;
        MS->Car = Car;
        MS->LDC = LDC;
    }
    if (MC)
        MC->Car = Car;
    if (LDC)
        LDC->Car = Car;
    if (GaC)
        GaC->transform()->SetLocalScale({1.25f, 1.25f, 1.25f});
    if (AM)
        AM->Car = Car;
}

void PickUpGameManager::Start() {
    if (DeviceSupport* device = DeviceSupport::Instance.get()) {
        device->GCC = GCC;
        device->setUpDeviceSupport();
    }
    // The generator reaches the road builder through GR, which Awake has set by now.
    if (LG)
        LG->generateRoadMap();
    // The scene starts the monument's bursts; they repeat by themselves.
    if (LDC && LDC->FinalorNormal == 1)
        LDC->PlayParticelEffect();
}

void PickUpGameManager::OnDestroy() {
    // The registered handler captures a bare this, so it has to be withdrawn when the manager is
    // destroyed.
    hub::RewardTargets::Unregister(GAME_INDEX, this);
}

void PickUpGameManager::OnReward() {
    // A video pays the second chance only while the end-of-run panel offers it.
    GameOverPanelControl* panel = GCC ? GCC->GOPC.get() : nullptr;
    // The panel must exist, be visible and have secondChanceTaken set; a reward that arrives in
    // any other state is logged and dropped.
    if (!panel || !panel->gameObject()->activeInHierarchy() || !panel->secondChanceTaken) {
        engine::Log("[PickUpGameManager] no second chance on offer");
        return;
    }
    GiveSecondChance();
}

void PickUpGameManager::GiveSecondChance() {
    // The crossing is used further down without another test, so a call without one must leave
    // before anything is changed.
    if (!DeadCrossing)
        return;
    engine::Log("[PickUpGameManager] second chance given");
    if (Car && Car->CarSmoke)
        Car->CarSmoke->Pause();
    if (GCC) {
        // Touch stays blocked until Resume allows it again.
        GCC->permitTouching = false;
        if (engine::Image* overlay = GCC->OverlayImage.get()) {
            engine::Color colour = overlay->color();
            // The overlay starts fully opaque, so the fade to 0 covers the moment in which the
            // crash is cleared away.
            colour.a = 1.0f;
            overlay->SetColor(colour);
            // The fade can finish after the manager is gone, so the callback holds a Ref and tests
            // it instead of using this.
            engine::Ref<PickUpGameManager> self(this);
            engine::Tween::Fade(overlay, 0.0f, 0.25f).OnComplete([self] {
                if (self)
                    self->Resume();
            });
        }
    }
    DeadCrossing->destoryTheCrossingCar();
    if (GCC && GCC->OverlayImage)
        GCC->OverlayImage->gameObject()->SetActive(true);
    if (Car) {
        // The collider stays off until Resume, so the taxi cannot hit anything while the overlay
        // fades.
        if (auto* box = Car->GetComponent<engine::BoxCollider2D>())
            box->SetEnabled(false);
        // The run counts as going again, but from a standstill and with ContinueState set until
        // Resume clears it.
        Car->ContinueState = true;
        Car->m_running = true;
        Car->m_speed = 0.0f;
        Car->GameOver = false;
    }
    if (MC)
        MC->followCamera = true;
    if (GCC && GCC->GOPC)
        GCC->GOPC->gameObject()->SetActive(false);
    // A vehicle may have been destroyed since it was recorded, hence the alive test. Clearing the
    // list afterwards keeps these entries out of the next second chance.
    for (auto& vehicle : HitByCarEnemy)
        if (vehicle.alive())
            engine::Object::Destroy(vehicle.get());
    HitByCarEnemy.clear();
    if (AM)
        AM->BGMusicActivity();
    // Without an overlay to fade, the taxi resumes at once.
    if (!GCC || !GCC->OverlayImage)
        Resume();
}

// Undoes the temporary state set by GiveSecondChance: overlay, touch block, disabled collider,
// ContinueState and paused smoke. The speed is left alone. HUD and car are tested separately, so
// one is restored even when the other is missing.
void PickUpGameManager::Resume() {
    if (GCC) {
        if (GCC->OverlayImage)
            GCC->OverlayImage->gameObject()->SetActive(false);
        GCC->permitTouching = true;
    }
    if (Car) {
        if (auto* box = Car->GetComponent<engine::BoxCollider2D>())
            box->SetEnabled(true);
        Car->ContinueState = false;
        if (Car->CarSmoke)
            Car->CarSmoke->Play();
    }
}

} // namespace taxi
