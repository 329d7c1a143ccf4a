// Gems on a generated level (the tenth): placed on the marked tiles, taken
// by the ball through its trigger contacts, once each, with a rising pitch.
#include "games/maze_paint/MazeFixture.h"

#include "games/maze_paint/levels/GameConfig.h"
#include "games/maze_paint/points/Gem.h"
#include "games/maze_paint/points/GemCollector.h"
#include "games/maze_paint/field/ObrintGrid.h"
#include "games/maze_paint/ball/Player.h"
#include "games/maze_paint/field/Tile.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics3d/SphereCollider.h"

namespace {

using namespace maze_paint;
using engine::GameObject;

// The helpers look objects up anew at each call, so what they return belongs to the scene loaded
// at that moment. A pointer kept from them goes stale once the ball takes the gem or the scene is
// loaded again.
struct GemTest : MazeFixture {
    std::vector<Gem*> Gems() { return engine::FindObjectsOfType<Gem>(); }
    // Walks the field x first, then y, and passes over cells where TileAt gives null, so a field
    // with gaps is fine.
    std::vector<Tile*> MarkedTiles() {
        std::vector<Tile*> marked;
        ObrintGrid* grid = ObrintGrid::GetInstance();
        for (int x = 0; x < grid->fieldSizeX; ++x)
            for (int y = 0; y < grid->fieldSizeY; ++y)
                if (Tile* tile = grid->TileAt(x, y); tile && tile->SpawnWithGem())
                    marked.push_back(tile);
        return marked;
    }
    GemCollector& Collector() { return *Player::GetInstance()->GetComponent<GemCollector>(); }
    // Counts haptic calls with constant 1 over the whole journal. Other constants add nothing, so
    // a win's heavy pulse (constant 0) would not disturb the comparison with the number of gems
    // taken.
    int LightPulses() {
        int n = 0;
        for (const auto& line : engine.Journals().Entries("android"))
            n += line["call"] == "performHapticFeedback" && line["constant"] == 1 ? 1 : 0;
        return n;
    }
    // Puts the ball on `where` and lets the physics see it.
    void MoveBallTo(const engine::Vector3& where) {
        Player::GetInstance()->transform()->SetPosition(where);
        // Setting the position takes nothing by itself: the trigger contact arrives while frames
        // run, so checks on a taken gem must come after these steps.
        engine.StepFrames(3);
    }
};

TEST_F(GemTest, GemsSitOnTheMarkedTilesOfAGeneratedField) {
    // The argument is an index from 0, so 9 starts the tenth level.
    StartGame(9);
    // rfind from position 0 can match only at the very start, so a result of 0 means the name
    // begins with this prefix.
    ASSERT_EQ(ObrintGrid::GetInstance()->gameObject()->name.rfind("Grid generated ", 0), 0u) << "the tenth level";
    std::vector<Tile*> marked = MarkedTiles();
    std::vector<Gem*> gems = Gems();
    ASSERT_GE(marked.size(), 1u);
    ASSERT_LE(marked.size(), 3u);
    ASSERT_EQ(gems.size(), marked.size());
    // With the equal sizes checked above, one gem per marked tile makes the match one to one. Two
    // gems on the same tile would count 2 there and leave 0 on another.
    for (Tile* tile : marked) {
        int onTile = 0;
        for (Gem* gem : gems)
            onTile += (gem->transform()->position() - tile->transform()->position()).magnitude() < 1e-4f ? 1 : 0;
        EXPECT_EQ(onTile, 1) << "tile " << tile->X() << ", " << tile->Y();
        EXPECT_NE(tile, Player::GetInstance()->CurrentTile()) << "the ball never starts on a gem";
    }
    for (Gem* gem : gems)
        EXPECT_EQ(gem->transform()->parent()->gameObject()->name, "GemSpawner");
}

TEST_F(GemTest, GemEnabledOffSpawnsNothing) {
    StartGame(9);
    ASSERT_FALSE(Gems().empty());
    // The switch has to be off before the reload: the gems of the running scene are already made,
    // and it is the next scene that must come up without them.
    GameConfig::GetInstance()->GemEnabled = false; // the kept configuration
    engine.LoadSceneNow("_GameScene");
    engine.StepFrames(2);
    // The tiles are still marked, so the missing gems are due to the switch and not to a level
    // without places for them.
    EXPECT_FALSE(MarkedTiles().empty());
    EXPECT_TRUE(Gems().empty());
}

TEST_F(GemTest, TheBallTakesEachGemOnceWithARisingPitch) {
    StartGame(9);
    std::vector<Gem*> gems = Gems();
    ASSERT_FALSE(gems.empty());
    // A second trigger on the first gem: two contacts in one step.
    gems[0]->gameObject()->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    int collected = 0;
    for (Gem* gem : gems) {
        // The Ref turns false when its gem is destroyed, whereas the raw pointer in the vector
        // would dangle. The gem's position is therefore read before the move, and afterwards only
        // the Ref is asked.
        engine::Ref<Gem> alive = gem;
        MoveBallTo(gem->transform()->position());
        EXPECT_FALSE(alive) << "taken by the contact";
        ++collected;
        // The first gem has two triggers. Counted by contact it would bring the total to 2 in the
        // first pass; the expected total there is 1, and likewise one pulse.
        EXPECT_EQ(Collector().totalGemCollectedInLevels(), collected);
        EXPECT_EQ(LightPulses(), collected);
    }
    EXPECT_TRUE(Gems().empty());
}

// Calls CollectGem directly, without physics, because the returned audio source carries the pitch
// and volume to be checked.
TEST_F(GemTest, PitchAndVolumeOfTheFirstThree) {
    StartGame(9);
    std::vector<engine::Ref<Gem>> gems;
    for (int i = 0; i < 3; ++i) {
        GameObject* object = GameObject::Create("TestGem");
        object->tag = Gem::TAG;
        Gem* gem = object->AddComponent<Gem>();
        gem->gemTakenSound = {engine::AudioClip::Tone("test gem", 1000.0f, 0.05f)};
        gem->gemTakenVolume = 0.8f;
        gems.push_back(gem);
    }
    // The pitch starts at 1.0 and rises by 0.05 with each of the three gems: 1.0, 1.0 + 0.05, 1.0
    // + 2 x 0.05.
    const float pitches[] = {1.0f, 1.05f, 1.10f};
    for (int i = 0; i < 3; ++i) {
        engine::AudioSource* source = Collector().CollectGem(*gems[i]);
        ASSERT_TRUE(source) << i;
        EXPECT_NEAR(source->pitch, pitches[i], 1e-5f);
        EXPECT_FLOAT_EQ(source->volume, 0.8f);
        // The repeat comes before the next frame, so the refusal cannot be explained by the gem
        // having been removed in the meantime.
        EXPECT_EQ(Collector().CollectGem(*gems[i]), nullptr) << "taken once";
        engine.StepFrames(1);
    }
    // Six calls were made, two for each gem, and the refused ones added nothing.
    EXPECT_EQ(Collector().totalGemCollectedInLevels(), 3);

    // Null has two meanings: refused, or taken without a sound to play. IsCollected tells them
    // apart. This gem has no tag either, so the tag matters for contacts and not for a direct
    // call.
    GameObject* silent = GameObject::Create("SilentGem");
    Gem* quiet = silent->AddComponent<Gem>();
    EXPECT_EQ(Collector().CollectGem(*quiet), nullptr);
    EXPECT_TRUE(quiet->IsCollected()) << "a gem without sounds is still taken";
}

TEST_F(GemTest, AnUntaggedColliderIsIgnored) {
    StartGame(9);
    // The object has a trigger and a Gem but not Gem::TAG, so a contact alone must not count as
    // taking it.
    GameObject* object = GameObject::Create("Untagged");
    object->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    engine::Ref<Gem> gem = object->AddComponent<Gem>();
    engine.StepFrames(1);
    MoveBallTo(object->transform()->position() + engine::Vector3(0.0f, -0.45f, 0.0f));
    EXPECT_TRUE(gem);
    EXPECT_FALSE(gem->IsCollected());
    EXPECT_EQ(Collector().totalGemCollectedInLevels(), 0);
}

} // namespace
