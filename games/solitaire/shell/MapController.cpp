/*
 * Slides between the arcade maps with two boxes that take turns: one is in view while the other is
 * refilled and brought in from the side. ShowMap resets both boxes and picks the starting map;
 * Update turns keys and swipes into OnChangeMapClick, which moves _currentLevel and the manager's
 * CurrentMap together. Two flags guard the input: isBlockClick drops changes during a slide, and
 * _isTouch holds back swipes during a slide and just after opening.
 */
#include "games/solitaire/shell/MapController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/lib/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "games/solitaire/shell/AudioController.h"
#include "games/solitaire/shell/MapBoxController.h"
#include "games/solitaire/shell/SolitairePanel.h"
#include "games/solitaire/shell/SoluteSceneManager.h"

namespace solitaire {

namespace {
engine::RectTransform* Rect(MapBoxController* box) {
    return box ? dynamic_cast<engine::RectTransform*>(box->transform()) : nullptr;
}
void PlaceX(MapBoxController* box, float x) {
    if (engine::RectTransform* rt = Rect(box))
        rt->SetAnchoredPosition(engine::Vector2(x, rt->anchoredPosition().y));
}
} // namespace

int MapController::CheckCurrentMap() const {
    SoluteSceneManager* manager = SoluteSceneManager::instance.get();
    if (!manager)
        return 1;
    // A score of 0 means not won, so the first such record decides the map.
    for (const auto& [number, records] : manager->AllMapData)
        for (const MapData& record : records)
            if (record.Score == 0)
                return number;
    // With every level won, the result is the number of maps less one, but at least 1: 15 maps
    // give 14.
    return std::max(1, static_cast<int>(manager->AllMapData.size()) - 1);
}

void MapController::Fill(MapBoxController* box, int map) {
    SoluteSceneManager* manager = SoluteSceneManager::instance.get();
    if (!box || !manager)
        return;
    auto it = manager->AllMapData.find(map);
    // An unknown map is filled from this empty list, which makes the box hide its buttons.
    static const std::vector<MapData> none;
    box->InitData(map, it == manager->AllMapData.end() ? none : it->second, manager->LevelPerMap);
}

// Maps count from 1 and indicators from 0, so map 1 lights MiniMap[0].
void MapController::ShowIndicator(int map) {
    for (std::size_t i = 0; i < MiniMap.size(); ++i)
        if (MiniMap[i])
            MiniMap[i]->SetActive(static_cast<int>(i) == map - 1);
}

void MapController::ShowMap() {
    SolitairePanel::Show(Map.get(), transform());
    SoluteSceneManager* manager = SoluteSceneManager::instance.get();
    int maps = manager ? static_cast<int>(manager->AllMapData.size()) : 1;
    int m = CheckCurrentMap();
    _currentLevel = m;
    Fill(MapBox1.get(), m);
    if (m < maps)
        Fill(MapBox2.get(), m + 1);
    else if (m >= 2)
        Fill(MapBox2.get(), manager ? manager->MapNumber : m);
    // Earlier slides may have left either box in view or on either side, so positions and
    // isShowMap1 are reset together.
    PlaceX(MapBox1.get(), 0);
    PlaceX(MapBox2.get(), BOX_OFFSET);
    isShowMap1 = true;
    isBlockClick = false;
    if (manager)
        manager->CurrentMap = m;
    ShowIndicator(m);
    // Swipes are accepted only after half a second, so the tap that opened the map is not taken
    // for one. Cancelling first keeps a quick reopening from leaving two calls pending.
    CancelInvoke("Touch");
    Invoke("Touch", 0.5f, [this] { _isTouch = true; });
}

void MapController::HideMap() {
    SolitairePanel::Hide(Map.get(), transform());
    _isTouch = false;
    // A call still pending would otherwise turn swipes on again behind the hidden map.
    CancelInvoke("Touch");
}

bool MapController::InView() const {
    return SolitairePanel::InView(Map.get());
}

// True means the next map, false the previous one. The number is not clamped here; Update checks
// the range before it calls.
void MapController::OnChangeMapClick(bool isRight) {
    if (isBlockClick)
        return;
    isBlockClick = true;
    MapBoxController* shown = isShowMap1 ? MapBox1.get() : MapBox2.get();
    MapBoxController* incoming = isShowMap1 ? MapBox2.get() : MapBox1.get();
    _currentLevel += isRight ? 1 : -1;
    // The incoming box may still be on the opposite side from the last slide, so it is placed
    // first. Going from map 3 to 4, it runs from 800 to 0 while the shown box runs from 0 to -800.
    PlaceX(incoming, isRight ? BOX_OFFSET : -BOX_OFFSET);
    Fill(incoming, _currentLevel);
    engine::Ref<MapController> self = this;
    // Both tweens carry this callback, so input is released even if only one of the boxes has a
    // RectTransform.
    auto done = [self] {
        if (self) {
            self->_isTouch = true;
            self->isBlockClick = false;
        }
    };
    if (engine::RectTransform* rt = Rect(shown))
        engine::Tween::AnchorPosX(rt, isRight ? -BOX_OFFSET : BOX_OFFSET, TimeTween).OnComplete(done);
    if (engine::RectTransform* rt = Rect(incoming))
        engine::Tween::AnchorPosX(rt, 0, TimeTween).OnComplete(done);
    if (AudioController* audio = AudioController::Instance())
        audio->PlaySoundSortCard();
    if (SoluteSceneManager* manager = SoluteSceneManager::instance.get())
        manager->CurrentMap = _currentLevel;
    // Flipped only after shown and incoming have been chosen from the old value.
    isShowMap1 = !isShowMap1;
    ShowIndicator(_currentLevel);
}

void MapController::Update() {
    // A hidden map takes no keys and no swipes: it would move CurrentMap under a game.
    if (!InView())
        return;
    SoluteSceneManager* manager = SoluteSceneManager::instance.get();
    int maps = manager ? manager->MapNumber : 15;
    // The arrows follow the finger's direction, not the map order: right goes back and left goes
    // forward, like a swipe to that side.
    if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow) && _currentLevel > 1)
        OnChangeMapClick(false);
    else if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow) && _currentLevel < maps)
        OnChangeMapClick(true);
    if (!_isTouch || engine::Input::touchCount() < 1)
        return;
    engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        positon = touch.position;
    } else if (touch.phase == engine::TouchPhase::Ended) {
        // Only the horizontal distance counts. With OffSet at 3 and a start at x = 100, ending at
        // 103 or more goes back, ending below 97 goes forward, and anything between is no swipe.
        float x = touch.position.x;
        if (x >= positon.x + static_cast<float>(OffSet) && _currentLevel >= 2) {
            // Further swipes wait until the slide's callback sets the flag again.
            _isTouch = false;
            OnChangeMapClick(false);
        } else if (x < positon.x - static_cast<float>(OffSet) && _currentLevel < maps) {
            _isTouch = false;
            OnChangeMapClick(true);
        }
    }
}

// Loads the record for the manager's CurrentLevel but does not advance that index, so it must
// already name the wanted level. If there is no record, the current data stays.
void MapController::NextLevel() {
    SoluteSceneManager* manager = SoluteSceneManager::instance.get();
    if (!manager)
        return;
    if (MapData* record = manager->RecordOf(manager->CurrentLevel))
        manager->CurrentMapData = *record;
}

void MapController::OnBackClick() {
    if (AudioController* audio = AudioController::Instance())
        audio->PlayButton(true);
    if (SoluteSceneManager* manager = SoluteSceneManager::instance.get())
        manager->OnButtonBackNativeClick();
}

} // namespace solitaire
