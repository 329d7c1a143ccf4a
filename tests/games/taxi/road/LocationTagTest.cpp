// Where the road builder puts the location tags: one per straight segment
// on alternating sides unless the neighbour test blocks it, fixed spots on
// turns, a first and an end tag.
#include "RoadFixture.h"

#include "games/taxi/driving/DrivingContent.h"
#include "games/taxi/driving/LocationControl.h"
#include "games/taxi/driving/LocationGenerator.h"

#include "engine/lib/RichTextMesh.h"

#include <cmath>

namespace {

using engine::GameObject;
using engine::Vector3;
using taxi::LocationControl;
using taxi::TextAllignMent;

struct LocationTagTest : RoadFixture {
    engine::Ref<taxi::LocationGenerator> generator;

    void LayTagged(const std::vector<int>& pieces, const std::vector<int>& codes, int seed) {
        engine::PlayerPrefs::SetInt("CurrentLevel", 1);
        Build(seed);
        GameObject* holder = GameObject::Create("TagTemplates");
        holder->SetActive(false);
        GameObject* tag = taxi::DrivingContent::LocationTagTemplate(holder->transform());
        roads->LocationPoint = tag->GetComponentInChildren<LocationControl>(true);
        generator = GameObject::Create("Location Generator")->AddComponent<taxi::LocationGenerator>();
        roads->LoGe = generator;
        roads->tagRandom.Reseed(seed + 100);
        level->RoadType = pieces;
        level->crossingIndex = codes;
        roads->DrawRoad();
    }
    std::vector<GameObject*> Tags() const { return Children(engine::Ref<GameObject>(generator->gameObject())); }
    static bool Left(GameObject* tag) {
        return tag->GetComponentInChildren<LocationControl>(true)->textAllignMent == TextAllignMent::Right;
    }
    // The tag standing within `reach` of `piece` plus `offset`, or null.
    GameObject* TagNear(const Vector3& at, float reach) const {
        for (GameObject* tag : Tags())
            if (Vector3::Distance(tag->transform()->position(), at) <= reach)
                return tag;
        return nullptr;
    }
    bool HasFirstTag() const {
        for (GameObject* tag : Tags())
            if (std::fabs(tag->transform()->position().y) < 2.0f)
                return true;
        return false;
    }
    int SegmentTags() const { return static_cast<int>(Tags().size()) - (HasFirstTag() ? 1 : 0) - 1; }
};

TEST_F(LocationTagTest, LevelOneTagsEverySegmentOnAlternatingSidesWithItsShift) {
    const std::vector<int> codes = {1, 1, 3, 0, 0, 1};
    bool sawFirst = false, sawNoFirst = false;
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        LayTagged({0, 0, 0, 0, 0, 0}, codes, seed);
        ASSERT_EQ(SegmentTags(), 6);
        (HasFirstTag() ? sawFirst : sawNoFirst) = true;
        std::vector<GameObject*> tags = Tags();
        const std::size_t first = HasFirstTag() ? 1 : 0;
        const auto laid = Laid();
        for (int i = 0; i < 6; ++i) {
            GameObject* tag = tags[first + static_cast<std::size_t>(i)];
            GameObject* piece = laid[static_cast<std::size_t>(i)];
            const auto* points = piece->GetComponent<taxi::PathPoints>();
            const Vector3 offset = tag->transform()->position() - piece->transform()->position() -
                                   points->ReturnPointerPositioin(Left(tag), codes[i] != 0);
            EXPECT_NEAR(offset.x, 0.0f, 1e-4f) << i;
            const float low = codes[i] == 0 ? -0.5f : (codes[i] == 3 ? 1.0f : 0.25f);
            const float high = codes[i] == 0 ? 0.5f : (codes[i] == 3 ? 1.25f : 0.5f);
            EXPECT_GE(offset.y, low - 1e-4f) << i;
            EXPECT_LE(offset.y, high + 1e-4f) << i;
            if (i > 0) {
                EXPECT_NE(Left(tag), Left(tags[first + static_cast<std::size_t>(i) - 1])) << i;
            }
        }
        if (HasFirstTag()) {
            EXPECT_NE(Left(tags[0]), Left(tags[1])) << "the first tag toggles the side";
        }
        // The end tag reads the flag the last segment tag left.
        EXPECT_NE(Left(tags.back()), Left(tags[tags.size() - 2]));
    }
    EXPECT_TRUE(sawFirst && sawNoFirst) << "the first tag comes two times in three";
}

TEST_F(LocationTagTest, TheNeighbourTestSparesTheRoadsEnds) {
    struct Case {
        std::vector<int> codes;
        int tags;
    };
    const Case cases[] = {
        {{1, 1, 1, 1, 1, 1}, 6},  // code 1 blocks nothing
        {{1, 1, 1, 6, 1, 1}, 3},  // 2, 3 and 4 see the code 6
        {{6, 1, 1, 1, 1, 1}, 6},  // segment 0 and 1 take no test, 2 does not see 0
        {{1, 6, 1, 1, 1, 1}, 5},  // 2 sees it
        {{1, 1, 1, 1, 1, 30}, 5}, // 4 sees it, the last takes no test
    };
    for (const Case& c : cases) {
        LayTagged({0, 0, 0, 0, 0, 0}, c.codes, 2);
        EXPECT_EQ(SegmentTags(), c.tags) << ::testing::PrintToString(c.codes);
    }
    // A neighbouring piece in the blocking set does it too (2 and 4), and
    // the piece with code 37 gets none itself.
    LayTagged({0, 0, 0, 12, 0, 0}, {1, 1, 1, 37, 1, 1}, 2);
    EXPECT_EQ(SegmentTags(), 3);
}

TEST_F(LocationTagTest, ATurnAfterATurnTakesItsFixedSpotsOnlyWithCode76) {
    for (int code : {0, 76}) {
        SCOPED_TRACE(code);
        LayTagged({0, 0, 4, 5, 0, 0}, {1, 1, 0, code, 0, 1}, 3);
        // Four straight tags, two fixed spots on the first turn, two more with 76.
        EXPECT_EQ(SegmentTags(), 4 + 2 + (code == 76 ? 2 : 0));
        const auto laid = Laid(); // 0, 0, connector, 4, 5, 0, 0, ...
        GameObject* turn = laid[3];
        const auto* points = turn->GetComponent<taxi::PathPoints>();
        for (std::size_t k = 0; k < points->FixedPoints.size(); ++k) {
            GameObject* tag = TagNear(turn->transform()->position() + points->FixedPoints[k], 1e-3f);
            ASSERT_TRUE(tag) << k;
            EXPECT_EQ(Left(tag), points->FixedPointTypeIndex[k] != 0);
        }
        // The straight tags on both sides of the turns still alternate.
        GameObject* before = TagNear(laid[1]->transform()->position(), 3.0f);
        GameObject* after = TagNear(laid[5]->transform()->position(), 3.0f);
        ASSERT_TRUE(before && after);
        EXPECT_NE(Left(before), Left(after));
    }
}

TEST_F(LocationTagTest, TheGeneratorDealsEveryTagANameAndTheTagsStay) {
    LayTagged({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, std::vector<int>(12, 0), 4);
    std::vector<Vector3> placed;
    for (GameObject* tag : Tags())
        placed.push_back(tag->transform()->position());
    ASSERT_GT(Tags().size(), generator->NewYorkLocations.size()) << "more tags than names";
    taxi::DrivingContent::FillLocationNames(*generator);
    engine.StepFrames(2);
    const auto tags = Tags();
    for (std::size_t i = 0; i < tags.size(); ++i) {
        EXPECT_FALSE(tags[i]->GetComponentInChildren<LocationControl>(true)->locationText->text.empty()) << i;
        EXPECT_EQ(tags[i]->transform()->position(), placed[i]) << i;
    }
}

} // namespace
