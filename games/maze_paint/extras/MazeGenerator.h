#pragma once
// A stand-alone cube maze: on start it carves a random maze into a
// width x height grid (depth first, backtracking) and builds one unit cube
// per wall cell under its object. Corridors are one cell wide; the border
// stays wall. Nothing else in the game uses it.
#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <stack>
#include <string>
#include <vector>

namespace engine {
class Material;
}

namespace maze_paint {

class MazeGenerator : public engine::Behaviour {
public:
    struct Cell {
        int x = 0, y = 0;
        Cell operator+(const Cell& o) const { return {x + o.x, y + o.y}; }
        bool operator==(const Cell& o) const = default;
    };

    int width = 0, height = 0;
    std::shared_ptr<engine::Material> brick;
    std::vector<std::vector<int>> Maze; // [x][y]: 1 wall, 0 path
    std::vector<engine::Vector3> pathMazes;
    std::vector<Cell> offsets{{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    engine::Random rnd;
    std::string MazeString;

    MazeGenerator();

    static MazeGenerator* Instance() { return instance.get(); }

    Cell CurrentTile() const { return _currentTile; }
    // Throws std::invalid_argument outside the inner cells.
    void SetCurrentTile(Cell value);

    void Start() override { MakeBlocks(); }
    void MakeBlocks();
    const std::vector<std::vector<int>>& CreateMaze();
    std::vector<Cell> GetValidNeighbors(Cell centerTile) const;
    bool HasThreeWallsIntact(Cell p) const;
    bool IsInside(Cell p) const { return p.x >= 0 && p.x < width && p.y >= 0 && p.y < height; }

private:
    inline static engine::Ref<MazeGenerator> instance;
    std::stack<Cell> _tiletoTry;
    Cell _currentTile;
};

} // namespace maze_paint
