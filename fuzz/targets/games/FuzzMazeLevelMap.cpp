#include "fuzz/targets/games/GameHarnesses.h"

#include "games/maze_paint/levels/GridTMXReader.h"

#include "engine/core/Log.h"
#include "engine/services/TextAsset.h"

#include <string>

namespace fuzz {
namespace {

using maze_paint::GridTMXReader;
using maze_paint::TileDataArray;

// The game writes no maps, so the harness writes one as Tiled would (CSV,
// first row on top) to check that a field read is the field the map shows.
std::string WriteMap(const TileDataArray& field) {
    std::string csv;
    for (int y = field.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < field.Width(); ++x) {
            csv += x ? "," : "";
            csv += field.At(x, y).IsFree ? '1' : '0';
        }
        csv += '\n';
    }
    return engine::Str("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" "
                       "width=\"",
                       field.Width(), "\" height=\"", field.Height(),
                       "\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\">\n <layer id=\"1\" name=\"Field\">\n"
                       "  <data encoding=\"csv\">\n",
                       csv, "</data>\n </layer>\n</map>\n");
}

void CheckField(const TileDataArray& field) {
    Check(field.Width() >= 1 && field.Width() <= GridTMXReader::MAX_SIZE && field.Height() >= 1 &&
              field.Height() <= GridTMXReader::MAX_SIZE,
          "a field read is within 1..100 x 1..100", engine::Str(field.Width(), " x ", field.Height()));
    bool start = false;
    for (int x = 0; x < field.Width(); ++x)
        for (int y = 0; y < field.Height(); ++y) {
            const maze_paint::TileData& tile = field.At(x, y);
            Check(tile.xPos == x && tile.yPos == y, "every tile knows its own cell", engine::Str(x, ", ", y));
            Check(!tile.SpawnWithGem, "a map places no gems");
            start |= tile.IsFree;
        }
    Check(start, "a field read has a floor tile to start on");
}

} // namespace

// Every map is read into a playable field or refused with a reason, with its
// one log line either way; a field read, written back, reads the same.
int FuzzMazeLevelMap(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    const std::string xml(reinterpret_cast<const char*>(data), size);
    std::string reason;
    const std::optional<TileDataArray> field = GridTMXReader::Read(xml, reason);
    {
        engine::LogCapture log;
        const std::optional<TileDataArray> logged =
            GridTMXReader::GenerateTileDataFromTMX(engine::TextAsset("fuzz", xml));
        Check(logged == field, "the logging reader reads what Read reads");
        // Unreadable cells log "WTF" each; the map's own line comes last.
        Check(!log.Lines().empty(), "a map logs its line");
        for (std::size_t i = 0; i + 1 < log.Lines().size(); ++i)
            Check(log.Lines()[i].text == "WTF", "a map logs one line of its own", log.Lines()[i].text);
        const std::string expected =
            field ? engine::Str("Level map 'fuzz' read: ", field->Width(), " x ", field->Height())
                  : "Level map 'fuzz' refused: " + reason;
        Check(log.Lines().back().text == expected, "the log line says read or refused, and why",
              log.Lines().back().text);
    }
    if (!field) {
        Check(!reason.empty(), "a refusal says why");
        return 0;
    }
    CheckField(*field);
    const std::string written = WriteMap(*field);
    std::string again;
    const std::optional<TileDataArray> reread = GridTMXReader::Read(written, again);
    Check(reread.has_value(), "a field written back is read again", again);
    Check(*reread == *field, "a field written back reads the same");
    return 0;
}

} // namespace fuzz
