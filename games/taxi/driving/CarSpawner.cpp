/*
 * Sends vehicles down one lane through a timer chain: each SpawnCar call places a vehicle and
 * schedules the next call. SetUpForLevel must run first, as Awake does, because it fills the
 * shuffled list of kinds and the range of intervals that SpawnCar draws from. A straight lane
 * makes one vehicle per kind and then reuses them in turn, while a curved lane makes a new one
 * each time and hands it the path to follow.
 */
#include "games/taxi/driving/CarSpawner.h"

#include "games/taxi/driving/CrossingControl.h"
#include "games/taxi/driving/EnemyCarControl.h"
#include "games/taxi/driving/EnemyCarFollowScript.h"
#include "games/taxi/driving/FollowPath.h"
#include "games/taxi/shell/GameCanvasControl.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PlayerPrefs.h"

#include <algorithm>

namespace taxi {

using engine::GameObject;

namespace {

constexpr float DEFAULT_MIN = 1.6f;
constexpr float DEFAULT_MAX = 2.6f;
// Lower limits for the intervals; the consecutive factors are applied after them.
constexpr float FLOOR_MIN = 1.1f;
constexpr float FLOOR_MAX = 2.1f;
constexpr float CONSECUTIVE_MIN = 1.2f;
constexpr float CONSECUTIVE_MAX = 1.1f;

// A copy of `original` under `parent` that starts inactive: its set-up waits
// for its first activation.
GameObject* CloneInactive(GameObject* original, engine::Transform* parent) {
    const bool wasActive = original->activeSelf();
    // The copy takes over the active flag, so the original is switched off for the moment of
    // copying and then gets its own flag back.
    original->SetActive(false);
    GameObject* copy = engine::Instantiate(original, parent);
    original->SetActive(wasActive);
    return copy;
}

} // namespace

CarSpawner::CarSpawner() {
    SetReceivesFrameCallbacks(false);
}

void CarSpawner::Awake() {
    // The crossing marks its lanes consecutive in its own set-up; a lane
    // woken before its crossing reads the flags itself.
    if (CrossingControl* crossing = GetComponentInParent<CrossingControl>(true))
        if (crossing->multiSpawner && crossing->consecutiveSpawner)
            consecutiveSpawner = true;
    // Comes after the flag above, because the set-up reads consecutiveSpawner when it works out
    // the intervals.
    SetUpForLevel(engine::PlayerPrefs::GetInt("CurrentLevel"));
}

void CarSpawner::SetUpForLevel(int level) {
    if (!fixedSpwanRate) {
        // Starting from the defaults each time keeps the level reduction below from adding up over
        // repeated calls.
        spawnRateMin = DEFAULT_MIN;
        SpawnRateMax = DEFAULT_MAX;
    }
    const int templates = static_cast<int>(EnemmyCars.size());
    // The last template is left out of this count and joins only through spawnTruck. With 12
    // templates, level 0 gives 9 kinds, level 10 gives 11, and higher levels stay at 11.
    const int kinds = std::clamp(level / 5 + 9, 0, std::max(templates - 1, 0));
    CarsToSpawn.clear();
    for (int i = 0; i < kinds; ++i)
        CarsToSpawn.push_back(EnemmyCars[static_cast<std::size_t>(i)]);
    if (spawnTruck && templates > 0)
        CarsToSpawn.push_back(EnemmyCars.back());
    spawnRange = static_cast<int>(CarsToSpawn.size());
    ReshuffleCars(CarsToSpawn);
    if (level > 10 && !fixedSpwanRate) {
        // Each level past 10 takes 0.01 off both ends: level 20 gives 1.5 to 2.5, or 1.8 to 2.75
        // on a consecutive lane. From level 60 on, both ends rest on their floors.
        const float d = static_cast<float>(level - 10) * 0.01f;
        spawnRateMin = std::max(spawnRateMin - d, FLOOR_MIN);
        SpawnRateMax = std::max(SpawnRateMax - d, FLOOR_MAX);
        if (consecutiveSpawner) {
            spawnRateMin *= CONSECUTIVE_MIN;
            SpawnRateMax *= CONSECUTIVE_MAX;
        }
    }
}

void CarSpawner::ReshuffleCars(std::vector<engine::Ref<GameObject>>& array) {
    ShuffleInPlace(array);
}

void CarSpawner::ChangeSpawnRate(float min, float max) {
    if (fixedSpwanRate)
        return;
    // Each end is raised to its floor before the factors, so a consecutive lane never goes below
    // 1.32 and 2.31.
    spawnRateMin = std::max(min, FLOOR_MIN);
    SpawnRateMax = std::max(max, FLOOR_MAX);
    if (consecutiveSpawner) {
        spawnRateMin *= CONSECUTIVE_MIN;
        SpawnRateMax *= CONSECUTIVE_MAX;
    }
}

bool CarSpawner::IsCurvedLane() const {
    return followPath && m_pathController;
}

void CarSpawner::SpawnCar() {
    // Returns without scheduling another call, so the chain ends here until SpawnCar is called
    // again.
    if (spawnRange <= 0) {
        engine::LogWarning("[CarSpawner] a lane without vehicle kinds sends nothing");
        return;
    }
    const bool curved = IsCurvedLane();
    engine::Transform* container = EnemyCarsContainer ? EnemyCarsContainer->transform() : nullptr;
    GameObject* vehicle = nullptr;
    bool made = false;
    // In the first round of a straight lane the counter is the index of the kind. Later rounds
    // take the branch below and reuse the pool.
    if (currentSpawnNumber < spawnRange || curved) {
        const int kind = std::clamp(currentSpawnNumber, 0, spawnRange - 1);
        if (GameObject* kindTemplate = CarsToSpawn[static_cast<std::size_t>(kind)].get()) {
            vehicle = CloneInactive(kindTemplate, container);
            CarsSpawned.push_back(vehicle);
            made = true;
        }
    } else {
        // With 4 kinds, spawn number 9 falls on slot 1.
        const std::size_t slot = static_cast<std::size_t>(currentSpawnNumber % spawnRange);
        if (slot < CarsSpawned.size() && engine::IsAlive(CarsSpawned[slot].get())) {
            vehicle = CarsSpawned[slot].get();
            // Switched off before it is moved, so that the SetActive(true) below is a fresh
            // activation at the start of the lane.
            vehicle->SetActive(false);
        } else if (GameObject* kindTemplate = CarsToSpawn[slot % CarsToSpawn.size()].get()) {
            // The pooled vehicle was destroyed (a second chance clears the
            // vehicles that hit the taxi): make a new one in its slot.
            vehicle = CloneInactive(kindTemplate, container);
            // The pool can be shorter than the number of kinds, since a kind without a template
            // adds nothing to it.
            if (slot < CarsSpawned.size())
                CarsSpawned[slot] = vehicle;
            else
                CarsSpawned.push_back(vehicle);
            made = true;
        }
    }
    if (!vehicle) {
        engine::LogWarning("[CarSpawner] a vehicle kind has no template");
        // Moving the counter on lets the next try take another kind, and the wait of at least 0.1
        // seconds keeps the retries apart.
        ++currentSpawnNumber;
        Invoke("SpawnCar", std::max(spawnRateMin, 0.1f), [this] { SpawnCar(); });
        return;
    }
    EnemyCarControl* control = vehicle->GetComponent<EnemyCarControl>();
    if (control)
        control->CS = this;
    EnemyCar = vehicle;

    // Done only for a new vehicle, because a reused one has kept these changes: scaling it again
    // would give 1.21 instead of 1.1.
    if (isFlyOver && made) {
        if (auto* sprite = vehicle->GetComponent<engine::SpriteRenderer>())
            sprite->sortingOrder = 12;
        if (vehicle->transform()->childCount() > 0)
            if (auto* childSprite =
                    vehicle->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>())
                childSprite->sortingOrder = 11;
        if (auto* collider = vehicle->GetComponent<engine::Collider2D>())
            collider->SetIsTrigger(true);
        vehicle->transform()->SetLocalScale(vehicle->transform()->localScale() * 1.1f);
        vehicle->SetLayer(0);
    }
    if (curved && currentSpawnNumber >= spawnRange - 1)
        currentSpawnNumber = 0;

    // Placed while still inactive, so a new vehicle's set-up already finds it at the lane's start,
    // with its spawner assigned.
    vehicle->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
    vehicle->SetActive(true);

    // On a curved lane this speed is not given to the vehicle, but it still decides the interval
    // below.
    const float s = engine::Random::Range(MinCarSpeed, MaxCarSpeed);
    if (control && !curved)
        control->speed = s;
    // The vehicle sent before may have been destroyed since, so it is linked only while alive.
    if (control && engine::IsAlive(previousCar.get()))
        control->SetPreviousCar(previousCar.get());
    previousCar = vehicle;

    if (curved) {
        if (auto* follow = vehicle->GetComponent<EnemyCarFollowScript>()) {
            follow->pathController = m_pathController;
            follow->SetEnabled(true);
            follow->running = true;
            follow->speed = 5.0f;
        }
        if (control)
            control->followPath = true;
    }

    SpawnRate = engine::Random::Range(spawnRateMin, SpawnRateMax);
    // A speed in the lower half of the range gets a longer wait, capped at the maximum. With 1.6
    // to 2.6 the sum is at least 3.2, so the wait is exactly 2.6.
    if (s < (MinCarSpeed + MaxCarSpeed) / 2.0f)
        SpawnRate = std::min(engine::Random::Range(spawnRateMin, SpawnRateMax) + spawnRateMin, SpawnRateMax);
    ++currentSpawnNumber;
    Invoke("SpawnCar", SpawnRate, [this] { SpawnCar(); });
}

void CarSpawner::stopSpawnCar() {
    // Cancels the pending call by the name it was scheduled under. Vehicles already sent, the pool
    // and the counter stay, so a later SpawnCar carries on from there.
    CancelInvoke("SpawnCar");
}

} // namespace taxi
