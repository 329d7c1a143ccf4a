#pragma once
// One arcade level's record: its place in its map (1-based), stars, score
// (0 until won) and lock state.
namespace solitaire {

class MapData {
public:
    MapData() = default;
    MapData(int level, int unlocked, int star, int score)
        : Level(level), Star(star), Score(score), IsLock(unlocked == 0) {}

    int Level = 1;
    int Star = 0;
    int Score = 0;
    bool IsLock = true;
};

} // namespace solitaire
