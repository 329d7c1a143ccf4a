// All sixty levels keep the rules the road builder relies on, and each lays
// a road whose pieces meet and never overlap, whatever the road's end.
#include "RoadFixture.h"

#include "games/taxi/road/LevelTable.h"

#include <map>
#include <set>

using taxi::RoadContent;

namespace {

// Expected number of pieces per level, with level k at index k - 1: level 1 has 6 and level 2 has
// 18. Connectors and end pieces, which the builder adds while laying, are not counted.
const std::vector<int> SEGMENTS = {6,  18, 16, 29, 21, 20, 23, 31, 27, 31, 32, 47, 24, 31, 32, 40, 32, 46, 51, 53,
                                   29, 33, 37, 35, 36, 39, 43, 45, 53, 49, 42, 30, 47, 39, 48, 52, 52, 54, 57, 53,
                                   35, 31, 30, 39, 45, 41, 34, 54, 52, 46, 37, 38, 31, 32, 53, 58, 54, 47, 72, 72};
// Expected passengers per level, indexed like SEGMENTS. The number fixes how many pick-up and
// drop-off codes a level must hold.
const std::vector<int> PASSENGERS = {1, 2, 2, 3, 2, 2, 2, 3, 3, 3, 3, 4, 2, 3, 3, 3, 3, 4, 4, 4,
                                     3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5,
                                     3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5};

// Both ends are included: Range(19, 29) gives eleven ids. If from is greater than to, the set is
// empty.
std::set<int> Range(int from, int to) {
    std::set<int> s;
    for (int i = from; i <= to; ++i)
        s.insert(i);
    return s;
}

// The piece ids a level may use, built once on the first call. The ids 18, 30, 35, 36, 39 and 45
// are gaps and count as errors in a level list.
const std::set<int>& Pieces() {
    static const std::set<int> pieces = [] {
        std::set<int> s = Range(0, 17);
        for (int p : Range(19, 29))
            s.insert(p);
        for (int p : {31, 32, 33, 34, 37, 38, 40, 41, 42, 43, 44, 46, 47, 48})
            s.insert(p);
        return s;
    }();
    return pieces;
}

// The codes a level may use, built once like Pieces(). The gaps at 11 and 36 are deliberate here:
// either code in a level fails the test.
const std::set<int>& Codes() {
    static const std::set<int> codes = [] {
        std::set<int> s = Range(0, 10);
        for (int c : Range(12, 35))
            s.insert(c);
        for (int c : {37, 38, 39, 40, 75, 76, 80, 81})
            s.insert(c);
        return s;
    }();
    return codes;
}

// Tells whether a code may stand on a piece. 0, 75 and 76 fit anywhere, a code in own fits exactly
// one piece, and a code in shared fits a small set. For example, 6 is accepted on piece 23 alone,
// while 5 is accepted on 12 and 13. A code found in neither map is refused, so a new code has to
// be entered here as well as in Codes().
bool CodeOnPiece(int code, int piece) {
    static const std::map<int, int> own = {
        {6, 23},  {7, 13},  {8, 12},  {9, 25},  {10, 26}, {12, 17}, {13, 12}, {14, 22}, {15, 13}, {16, 23}, {17, 25},
        {18, 26}, {19, 14}, {20, 15}, {21, 29}, {22, 32}, {23, 33}, {24, 37}, {25, 34}, {26, 41}, {27, 40}, {28, 0},
        {29, 0},  {30, 0},  {31, 2},  {32, 3},  {33, 0},  {34, 1},  {35, 2},  {37, 0},  {38, 0}};
    static const std::map<int, std::set<int>> shared = {
        {1, {0, 1, 4}}, {2, {2, 3, 10}}, {3, {0, 1, 2, 3, 8}}, {4, {0, 1, 2, 3, 8}}, {5, {12, 13}},
        {39, {0}},      {40, {3}},       {80, {0, 2, 3}},      {81, {0, 1, 2, 3}}};
    if (code == 0 || code == 75 || code == 76)
        return true;
    if (auto it = own.find(code); it != own.end())
        return it->second == piece;
    auto it = shared.find(code);
    return it != shared.end() && it->second.count(piece) > 0;
}

} // namespace

TEST(TaxiLevelContent, EverySixtyLevelsKeepTheFiveRules) {
    const auto& table = taxi::LevelTableLists();
    ASSERT_EQ(table.size(), 120u);
    std::set<int> piecesSeen, codesSeen;
    for (int k = 1; k <= 60; ++k) {
        SCOPED_TRACE("level " + std::to_string(k));
        // Each level takes two neighbouring lists, pieces first and codes second. Level 33 has its
        // pieces at 2 * 33 - 2 = 64 and its codes at 65.
        const auto& pieces = table[static_cast<std::size_t>(2 * k - 2)];
        const auto& codes = table[static_cast<std::size_t>(2 * k - 1)];
        // 1: counts.
        ASSERT_EQ(pieces.size(), static_cast<std::size_t>(SEGMENTS[static_cast<std::size_t>(k - 1)]));
        // Checked with ASSERT because the loop below indexes both lists with the same i.
        ASSERT_EQ(codes.size(), pieces.size());
        // 2: first piece 0; pick-ups and drop-offs alternate from and to a pick-up.
        EXPECT_EQ(pieces[0], 0);
        std::vector<int> stops;
        for (int c : codes)
            if (c == 3 || c == 4)
                stops.push_back(c);
        const int passengers = PASSENGERS[static_cast<std::size_t>(k - 1)];
        // The last passenger's drop-off is the road's end and has no code, hence one stop fewer
        // than two per passenger. Level 3 has 2 passengers and the three stops 3, 4, 3.
        ASSERT_EQ(static_cast<int>(stops.size()), 2 * passengers - 1);
        for (std::size_t i = 0; i < stops.size(); ++i)
            EXPECT_EQ(stops[i], i % 2 == 0 ? 3 : 4) << i;
        // The run the road is on at this point. It starts at 0, and each piece must enter on it
        // before its exit run replaces it.
        int run = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // 3 and 4: listed ids and codes, codes on their pieces.
            EXPECT_TRUE(Pieces().count(pieces[i])) << pieces[i];
            EXPECT_TRUE(Codes().count(codes[i])) << codes[i];
            EXPECT_TRUE(CodeOnPiece(codes[i], pieces[i])) << "code " << codes[i] << " on " << pieces[i];
            // 5: each piece enters on the run the previous one left on.
            EXPECT_EQ(RoadContent::EntryRun(pieces[i]), run) << "segment " << i;
            run = RoadContent::ExitRun(pieces[i]);
            piecesSeen.insert(pieces[i]);
            codesSeen.insert(codes[i]);
        }
        // The table's part of the road must finish on the run it began with, 0, where the end
        // pieces are joined on.
        EXPECT_EQ(run, 0);
    }
    // Equality also works the other way round: an allowed id or code that no level uses makes the
    // test fail.
    EXPECT_EQ(piecesSeen, Pieces());
    EXPECT_EQ(codesSeen, Codes());
}

TEST(TaxiLevelContent, TheTelllingLevelsAreKept) {
    const auto& table = taxi::LevelTableLists();
    // Spot checks of single lists: index 2 holds the pieces of level 2 and index 5 the codes of
    // level 3.
    EXPECT_EQ(table[2], (std::vector<int>{0, 0, 0, 4, 5, 7, 3, 6, 8, 4, 10, 5, 0, 0, 7, 6, 0, 0}));
    EXPECT_EQ(table[5], (std::vector<int>{3, 1, 1, 1, 0, 0, 4, 0, 1, 3, 0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(table[64].back(), 8);
    EXPECT_EQ(table[65].front(), 81);
}

// One test per shape of the road's end, so each runs in a process of its own.
struct EveryLevelRoad : RoadFixture, testing::WithParamInterface<int> {};

// Lays all sixty levels for one end shape, with the level number as seed so that a failure can be
// repeated. It first checks that neighbouring pieces join, then compares the bounding boxes of all
// pairs of pieces.
TEST_P(EveryLevelRoad, LaysARoadThatMeetsAndNeverOverlaps) {
    const int placement = GetParam();
    for (int k = 1; k <= 60; ++k) {
        SCOPED_TRACE("level " + std::to_string(k) + " end " + std::to_string(placement));
        {
            Lay(k, k, true, placement);
            const auto laid = Laid();
            struct Box {
                engine::Vector3 at;
                engine::Vector2 half;
            };
            std::vector<Box> boxes;
            // The two initial pieces are not in Laid(), so they are added by hand. A road that
            // turned back into its own start would otherwise go unnoticed.
            for (const char* name : {"Initial Road 1", "Initial Road 2"})
                boxes.push_back(
                    {engine::GameObject::Find(name)->transform()->position(), RoadContent::ShapeOf(0).half});
            for (std::size_t n = 0; n < laid.size(); ++n) {
                auto* points = laid[n]->GetComponent<taxi::PathPoints>();
                ASSERT_NE(points, nullptr);
                if (n > 0) {
                    // A piece's exit is its position plus nextPlaceGap, and its entry is its
                    // position minus placeGap. The two points must coincide within 0.001.
                    const engine::Vector3 exit = laid[n - 1]->transform()->position() +
                                                 laid[n - 1]->GetComponent<taxi::PathPoints>()->nextPlaceGap;
                    ASSERT_LT((exit - (laid[n]->transform()->position() - points->placeGap)).magnitude(), 1e-3f) << n;
                }
                boxes.push_back({laid[n]->transform()->position(), RoadContent::ShapeOf(IdOf(laid[n])).half});
            }
            for (std::size_t i = 0; i < boxes.size(); ++i)
                for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                    // Boxes overlap only if their centres are closer than the sum of their half
                    // sizes on both axes. The 0.001 lets joined pieces share an edge: with halves
                    // of 4 and 4 and centres 8 apart, 8 < 7.999 is false, so they merely touch.
                    const bool overlap =
                        std::fabs(boxes[i].at.x - boxes[j].at.x) < boxes[i].half.x + boxes[j].half.x - 1e-3f &&
                        std::fabs(boxes[i].at.y - boxes[j].at.y) < boxes[i].half.y + boxes[j].half.y - 1e-3f;
                    ASSERT_FALSE(overlap) << "pieces " << i << " and " << j;
                }
        }
    }
}

// Placement type 1 is not among the values. It ends with a turn that depends on the seed, which
// RoadBuildTest looks at.
INSTANTIATE_TEST_SUITE_P(EndShapes, EveryLevelRoad, testing::Values(0, 2, 3));
