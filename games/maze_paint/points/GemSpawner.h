#pragma once
// Places a gem on every tile that asks for one once the field exists, when
// the configuration's GemEnabled is on.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace maze_paint {

class Gem;
class ObrintGrid;
class Tile;

class GemSpawner : public engine::Behaviour {
public:
    // An inactive object (a child of the spawner, say); each clone is activated.
    engine::Ref<Gem> gemTemplate;

    GemSpawner() = default;

    void Start() override;
    void Init();
    Gem* SpawnGem(const Tile& tile);

private:
    engine::Ref<ObrintGrid> _grid;
};

} // namespace maze_paint
