/*
 * Carves a maze into a grid that starts as solid wall, then builds the cubes and logs the grid as
 * text. MakeBlocks sets the first cell and seeds the stack, and CreateMaze relies on both: with an
 * empty stack its loop would not run. _currentTile and _tiletoTry hold the state of the walk.
 */
#include "games/maze_paint/extras/MazeGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"

#include <chrono>
#include <stdexcept>

namespace maze_paint {

MazeGenerator::MazeGenerator()
    : rnd(static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count())) {
    instance = this;
}

void MazeGenerator::SetCurrentTile(Cell value) {
    // For a width of 2, even x = 1 fails, since 1 >= 2 - 1; MakeBlocks therefore throws here for a
    // grid too small to have an inner cell.
    if (value.x < 1 || value.x >= width - 1 || value.y < 1 || value.y >= height - 1)
        throw std::invalid_argument("Width and Height must be greater than 2 to make a maze");
    _currentTile = value;
}

void MazeGenerator::MakeBlocks() {
    Maze.assign(static_cast<std::size_t>(std::max(width, 0)),
                std::vector<int>(static_cast<std::size_t>(std::max(height, 0)), 1));
    SetCurrentTile({1, 1});
    _tiletoTry.push(_currentTile);
    CreateMaze();
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (Maze[x][y] == 1) {
                MazeString += "X";
                engine::GameObject* cube = engine::PrimitiveMesh::CreateObject(engine::PrimitiveType::Cube, "Cube");
                cube->AddComponent<engine::BoxCollider>();
                engine::Vector3 scale = cube->transform()->localScale();
                cube->transform()->SetPosition({scale.x * x, 0.0f, scale.z * y});
                if (brick)
                    cube->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(brick);
                cube->transform()->SetParent(transform());
            } else {
                MazeString += "0";
                pathMazes.push_back({static_cast<float>(x), 0.0f, static_cast<float>(y)});
            }
        }
        MazeString += "\n";
    }
    engine::Log(MazeString);
}

const std::vector<std::vector<int>>& MazeGenerator::CreateMaze() {
    while (!_tiletoTry.empty()) {
        Maze[_currentTile.x][_currentTile.y] = 0;
        std::vector<Cell> neighbors = GetValidNeighbors(_currentTile);
        if (neighbors.empty()) {
            // A dead end: step back to the latest cell on the stack and look for open sides there.
            // The walk ends when the stack runs out.
            SetCurrentTile(_tiletoTry.top());
            _tiletoTry.pop();
        } else {
            _tiletoTry.push(_currentTile);
            SetCurrentTile(neighbors[static_cast<std::size_t>(rnd.NextRange(0, static_cast<int>(neighbors.size())))]);
        }
    }
    engine::Log("Maze Generated ...");
    return Maze;
}

std::vector<MazeGenerator::Cell> MazeGenerator::GetValidNeighbors(Cell centerTile) const {
    std::vector<Cell> valid;
    for (const Cell& offset : offsets) {
        Cell p = centerTile + offset;
        // Cells with two even coordinates, such as (2, 2), stay wall. IsInside has to come before
        // the grid is indexed.
        if ((p.x % 2 == 1 || p.y % 2 == 1) && IsInside(p) && Maze[p.x][p.y] == 1 && HasThreeWallsIntact(p))
            valid.push_back(p);
    }
    return valid;
}

// The cell the walk comes from is already open, so three walls mean that the candidate touches no
// other path. A border cell has at most three neighbours in the grid, one of them open, so it
// never passes during the walk.
bool MazeGenerator::HasThreeWallsIntact(Cell p) const {
    int walls = 0;
    for (const Cell& offset : offsets) {
        Cell n = p + offset;
        if (IsInside(n) && Maze[n.x][n.y] == 1)
            ++walls;
    }
    return walls == 3;
}

} // namespace maze_paint
