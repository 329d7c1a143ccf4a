// The maze-painting game's map tool.
//   maze_paint_levels check [--loop] FILE...   reads each map as the game does and runs the solver
//                                              (--loop: under all four transforms)
//   maze_paint_levels generate DIR             writes the shipped level set into DIR
// Exit status 0 when every map passes.
#include "games/maze_paint/levels/GridGenerator.h"
#include "games/maze_paint/levels/GridTMXReader.h"
#include "games/maze_paint/levels/LevelSolver.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace maze_paint;
namespace fs = std::filesystem;

// Binary mode keeps the bytes as stored. A path that cannot be opened gives an empty string, so
// Check leaves it to the reader to accept or refuse that text.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Tiled's own layout: one CSV row per line, the top row first, every row but
// the last ending with a comma.
std::string ToTmx(const TileDataArray& map) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<map version=\"1.10\" tiledversion=\"1.10.2\" orientation=\"orthogonal\" renderorder=\"right-down\" "
           "width=\""
        << map.Width() << "\" height=\"" << map.Height()
        << "\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\" nextlayerid=\"2\" nextobjectid=\"1\">\n"
        << " <tileset firstgid=\"1\" name=\"maze\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"1\" columns=\"1\">\n"
        << "  <image source=\"floor.png\" width=\"32\" height=\"32\"/>\n"
        << " </tileset>\n"
        << " <layer id=\"1\" name=\"Field\" width=\"" << map.Width() << "\" height=\"" << map.Height() << "\">\n"
        << "  <data encoding=\"csv\">\n";
    // Row y = 0 is the bottom of the map, so counting down puts the top row first. The comma is
    // dropped only at the last x of y = 0: a 3 x 2 map of floor gives "1,1,1," and then "1,1,1".
    for (int y = map.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < map.Width(); ++x)
            out << (map.At(x, y).IsFree ? 1 : 0) << (x + 1 < map.Width() || y > 0 ? "," : "");
        out << "\n";
    }
    out << "</data>\n </layer>\n</map>\n";
    return out.str();
}

// Builds a map from text rows given top first, '1' being floor and any other character wall. With
// 7 rows, rows[0] lands at y = 6. The width comes from rows[0], so the list must not be empty and
// no row may be shorter than the first.
TileDataArray FromRows(const std::vector<std::string>& rows) {
    int height = static_cast<int>(rows.size()), width = static_cast<int>(rows[0].size());
    TileDataArray map = TileDataArray::Walls(width, height);
    for (int k = 0; k < height; ++k)
        for (int x = 0; x < width; ++x)
            map.At(x, height - 1 - k).IsFree = rows[k][x] == '1';
    return map;
}

// A generated corridor maze without gem marks (maps carry none) that passes
// the solver; the seed is searched upward from `seed`.
TileDataArray Carve(int width, int height, int maxLength, int edges, bool loopLevel, int& seed) {
    GridGenerator generator;
    // There is no upper limit: the loop ends only when a map passes. `seed` is then left at the
    // accepted value, so callers step past it before carving the next map.
    for (;; ++seed) {
        TileDataArray map = TileDataArray::Walls(width, height);
        generator.Generate(seed, 2, maxLength, maxLength, edges, map);
        int floor = 0;
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y) {
                map.At(x, y).SpawnWithGem = false;
                floor += map.At(x, y).IsFree ? 1 : 0;
            }
        // The floor must cover at least a third of the area inside a one-tile border, rounded
        // down: a 7 x 9 map needs 5 * 7 / 3 = 11 tiles. This cheap count comes first, so sparse
        // maps never reach the solver.
        if (floor >= (width - 2) * (height - 2) / 3 && LevelSolver::CheckAsPlayed(map, loopLevel).solvable)
            return map;
    }
}

void Write(const fs::path& dir, const std::string& stem, const TileDataArray& map) {
    std::ofstream(dir / (stem + ".tmx"), std::ios::binary) << ToTmx(map);
}

// Pads the number to three digits, so Stem("loop", 7) gives "loop-007" and names sort in level
// order.
std::string Stem(const char* list, int n) {
    char name[32];
    std::snprintf(name, sizeof name, "%s-%03d", list, n);
    return name;
}

int Generate(const fs::path& dir) {
    fs::create_directories(dir);
    // The tutorial: a ring, won in four slides.
    Write(dir, "first-001", FromRows({"0000000", "0111110", "0100010", "0100010", "0100010", "0111110", "0000000"}));
    // One seed runs through both lists and the pinned map, so changing the size or edge count of
    // one level can change the maps after it.
    int seed = 1;
    for (int n = 2; n <= 20; ++n) {
        // Every tenth number gets an empty ".generated" file in place of a map, and uses up no
        // seed.
        if (n % 10 == 0) {
            std::ofstream(dir / (Stem("first", n) + ".generated"));
            continue;
        }
        // Integer division raises the size every third level: n = 2 gives 7 x 9, n = 19 gives 13 x
        // 15.
        int size = 7 + n / 3;
        Write(dir, Stem("first", n), Carve(size, size + 2, size - 2, 6 + n, false, seed));
        ++seed;
    }
    for (int n = 1; n <= 30; ++n) {
        if (n % 10 == 0) {
            std::ofstream(dir / (Stem("loop", n) + ".generated"));
            continue;
        }
        // Widths cycle through 11 to 15 and heights through 15 to 20; n = 7 gives 13 x 16 with 29
        // edges.
        int width = 11 + n % 5, height = 15 + n % 6;
        Write(dir, Stem("loop", n), Carve(width, height, 10, 22 + n % 8, true, seed));
        ++seed;
    }
    Write(dir, "pinned-025", Carve(13, 13, 10, 40, false, seed));
    return 0;
}

// A refused or unsolvable map is counted and the run goes on, so each file gets its own line of
// output. An empty list returns 0.
int Check(const std::vector<std::string>& files, bool loopLevel) {
    int failures = 0;
    for (const std::string& file : files) {
        std::string reason;
        std::optional<TileDataArray> map = GridTMXReader::Read(ReadFile(file), reason);
        if (!map) {
            std::cout << file << ": refused: " << reason << "\n";
            ++failures;
            continue;
        }
        LevelSolver::Report report = LevelSolver::CheckAsPlayed(*map, loopLevel);
        std::cout << file << ": " << map->Width() << " x " << map->Height() << ", " << report.floorTiles
                  << " floor tiles, " << (report.solvable ? "solvable" : report.problem) << "\n";
        failures += report.solvable ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "generate")
        return Generate(args[1]);
    if (!args.empty() && args[0] == "check") {
        // The flag counts only directly after "check"; anywhere later it is taken as a file name.
        bool loopLevel = args.size() > 1 && args[1] == "--loop";
        return Check({args.begin() + (loopLevel ? 2 : 1), args.end()}, loopLevel);
    }
    std::cerr << "usage: maze_paint_levels check [--loop] FILE... | generate DIR\n";
    return 2;
}
