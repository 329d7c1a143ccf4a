/*
 * Follows one tile from setup to the end of the level. Start looks up the managers and listens for
 * dark mode changes, the level's end and the materials' init event, which runs Init. Init chooses
 * the wall or floor object, subscribes to covers and applies the unpainted look. A cover then
 * passes through OnPainted and PaintColorsFromList to Paint, where the first one fixes the painted
 * material and raises onTilePaintedEvent.
 */
#include "games/maze_paint/views/TileView.h"

#include "games/maze_paint/feedback/AudioPlayerHelper.h"
#include "games/maze_paint/levels/DataManager.h"
#include "games/maze_paint/store/PlayerAccount.h"
#include "games/maze_paint/themes/ThemeMaterials.h"
#include "games/maze_paint/field/Tile.h"
#include "games/maze_paint/levels/WorldManager.h"

#include "games/maze_paint/ball/Player.h"
#include "games/maze_paint/levels/GameConfig.h"

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"

namespace maze_paint {

void TileView::Start() {
    _playerAccount = PlayerAccount::GetOrCreateInstance();
    darkModeSubscription = _playerAccount->IsDarkModeOn().OnValueChangedEvent.Subscribe([this] { UpdateMaterials(); });
    if (DataManager::HasInstance())
        theme = DataManager::GetInstance()->CurrentTheme();
    if (WorldManager::HasInstance())
        levelEndSubscription =
            WorldManager::GetInstance()->OnLevelEndEvent.Subscribe([this](bool victory) { OnLevelEnd(victory); });
    if (Player::HasInstance())
        _playerController = Player::GetInstance()->controller();
    if (paintedGridQuad)
        paintedGridQuad->SetActive(false);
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
    // Runs its setup once, so a repeated init event does not subscribe to covers twice. A call
    // made before the tile is assigned leaves _inited false, and a later call can still do the
    // work.
    if (_inited || !tile)
        return;
    _inited = true;
    if (blockView)
        blockView->SetActive(!tile->IsFree());
    if (normalView)
        normalView->SetActive(tile->IsFree());
    if (tileBackground)
        tileBackground->SetActive(false);
    if (_worldColorManager)
        coverSubscription = tile->OnCoveredByPlayerEvent.Subscribe([this] { OnPainted(); });
    // Must come before OnPainted: once wasPainted is set, UpdateMaterials skips the floor, which
    // would then miss its base material.
    UpdateMaterials();
    // A tile covered before the subscription above has already raised its event, so its painting
    // is caught up here.
    if (tile->IsPainted)
        OnPainted();
}

void TileView::UpdateMaterials() {
    if (!_playerAccount || !_worldColorManager || !tile)
        return;
    if (!tile->IsFree()) {
        // One shared material for every wall, whatever the dark mode: the victory fade changes them all.
        const bool blocks = GameConfig::HasInstance() && GameConfig::GetInstance()->BlockTilesEnabled;
        if (lightBlockView)
            lightBlockView->SetActive(blocks);
        if (blocks && blockTileLightRenderer)
            blockTileLightRenderer->SetSharedMaterial(_worldColorManager->BlockTileMaterialLight);
    } else if (!wasPainted && floorRenderer && _worldColorManager->FloorMaterial) {
        // Reached only while the tile is unpainted, so a later dark mode change does not touch a
        // painted floor.
        floorRenderer->SetSharedMaterial(_worldColorManager->FloorMaterial);
    }
}

void TileView::OnPainted() {
    // The grid quad and the particles react to each cover, while Paint ignores all but the first;
    // the colour picked for a later cover is simply dropped.
    if (paintedGridQuad)
        paintedGridQuad->SetActive(true);
    if (_worldColorManager && !_worldColorManager->paintedTileMaterials.empty())
        PaintColorsFromList(_worldColorManager->paintedTileMaterials);
    if (paintedTilesParticles) {
        paintedTilesParticles->gameObject()->SetActive(true);
        paintedTilesParticles->Play();
    }
}

void TileView::PaintColorsFromList(const std::vector<std::shared_ptr<engine::Material>>& list) {
    // Needs a list with at least one entry, which OnPainted checks before calling. Single-colour
    // themes take entry 0; a missing theme counts as multicoloured and gets a random entry.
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
    // Neighbours in a row or column get consecutive entries, and diagonals share one. With three
    // materials, the tile at X 2, Y 2 gives (2 + 2) % 3 = 1, and X 3, Y 2 gives (0 + 2) % 3 = 2.
    Paint(list[((tile->Y() % n) + (tile->X() % n)) % n]);
}

void TileView::Paint(const std::shared_ptr<engine::Material>& mat) {
    if (wasPainted)
        return;
    // The flag and the material are stored before the event is raised, so listeners that ask
    // WasPainted or PaintedMaterial get the new state.
    wasPainted = true;
    paintedMaterial = mat;
    if (paintSound)
        AudioPlayerHelper::Play(paintSound);
    onTilePaintedEvent.Invoke(mat);
}

void TileView::OnLevelEnd(bool) {
    // Won and lost levels are treated alike: the rotation is reset and, if the theme asks for it,
    // the mask is shown.
    transform()->SetLocalRotation(engine::Quaternion::identity());
    if (theme && theme->UseSpriteMaskOnVictory && spriteMask) {
        spriteMask->gameObject()->SetActive(true);
        spriteMask->SetEnabled(true);
    }
}

} // namespace maze_paint
