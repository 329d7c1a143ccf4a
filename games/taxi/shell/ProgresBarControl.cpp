/*
 * Lays out one cell per passenger when a run starts, then recolours cells from the counters kept
 * by Car. StartProgressBarActivity comes first, because it sizes, activates and resets the cells
 * that ProgressBarActivity later paints. The children of this object are the cells, in passenger
 * order. FadeProgressPanel finally clears everything by alpha and leaves the objects active.
 */
#include "games/taxi/shell/ProgresBarControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Transform.h"
#include "engine/lib/Tween.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/taxi/driving/TargetWalker.h"
#include "games/taxi/shell/DeviceSupport.h"

namespace taxi {

engine::Ref<ProgresBarControl> ProgresBarControl::Instance;

void ProgresBarControl::Awake() {
    engine::ClaimInstance(Instance, this, engine::InstancePolicy::NewestWins);
}

engine::Vector2 ProgresBarControl::CellSizeFor(int passengers) {
    static const float WIDTHS[] = {500.0f, 215.0f, 145.0f, 108.0f, 85.0f};
    // The table covers one to five passengers: 3 reads index 2 and gives 145 by 53. Anything else
    // returns zero, which the caller takes as a sign to leave the grid alone.
    if (passengers < 1 || passengers > 5)
        return {0.0f, 0.0f};
    return {WIDTHS[passengers - 1], 53.0f};
}

void ProgresBarControl::StartProgressBarActivity() {
    gl = gameObject()->GetComponent<engine::GridLayoutGroup>();
    const bool longDevice = DeviceSupport::Instance && DeviceSupport::Instance->longDevice;
    if (engine::RectTransform* panel = ProgressPanel.get()) {
        engine::Tween::AnchorPosY(panel, longDevice ? -116.0f : -66.0f, 0.25f);
        if (longDevice)
            panel->SetLocalScale(engine::Vector3(0.8f, 0.8f, 0.8f));
    }
    // A missing Car counts as no passengers; the panel has already been moved by then, but no cell
    // is touched.
    const int n = Car ? static_cast<int>(Car->MenToPickUpList.size()) : 0;
    if (n <= 0)
        return;
    const engine::Vector2 cell = CellSizeFor(n);
    if (gl && cell.x > 0.0f)
        gl->SetCellSize(cell);
    engine::Transform* bar = transform();
    // Both bounds matter, as the level may have more passengers than the bar has children.
    // Children beyond the passenger count keep their state.
    for (int i = 0; i < n && i < bar->childCount(); ++i) {
        engine::GameObject* child = bar->GetChild(i)->gameObject();
        child->SetActive(true);
        if (auto* image = child->GetComponent<engine::Image>())
            image->SetColor(idleColor);
    }
}

void ProgresBarControl::ColourCell(int index, const engine::Color& colour) {
    engine::Transform* bar = transform();
    // A counter still at 0 arrives here as -1 and is ignored.
    if (index < 0 || index >= bar->childCount())
        return;
    if (auto* image = bar->GetChild(index)->gameObject()->GetComponent<engine::Image>())
        image->SetColor(colour);
}

void ProgresBarControl::ProgressBarActivity(bool dropped) {
    if (!Car)
        return;
    // The counters are read as already including this passenger: with menPicked at 1, cell 0 is
    // painted. Raise the counter before calling. A drop repaints from the first cell on, over the
    // pick-up colour.
    if (dropped)
        ColourCell(Car->MenDropped - 1, DropColor);
    else
        ColourCell(Car->menPicked - 1, PickUpColor);
}

void ProgresBarControl::startEndControl(bool start) {
    if (engine::Image* marker = (start ? startLevelIndicator : EndLevelIndicator).get())
        marker->SetColor(DropColor);
}

void ProgresBarControl::FadeProgressPanel() {
    // Only alpha changes, at once and without a tween, and a null graphic is skipped, so lookups
    // can be passed in unchecked.
    auto clear = [](engine::Graphic* graphic) {
        if (graphic) {
            engine::Color c = graphic->color();
            c.a = 0.0f;
            graphic->SetColor(c);
        }
    };
    clear(gameObject()->GetComponent<engine::Image>());
    for (engine::Image* plate : {NumberPanel1.get(), NumberPanel2.get()}) {
        clear(plate);
        if (plate && plate->transform()->childCount() > 0)
            clear(plate->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>());
    }
    engine::Transform* bar = transform();
    for (int i = 0; i < bar->childCount(); ++i)
        clear(bar->GetChild(i)->gameObject()->GetComponent<engine::Image>());
}

} // namespace taxi
