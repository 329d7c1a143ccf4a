#pragma once
// One cell of a maze level: column, row (0 at the bottom), floor or wall and
// the gem mark. A record nobody set is a wall at (0, 0).
namespace maze_paint {

struct TileData {
    int xPos = 0;
    int yPos = 0;
    bool IsFree = false;
    bool SpawnWithGem = false;

    TileData() = default;
    TileData(int x, int y) : xPos(x), yPos(y) {}
    TileData(int x, int y, bool isFree) : xPos(x), yPos(y), IsFree(isFree) {}
    TileData(int x, int y, bool isFree, bool spawnWithGem)
        : xPos(x), yPos(y), IsFree(isFree), SpawnWithGem(spawnWithGem) {}

    int X() const { return xPos; }
    int Y() const { return yPos; }

    friend bool operator==(const TileData&, const TileData&) = default;
};

} // namespace maze_paint
