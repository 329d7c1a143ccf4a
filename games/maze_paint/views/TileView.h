#pragma once
// Shows a tile as wall or floor and gives it its painted material at its
// first cover; every cover is announced to the paint animation.
#include "games/maze_paint/ball/CrelunePlayerController.h"

#include "helpers/TemplateEvent.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class ParticleSystem;
} // namespace engine

namespace maze_paint {

class PlayerAccount;
class ThemeData;
class ThemeMaterials;
class Tile;

class TileView : public engine::Behaviour {
public:
    engine::Ref<Tile> tile;
    engine::Ref<engine::GameObject> tileBackground, blockView, lightBlockView, normalView;
    engine::Ref<engine::Renderer> blockTileLightRenderer, floorRenderer;
    engine::Ref<engine::ParticleSystem> paintedTilesParticles;
    engine::Ref<engine::GameObject> paintedGridQuad;
    // Shown at the level's end in themes that mask their victory effects with the tiles.
    engine::Ref<engine::SpriteMask> spriteMask;
    helpers::TemplateEvent<std::shared_ptr<engine::Material>> onTilePaintedEvent;
    std::shared_ptr<engine::AudioClip> paintSound;

    TileView() = default;
    TileView(const TileView& other)
        : Behaviour(other), tile(other.tile), tileBackground(other.tileBackground), blockView(other.blockView),
          lightBlockView(other.lightBlockView), normalView(other.normalView),
          blockTileLightRenderer(other.blockTileLightRenderer), floorRenderer(other.floorRenderer),
          paintedTilesParticles(other.paintedTilesParticles), paintedGridQuad(other.paintedGridQuad),
          spriteMask(other.spriteMask), paintSound(other.paintSound) {}

    void Start() override;
    void Init();
    // The same as Init, for tools that build a field outside play.
    void EDITOR_Init() { Init(); }
    void UpdateMaterials();
    void OnPainted();
    void OnLevelEnd(bool victory);
    void PaintColorsFromList(const std::vector<std::shared_ptr<engine::Material>>& list);
    void PaintChessColor(const std::vector<std::shared_ptr<engine::Material>>& list);
    void Paint(const std::shared_ptr<engine::Material>& mat);
    bool WasPainted() const { return wasPainted; }
    const std::shared_ptr<engine::Material>& PaintedMaterial() const { return paintedMaterial; }

private:
    engine::Ref<ThemeMaterials> _worldColorManager;
    engine::Ref<PlayerAccount> _playerAccount;
    engine::Ref<CrelunePlayerController> _playerController;
    std::shared_ptr<ThemeData> theme;
    engine::Subscription darkModeSubscription, levelEndSubscription, coverSubscription;
    std::shared_ptr<engine::Material> paintedMaterial;
    bool _inited = false, wasPainted = false;
};

} // namespace maze_paint
