/*
 * Checks how CSV text is cut into rows handed to a callback, and how a Bezier curve is evaluated.
 * The reader skips header lines and blank lines, stops at a row whose first cell is "end", and
 * passes each row with its line number in the text. The curve tests compare points with the
 * quadratic formula.
 */
#include "helpers/CSVReader.h"
#include "helpers/QuadraticBezierCurve.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using helpers::CSVReader;
using Lines = std::vector<std::string>;

// Collects what the reader delivers. The callback holds a pointer to this object, so the object
// must outlive the read.
struct Seen {
    std::vector<std::vector<std::string>> cells;
    std::vector<int> indexes;
    CSVReader::ReadCSVLine Callback() {
        return [this](const std::vector<std::string>& c, int i) {
            cells.push_back(c);
            indexes.push_back(i);
        };
    }
};

TEST(CSVReaderTest, SixLineExample) {
    Seen seen;
    CSVReader::Read("name,value\na,1\n\nb,2\nend,x,y\nc,3", seen.Callback());
    EXPECT_EQ(seen.cells, (std::vector<Lines>{{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(seen.indexes, (std::vector<int>{1, 3}));
}

TEST(CSVReaderTest, EndInsideTheHeaderZoneDoesNotStop) {
    Seen seen;
    CSVReader::Read("end\nend\na,1", seen.Callback(), &CSVReader::ReadLines, 2);
    EXPECT_EQ(seen.cells, (std::vector<Lines>{{"a", "1"}}));
}

TEST(CSVReaderTest, CarriageReturnsStayOnTheLastCell) {
    Seen seen;
    CSVReader::Read("h\r\na,1\r\nb, 2\r\n", seen.Callback());
    // Only the line feed splits lines and cells are not trimmed. The empty piece after the last
    // line feed gives no row.
    EXPECT_EQ(seen.cells, (std::vector<Lines>{{"a", "1\r"}, {"b", " 2\r"}}));
}

TEST(CSVReaderTest, ThrowingCallbackCostsOnlyItsLine) {
    std::vector<int> read;
    engine::LogSettings::SetForced(true);
    engine::LogCapture log;
    CSVReader::Read("h\nbad\nok", [&](const std::vector<std::string>& cells, int i) {
        if (cells[0] == "bad")
            throw std::runtime_error("bad line");
        read.push_back(i);
    });
    EXPECT_EQ(read, std::vector<int>{2});
    EXPECT_TRUE(log.Contains("bad line"));
}

TEST(QuadraticBezierCurveTest, PointsAndEasing) {
    using engine::Vector3;
    const Vector3 p0{0, 0, 0}, p1{4, 8, 0}, p2{8, 0, 4};
    helpers::QuadraticBezierCurve curve({p0, p1, p2, {99, 99, 99}});
    auto near = [](Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-5f; };
    EXPECT_TRUE(near(curve.GetPoint(0.0f), p0));
    EXPECT_TRUE(near(curve.GetPoint(1.0f), p2));
    EXPECT_TRUE(near(curve.GetPoint(0.5f), p0 * 0.25f + p1 * 0.5f + p2 * 0.25f));
    // True eases out: 1 - 0.5³ = 0.875. False eases in: 0.5² = 0.25. The fourth point given above
    // has no influence.
    EXPECT_TRUE(near(curve.GetPointEase(0.5f, true), curve.GetPoint(0.875f)));
    EXPECT_TRUE(near(curve.GetPointEase(0.5f, false), curve.GetPoint(0.25f)));
}

TEST(QuadraticBezierCurveTest, FewerThanThreePointsLogAndStayAtTheOrigin) {
    engine::LogSettings::SetForced(true);
    engine::LogCapture log;
    helpers::QuadraticBezierCurve curve({{1, 1, 1}});
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(curve.GetPoint(0.5f), engine::Vector3::zero());
}

} // namespace
