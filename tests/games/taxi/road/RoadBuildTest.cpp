// Laying levels: the piece chain with its connectors, the road's end and the
// finish, the crossings and their stretches, the lines and their numbers.
#include "RoadFixture.h"

#include <cmath>
#include <set>

using engine::GameObject;
using engine::Vector3;
using taxi::CrossingControl;
using taxi::GenerateRoad;

namespace {

// Reads the template index from the object's name: "Crossing " has nine characters, so "Crossing
// 4" gives 4. A name without a number there makes stoi or substr throw, so this is meant for
// crossings made from those templates alone.
int CrossingEntry(const GameObject* crossing) {
    return std::stoi(crossing->name.substr(9)); // "Crossing N"
}

// Folds angles above 180 into the negative half, so that 270 compares as -90.
float SignAngle(const GameObject* crossing) {
    float z = crossing->GetComponent<CrossingControl>()->Sign->transform()->localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

} // namespace

TEST_F(RoadFixture, LevelOneLaysSixPiecesAndThreeEndPieces) {
    Lay(1);
    ASSERT_EQ(LaidIds(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The first piece goes 6.5 up from its template; the rest chain on.
    const auto laid = Laid();
    for (std::size_t k = 0; k < laid.size(); ++k) {
        // Straight pieces are 8.32 apart, and k counts from 0, so the first stands at 8.32 and the
        // second at 16.64.
        const Vector3 at = laid[k]->transform()->position();
        EXPECT_NEAR(at.x, 0.0f, 1e-4f);
        EXPECT_NEAR(at.y, 8.32f * static_cast<float>(k + 1), 1e-3f) << k;
    }
    // The two initial pieces are scenery, not children of "Roads".
    ASSERT_NE(GameObject::Find("Initial Road 1"), nullptr);
    EXPECT_NEAR(GameObject::Find("Initial Road 2")->transform()->position().y, -8.32f, 1e-4f);
    // The finish stands on the second end piece.
    EXPECT_NEAR(finish->transform()->position().y, laid[7]->transform()->position().y, 1e-4f);
}

// Level 1 has the codes 1, 1, 3, 0, 0, 1. Its three code 1 entries give three crossings, and the
// pick-up between the second and third does not break the alternation. No drop-off code occurs, so
// all three belong to the first stretch.
TEST_F(RoadFixture, LevelOneCrossingsAlternateWithTheirSigns) {
    for (int seed : {1, 2, 3, 4}) {
        Lay(1, seed);
        const auto crossings = Children(roads->Crossings);
        ASSERT_EQ(crossings.size(), 3u);
        ASSERT_EQ(roads->FirstCrossings.size(), 3u);
        EXPECT_TRUE(roads->SeccondCrossings.empty());
        for (std::size_t i = 0; i < crossings.size(); ++i) {
            const int entry = CrossingEntry(crossings[i]);
            ASSERT_TRUE(entry == 0 || entry == 1);
            // The sign has to match the side: entry 0 turns it to -90 and entry 1 to +90.
            EXPECT_FLOAT_EQ(SignAngle(crossings[i]), entry == 0 ? -90.0f : 90.0f);
            if (i > 0) {
                EXPECT_NE(entry, CrossingEntry(crossings[i - 1]));
            }
            EXPECT_EQ(roads->FirstCrossings[i]->gameObject(), crossings[i]);
        }
        // One pick-up line (entry 0 or 1) numbered 0; the only drop-off line
        // is the road's last, numbered after the table's (none).
        const auto pickUps = Children(roads->PickUpPoints);
        ASSERT_EQ(pickUps.size(), 1u);
        EXPECT_TRUE(pickUps[0]->name == "Pick Up Line 0" || pickUps[0]->name == "Pick Up Line 1");
        EXPECT_EQ(pickUps[0]->GetComponent<taxi::PickUpLineControl>()->IC->IndexNumber, 0);
        const auto drops = Children(roads->DropOffPoints);
        ASSERT_EQ(drops.size(), 1u);
        auto* last = drops[0]->GetComponent<taxi::DropLineControl>();
        EXPECT_EQ(last->IG->IndexNumber, 0);
        // The line at the road's end is a bare one: shade, platform and joining path are switched
        // off, since the destination stands there instead.
        EXPECT_FALSE(last->Shade->activeSelf());
        EXPECT_FALSE(last->Platfrom->activeSelf());
        EXPECT_FALSE(last->joiningPath->activeSelf());
    }
}

TEST_F(RoadFixture, LevelTwoInsertsConnectorsBeforeTurnsAfterNonTurns) {
    Lay(2);
    // The 18 pieces of the table become 23 through five connectors: 8 before the first 4, 11
    // before 6, 8 before the second 4, 10 before the second 5 and 8 before the last 7. A turn that
    // directly follows a turn, such as 5 after 4, gets none. The final three zeros are the end
    // pieces.
    EXPECT_EQ(LaidIds(),
              (std::vector<int>{0, 0, 0, 8, 4, 5, 7, 3, 11, 6, 8, 8, 4, 10, 10, 5, 0, 0, 8, 7, 6, 0, 0, 0, 0, 0}));
    const auto laid = Laid();
    EXPECT_EQ(laid.size() - 3, 23u);
}

TEST_F(RoadFixture, LaidPiecesMeetEndToEnd) {
    Lay(33);
    const auto laid = Laid();
    for (std::size_t k = 1; k < laid.size(); ++k) {
        auto* a = laid[k - 1]->GetComponent<taxi::PathPoints>();
        auto* b = laid[k]->GetComponent<taxi::PathPoints>();
        const Vector3 exit = laid[k - 1]->transform()->position() + a->nextPlaceGap;
        // placeGap leads from a piece's entry to its position and nextPlaceGap from its position
        // to its exit, so one is subtracted and the other added.
        const Vector3 entry = laid[k]->transform()->position() - b->placeGap;
        EXPECT_NEAR((exit - entry).magnitude(), 0.0f, 1e-3f) << k;
    }
}

// Type 1 adds one turn before the three end pieces: 6 + 1 + 3 = 10. The turn at index 6 decides
// what follows it, 3 after a 7 and 2 after a 4. Twelve seeds are tried so that both directions
// come up.
TEST_F(RoadFixture, PlacementTypeOneEndsWithATurnEitherWay) {
    std::set<int> turns;
    for (int seed = 1; seed <= 12; ++seed) {
        Lay(1, seed, true, 1);
        const auto ids = LaidIds();
        ASSERT_EQ(ids.size(), 10u);
        const int turn = ids[6];
        ASSERT_TRUE(turn == 7 || turn == 4);
        EXPECT_EQ(ids[7], turn == 7 ? 3 : 2);
        turns.insert(turn);
    }
    EXPECT_EQ(turns.size(), 2u);
}

// Each case gives the end shape, the sideways shift of the finish from the second end piece and
// the size of its turn. The sign of the angle is left out of the general check and is looked at
// separately for shape 2.
TEST_F(RoadFixture, TheFinishTakesItsPoseFromTheSecondEndPiece) {
    struct Case {
        int placement;
        float dx;
        float angle;
    };
    for (const Case& c : {Case{3, 5.5f, 90.0f}, Case{2, -5.5f, 90.0f}, Case{0, 0.0f, 0.0f}}) {
        Lay(1, 1, true, c.placement);
        const auto laid = Laid();
        const GameObject* second = laid[laid.size() - 2];
        const Vector3 at = finish->transform()->position();
        EXPECT_NEAR(at.x, second->transform()->position().x + c.dx, 1e-3f) << c.placement;
        EXPECT_NEAR(at.y, second->transform()->position().y, 1e-3f) << c.placement;
        float z = finish->transform()->eulerAngles().z;
        z = z > 180.0f ? z - 360.0f : z;
        EXPECT_NEAR(std::fabs(z), c.angle, 1e-2f) << c.placement;
        if (c.placement == 2) {
            // Negated angles of a piece turned by -90.
            float piece = second->transform()->eulerAngles().z;
            piece = piece > 180.0f ? piece - 360.0f : piece;
            EXPECT_NEAR(z, -piece, 1e-2f);
        }
        // The last drop-off line's template follows the end's run.
        const std::string last = Children(roads->DropOffPoints).back()->name;
        // On run 0 either of two templates may be drawn, so both names are accepted. The sideways
        // ends have one fixed template each: 4 for shape 3 and 2 for shape 2.
        if (c.placement == 0)
            EXPECT_TRUE(last == "Drop Off Line 0" || last == "Drop Off Line 1") << last;
        else
            EXPECT_EQ(last, c.placement == 3 ? "Drop Off Line 4" : "Drop Off Line 2");
    }
}

TEST_F(RoadFixture, CodeOneCrossingsDifferInARowUnlessCodeFiveSitsBetween) {
    LayLists({0, 0, 0, 0}, {1, 1, 0, 0});
    auto crossings = Children(roads->Crossings);
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_NE(CrossingEntry(crossings[0]), CrossingEntry(crossings[1]));

    // The code 5 crossing between them resets the alternation, so the outer two get the same
    // entry. The middle one uses entry 4.
    LayLists({0, 12, 0, 0}, {1, 5, 1, 0});
    crossings = Children(roads->Crossings);
    ASSERT_EQ(crossings.size(), 3u);
    EXPECT_EQ(CrossingEntry(crossings[1]), 4);
    EXPECT_EQ(CrossingEntry(crossings[0]), CrossingEntry(crossings[2]));
    // Code 5 on piece 12 stands 0.7 to the left of its piece.
    EXPECT_NEAR(crossings[1]->transform()->position().x, Laid()[1]->transform()->position().x - 0.7f, 1e-4f);
}

TEST_F(RoadFixture, DecorationsOnlyOnTheirPieces) {
    // Three decoration codes yield two objects: 80 on piece 0 gives Deco 0 or 1, 81 on piece 0
    // gives Deco 4, and 80 on the turn 4 gives nothing.
    LayLists({0, 0, 4, 5, 0, 0}, {80, 81, 80, 0, 0, 0});
    const auto decos = Children(roads->Decorations);
    ASSERT_EQ(decos.size(), 2u);
    EXPECT_TRUE(decos[0]->name == "Deco 0" || decos[0]->name == "Deco 1");
    EXPECT_EQ(decos[1]->name, "Deco 4");
    // The crossing decoration is wired as a crossing of the first stretch.
    ASSERT_EQ(roads->FirstCrossings.size(), 1u);
    EXPECT_EQ(roads->FirstCrossings[0]->gameObject(), decos[1]);

    LayLists({0, 4, 2, 5, 0, 0}, {0, 0, 81, 0, 80, 0});
    // Two codes, one decoration. The lists above show that 80 on piece 0 is placed, which leaves
    // 81 on piece 2 as the one that brings nothing.
    ASSERT_EQ(Children(roads->Decorations).size(), 1u);
}

TEST_F(RoadFixture, LinesTakeTheirTemplateByPiece) {
    // Pieces 1, 2 and 3 with a pick-up and a drop-off each (the road is
    // not continuous here; only the choice of template is looked at).
    LayLists({0, 1, 1, 2, 2, 3, 3}, {0, 3, 4, 3, 4, 3, 4});
    const auto pickUps = Children(roads->PickUpPoints);
    const auto drops = Children(roads->DropOffPoints);
    ASSERT_EQ(pickUps.size(), 3u);
    // Three from the codes and a fourth that the builder adds at the road's end.
    ASSERT_EQ(drops.size(), 4u);
    // The lists place pieces 1, 2 and 3 in that order. Pick-up and drop-off templates are numbered
    // differently for the same piece: piece 1 takes pick-up 4 but drop-off 3.
    EXPECT_EQ(pickUps[0]->name, "Pick Up Line 4");
    EXPECT_EQ(pickUps[1]->name, "Pick Up Line 3");
    EXPECT_EQ(pickUps[2]->name, "Pick Up Line 2");
    EXPECT_EQ(drops[0]->name, "Drop Off Line 3");
    EXPECT_EQ(drops[1]->name, "Drop Off Line 2");
    EXPECT_EQ(drops[2]->name, "Drop Off Line 4");
    for (int i = 0; i < 3; ++i) {
        // Pick-ups and drop-offs are counted separately, each from 0 in road order, so passenger i
        // gets on and off at lines with the same number.
        EXPECT_EQ(pickUps[static_cast<std::size_t>(i)]->GetComponent<taxi::PickUpLineControl>()->IC->IndexNumber, i);
        EXPECT_EQ(drops[static_cast<std::size_t>(i)]->GetComponent<taxi::DropLineControl>()->IG->IndexNumber, i);
    }
    EXPECT_EQ(drops[3]->GetComponent<taxi::DropLineControl>()->IG->IndexNumber, 3);
}

TEST_F(RoadFixture, CrossingsJoinTheStretchBeforeTheirDropOff) {
    // A crossing piece (46) with a drop-off code still belongs to stretch 0;
    // the crossing after it to stretch 1.
    LayLists({0, 0, 46, 0, 0, 0}, {3, 1, 4, 1, 3, 0});
    ASSERT_EQ(roads->FirstCrossings.size(), 2u);
    // Piece 46 is itself the crossing, so the laid piece is registered and no separate object. No
    // connector comes before it, so its index in Laid() equals the one in the list.
    EXPECT_EQ(roads->FirstCrossings[1]->gameObject(), Laid()[2]);
    ASSERT_EQ(roads->SeccondCrossings.size(), 1u);
    EXPECT_EQ(roads->RoadSegment, 1);
    // Stretch numbers outside 0..4 reach nothing.
    for (int n : {-1, 5, 9}) {
        // An unknown stretch gives null, and the two spawn calls must accept such a number and
        // simply return.
        EXPECT_EQ(roads->SegmentList(n), nullptr);
        roads->SpawnCarForSegment(n);
        roads->StopSpawnCarForSegment(n);
    }
}

TEST_F(RoadFixture, TheLastDropOffIsNumberedAfterTheTablesOnEveryLevel) {
    // Steps of seven sample nine levels, from 1 to 57.
    for (int stored = 1; stored <= 60; stored += 7) {
        Lay(stored);
        int dropCodes = 0;
        for (int c : level->crossingIndex)
            dropCodes += c == 4 ? 1 : 0;
        const auto drops = Children(roads->DropOffPoints);
        // The table has one drop-off code fewer than pick-ups, and the line at the road's end
        // makes up the difference.
        ASSERT_EQ(drops.size(), Children(roads->PickUpPoints).size()) << stored;
        // Numbers start at 0, so the last line's number equals the count of code 4: with one such
        // code, that line is 0 and the last is 1.
        EXPECT_EQ(drops.back()->GetComponent<taxi::DropLineControl>()->IG->IndexNumber, dropCodes) << stored;
    }
}
