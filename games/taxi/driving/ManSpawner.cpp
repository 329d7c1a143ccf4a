/*
 * Clones one passenger per pick-up line and links it to the HUD, the taxi and the drop-off line of
 * the same index. Passengers join the taxi's MenToPickUpList in line order, and the taxi serves
 * that list from the front, so the lines must already be in road order. The game canvas is
 * activated last, when the passengers' faces are in place.
 */
#include "games/taxi/driving/ManSpawner.h"

#include "games/taxi/driving/ManController.h"
#include "games/taxi/driving/TargetWalker.h"
#include "games/taxi/road/DropLineControl.h"
#include "games/taxi/road/PickUpLineControl.h"
#include "games/taxi/shell/GameCanvasControl.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace taxi {

using engine::GameObject;

ManSpawner::ManSpawner() {
    SetReceivesFrameCallbacks(false);
}

void ManSpawner::SpawnMen() {
    const int count = static_cast<int>(PickUpPoints.size());
    for (int i = 0; i < count; ++i) {
        GameObject* original = i < static_cast<int>(Men.size()) ? Men[static_cast<std::size_t>(i)].get() : nullptr;
        if (!original) {
            engine::LogError("[ManSpawner] no passenger template for pick-up line " + std::to_string(i));
            continue;
        }
        GameObject* copy = engine::Instantiate(original, transform());
        ManController* man = copy->GetComponent<ManController>();
        if (!man)
            continue;
        man->GCC = GCC;
        if (TargetWalker* car = Car.get())
            car->MenToPickUpList.push_back(man);
        setPickandDropPoint(i, man);
    }
    if (GameCanvasControl* hud = GCC.get())
        hud->ActivateGameCanvas();
}

void ManSpawner::setPickandDropPoint(int index, ManController* man) {
    const std::size_t i = static_cast<std::size_t>(index);
    if (i < PickUpPoints.size())
        if (PickUpLineControl* line = PickUpPoints[i].get(); line && line->IC) {
            const engine::Transform* spot = line->IC->transform();
            man->transform()->SetPositionAndRotation(spot->position(), spot->rotation());
        }
    man->Index = index;
    if (GameCanvasControl* hud = GCC.get()) {
        // Grown as needed so that slot i belongs to passenger i: index 3 on an empty list first
        // makes it 4 long.
        if (hud->PickUpManSprite.size() <= i)
            hud->PickUpManSprite.resize(i + 1);
        hud->PickUpManSprite[i] = man->popUpManSprite;
    }
    // A passenger without a drop-off line keeps the ManDropPoint of its template.
    if (i < DropOffPoints.size())
        if (DropLineControl* line = DropOffPoints[i].get())
            man->ManDropPoint = line->IG;
    man->Car = Car;
    man->LDC = LDC;
}

// Affects who waits where only if applied to Men before SpawnMen, which takes template i for line
// i.
void ManSpawner::ReshuffleMen(std::vector<engine::Ref<GameObject>>& array) {
    ShuffleInPlace(array);
}

} // namespace taxi
