#include "games/maze_paint/views/TileView.h"

#include "games/maze_paint/feedback/AudioPlayerHelper.h"
#include "games/maze_paint/levels/DataManager.h"
#include "games/maze_paint/store/PlayerAccount.h"
#include "games/maze_paint/themes/ThemeMaterials.h"
#include "games/maze_paint/field/Tile.h"
#include "games/maze_paint/levels/WorldManager.h"

#include "engine/core/Random.h"

namespace maze_paint {

void TileView::Start() {
    _playerAccount = PlayerAccount::GetOrCreateInstance();
    darkModeSubscription = _playerAccount->IsDarkModeOn().OnValueChangedEvent.Subscribe([this] { UpdateMaterials(); });
    if (DataManager::HasInstance())
        theme = DataManager::GetInstance()->CurrentTheme();
    if (WorldManager::HasInstance())
        levelEndSubscription =
            WorldManager::GetInstance()->OnLevelEndEvent.Subscribe([this](bool victory) { OnLevelEnd(victory); });
    if (ThemeMaterials::HasInstance()) {
        _worldColorManager = ThemeMaterials::GetInstance();
        engine::Ref<TileView> self = this;
        _worldColorManager->initEvent.AddListener([self] {
            if (self)
                self->Init();
        });
    }
}

void TileView::Init() {
    if (_inited || !tile)
        return;
    _inited = true;
    if (blockView)
        blockView->SetActive(!tile->IsFree());
    if (normalView)
        normalView->SetActive(tile->IsFree());
    if (_worldColorManager)
        coverSubscription = tile->OnCoveredByPlayerEvent.Subscribe([this] { OnPainted(); });
    UpdateMaterials();
    if (tile->IsPainted)
        OnPainted();
}

void TileView::UpdateMaterials() {
    if (!_playerAccount || !_worldColorManager || !tile)
        return;
    if (!tile->IsFree()) {
        // One shared material for every wall, whatever the dark mode: the victory fade changes them all.
        if (blockTileLightRenderer)
            blockTileLightRenderer->SetSharedMaterial(_worldColorManager->BlockTileMaterialLight);
    } else if (!wasPainted && floorRenderer && _worldColorManager->FloorMaterial) {
        floorRenderer->SetSharedMaterial(_worldColorManager->FloorMaterial);
    }
}

void TileView::OnPainted() {
    if (_worldColorManager && !_worldColorManager->paintedTileMaterials.empty())
        PaintColorsFromList(_worldColorManager->paintedTileMaterials);
}

void TileView::PaintColorsFromList(const std::vector<std::shared_ptr<engine::Material>>& list) {
    if (theme && !theme->MultipleFloorColors) {
        Paint(list[0]);
        return;
    }
    Paint(list[engine::Random::Range(0, static_cast<int>(list.size()))]);
}

void TileView::PaintChessColor(const std::vector<std::shared_ptr<engine::Material>>& list) {
    if (list.empty() || !tile)
        return;
    const int n = static_cast<int>(list.size());
    Paint(list[((tile->Y() % n) + (tile->X() % n)) % n]);
}

void TileView::Paint(const std::shared_ptr<engine::Material>& mat) {
    if (wasPainted)
        return;
    wasPainted = true;
    paintedMaterial = mat;
    if (paintSound)
        AudioPlayerHelper::Play(paintSound);
    onTilePaintedEvent.Invoke(mat);
}

void TileView::OnLevelEnd(bool) {
    transform()->SetLocalRotation(engine::Quaternion::identity());
}

} // namespace maze_paint
