#pragma once
// Reads a level map drawn in Tiled (XML, layer data in CSV) into the level
// array. A map the game can't play safely is refused with one log line
// ("Level map 'NAME' refused: REASON") and yields none; the level is then
// generated.
#include "games/maze_paint/levels/TileDataArray.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextAsset;
}

namespace maze_paint {

class GridTMXReader {
public:
    static constexpr int MAX_SIZE = 100;

    // What the CSV text held: the value count of every qualifying row.
    struct CsvShape {
        std::vector<int> rowValues;
    };

    // Logs "Level map 'NAME' read: W x H" or the refusal.
    static std::optional<TileDataArray> GenerateTileDataFromTMX(const engine::TextAsset& tmxFile);
    // The same without logging; `reason` says why a map is refused.
    static std::optional<TileDataArray> Read(std::string_view xml, std::string& reason);
    // The [width, height] array from CSV text, the first row on top. Lines
    // with fewer cells than width are no rows; unreadable cells log "WTF" and
    // are skipped; values past the array are counted, never stored.
    static TileDataArray GenerateTileDataFromTMX(std::string_view csv, int width, int height,
                                                 CsvShape* shape = nullptr);
};

} // namespace maze_paint
