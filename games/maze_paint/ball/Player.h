#pragma once
// The ball's place on the field: it starts on the first floor tile free of
// gems (x ascending, then y) and moves to a slide's end tile when it arrives.
#include "helpers/FireEvent.h"
#include "helpers/SceneSingleton.h"

#include "engine/core/Ref.h"

namespace maze_paint {

class CrelunePlayerController;
class ObrintGrid;
class Tile;

class Player : public helpers::SceneSingleton<Player> {
public:
    static constexpr const char* CLASS_NAME = "Player";

    helpers::FireEvent initEvent;

    Player() = default;

    void SetReady() { _ready = true; }
    bool IsReady() const { return _ready; }
    void Start() override;
    void Init();
    void SetCurrentTile(Tile* t);
    Tile* CurrentTile() const { return _currentTile.get(); }
    CrelunePlayerController* controller() const { return _controller.get(); }

private:
    engine::Ref<CrelunePlayerController> _controller;
    engine::Ref<Tile> _currentTile;
    engine::Ref<ObrintGrid> _grid;
    bool _ready = false;
};

} // namespace maze_paint
