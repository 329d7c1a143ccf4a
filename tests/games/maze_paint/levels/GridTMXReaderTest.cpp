/*
 * Checks the two ways into the map reader. One takes bare CSV with a known size and fills a field
 * as best it can; the other takes a whole map file and either returns a field or refuses it with a
 * logged reason. FloorPattern turns a field back into text with the top row first, so expected
 * patterns read in the same order as the map data.
 */
#include "games/maze_paint/levels/GridTMXReader.h"

#include "engine/core/Log.h"
#include "engine/services/TextAsset.h"

#include <gtest/gtest.h>

namespace {

using maze_paint::GridTMXReader;
using maze_paint::TileDataArray;

// Attributes and data go in raw, so a test can leave one out, break it or put child elements
// inside the data.
std::string Map(const std::string& mapAttributes, const std::string& data,
                const std::string& dataAttributes = "encoding=\"csv\"") {
    return "<?xml version=\"1.0\"?><map " + mapAttributes + "><tileset firstgid=\"1\"/><layer id=\"1\"><data " +
           dataAttributes + ">" + data + "</data></layer></map>";
}

// Starts at the highest y because the first line of a map is the top row. Rows are joined by a
// bar, with none after y = 0.
std::string FloorPattern(const TileDataArray& a) {
    std::string rows;
    for (int y = a.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < a.Width(); ++x)
            rows += a.At(x, y).IsFree ? '1' : '0';
        rows += y ? "|" : "";
    }
    return rows;
}

TEST(GridTMXReaderTest, CsvRowsAndCells) {
    struct Case {
        const char* csv;
        int width, height;
        const char* pattern;
        // How many "WTF" log lines are expected: one for the value that isn't a number, none for a
        // trailing comma.
        int wtf;
    };
    const Case cases[] = {
        {"\n1,1,1\n1,0,1\n1,1,1\n", 3, 3, "111|101|111", 0},
        {"\r\n1,1,1\r\n1,0,1\r\n1,1,1\r\n", 3, 3, "111|101|111", 0}, // CRLF
        {"0,5,0,", 3, 1, "010", 0},                                  // trailing comma, silent
        {"1,x,1,1", 3, 1, "111", 1},                                 // the rest moves left
        {"17,-1,0", 3, 1, "110", 0},                                 // any non-zero tile is floor
        {"comment\n0,1,0\nshort,line\n1,0,1", 3, 2, "010|101", 0},   // short lines are no rows
        {" +1 , 0 ,\t1", 3, 1, "101", 0},                            // signs and white space
        {"\n1,\n0,\n1\n", 1, 3, "1|0|1", 0},                           // one tile wide, as Tiled writes it
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        // This overload parses leniently: in "1,x,1,1" the x is dropped and the remaining three
        // values fill the row.
        TileDataArray a = GridTMXReader::GenerateTileDataFromTMX(c.csv, c.width, c.height);
        EXPECT_EQ(FloorPattern(a), c.pattern) << c.csv;
        int wtf = 0;
        for (const auto& line : log.Lines())
            wtf += line.text == "WTF" ? 1 : 0;
        EXPECT_EQ(wtf, c.wtf) << c.csv;
    }
    // The first row is the top one; every record knows its own cell.
    TileDataArray a = GridTMXReader::GenerateTileDataFromTMX("1,0\n0,0", 2, 2);
    EXPECT_TRUE(a.At(0, 1).IsFree);
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) {
            EXPECT_EQ(a.At(x, y).xPos, x);
            EXPECT_EQ(a.At(x, y).yPos, y);
        }
}

// The shape records every value and row found, while the field keeps only what fits. The first
// line counts 4 values for width 3 and a third row is counted for height 2, yet nothing is written
// past the 3 x 2 array. Such counts are what reveal a wrongly sized map.
TEST(GridTMXReaderTest, ExcessValuesAreNeverStored) {
    GridTMXReader::CsvShape shape;
    TileDataArray a = GridTMXReader::GenerateTileDataFromTMX("1,1,1,1\n1,1,1\n1,1,1", 3, 2, &shape);
    EXPECT_EQ(shape.rowValues, (std::vector<int>{4, 3, 3}));
    EXPECT_EQ(FloorPattern(a), "111|111");
}

// Combines what an editor's file may hold: a properties block before the data, CRLF line ends,
// trailing commas and a second layer. That second layer is all floor, so reading it by mistake
// would change the pattern.
TEST(GridTMXReaderTest, ReadsAMapAsTiledSavesIt) {
    const std::string tiled = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<map version=\"1.10\" tiledversion=\"1.10.2\" orientation=\"orthogonal\" "
                              "renderorder=\"right-down\" width=\"4\" height=\"3\" tilewidth=\"32\" "
                              "tileheight=\"32\" infinite=\"0\" nextlayerid=\"3\" nextobjectid=\"1\">\n"
                              " <tileset firstgid=\"1\" source=\"maze.tsx\"/>\n"
                              " <layer id=\"1\" name=\"Tile Layer 1\" width=\"4\" height=\"3\">\n"
                              "  <properties><property name=\"x\" value=\"1\"/></properties>\n"
                              "  <data encoding=\"csv\">\r\n0,0,0,0,\r\n0,1,1,0,\r\n0,0,0,0\r\n</data>\n"
                              " </layer>\n"
                              " <layer id=\"2\" name=\"Later\" width=\"4\" height=\"3\">\n"
                              "  <data encoding=\"csv\">\n1,1,1,1,\n1,1,1,1,\n1,1,1,1\n</data>\n"
                              " </layer>\n"
                              "</map>\n";
    engine::LogCapture log;
    std::optional<TileDataArray> a = GridTMXReader::GenerateTileDataFromTMX(engine::TextAsset("first-003", tiled));
    ASSERT_TRUE(a);
    EXPECT_EQ(FloorPattern(*a), "0000|0110|0000");
    EXPECT_TRUE(log.Contains("Level map 'first-003' read: 4 x 3"));
}

// Each case must give no field and also log its reason under the asset's name, so a bad map can be
// found from the log.
TEST(GridTMXReaderTest, RefusesWhatItCannotPlaySafely) {
    struct Case {
        std::string xml;
        const char* reason;
    };
    // Two good rows of three values, so cases that use it are refused for their attributes and not
    // for the data.
    const std::string ok = "0,1,0,\n0,1,0";
    // Sizes must be whole numbers from 1 to 100. Here, unlike in the bare CSV overload, the number
    // of rows and the values in each must match the size exactly. Rows are numbered from 1 at the
    // top, and an unreadable value isn't counted: "0,x,0" has 2 values for width 3.
    const Case cases[] = {
        {"<map width=\"3\"", "malformed XML"},
        {"<other/>", "no map element"},
        {"<map width=\"3\" height=\"2\"><data>0,1,0</data></map>", "no layer element"},
        {"<map width=\"3\" height=\"2\"><layer/></map>", "no data element"},
        {Map("height=\"2\"", ok), "width missing"},
        {Map("width=\"3\"", ok), "height missing"},
        {Map("width=\"3.5\" height=\"2\"", ok), "width '3.5' is not a whole number"},
        {Map("width=\"three\" height=\"2\"", ok), "width 'three' is not a whole number"},
        {Map("width=\"0\" height=\"2\"", ok), "width 0 is outside 1 to 100"},
        {Map("width=\"3\" height=\"101\"", ok), "height 101 is outside 1 to 100"},
        {Map("width=\"3\" height=\"2000000000\"", ok), "height 2000000000 is outside 1 to 100"},
        {Map("width=\"3\" height=\"2\" infinite=\"1\"", ok), "infinite map"},
        {Map("width=\"3\" height=\"2\"", "AAAAAAEAAAAAAAAA", "encoding=\"base64\""),
         "data encoding 'base64' is not CSV"},
        {Map("width=\"3\" height=\"2\"", ok, "encoding=\"csv\" compression=\"zlib\""),
         "data compression 'zlib' is not CSV"},
        {Map("width=\"3\" height=\"2\"", "<tile gid=\"1\"/>", ""), "data holds tile elements, not CSV"},
        {Map("width=\"3\" height=\"2\"", "<chunk x=\"0\" y=\"0\">1,1,1</chunk>"), "data holds chunk elements, not CSV"},
        {Map("width=\"3\" height=\"2\"", "0,1,0"), "1 rows of data for height 2"},
        {Map("width=\"3\" height=\"2\"", "0,1,0\n0,1,0\n0,1,0"), "3 rows of data for height 2"},
        {Map("width=\"3\" height=\"2\"", "0,1,0,1\n0,1,0"), "row 1 has 4 values for width 3"},
        {Map("width=\"3\" height=\"2\"", "0,1,0\n0,x,0"), "row 2 has 2 values for width 3"},
        {Map("width=\"3\" height=\"2\"", "0,0,0\n0,0,0"), "no floor tile free of gems"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a line logged by an earlier map can't satisfy the check.
        engine::LogCapture log;
        EXPECT_FALSE(GridTMXReader::GenerateTileDataFromTMX(engine::TextAsset("bad", c.xml))) << c.xml;
        EXPECT_TRUE(log.Contains(std::string("Level map 'bad' refused: ") + c.reason)) << c.xml;
    }
}

} // namespace
