// The points layer in "_GameScene": combo counting, stored current and best
// points, the label, the praise texts and the flash.
#include "games/maze_paint/MazeFixture.h"

#include "games/maze_paint/points/ComboManager.h"
#include "games/maze_paint/points/GamePointsManager.h"
#include "games/maze_paint/screens/FlashCanvas.h"
#include "games/maze_paint/screens/UGamePoints.h"
#include "games/maze_paint/screens/UPerfect.h"

#include "hub/HubUi.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {

using namespace maze_paint;
using engine::GameObject;
using engine::PlayerPrefs;
using Kind = GamePointsManager::EGamePointsType;

struct PointsTest : MazeFixture {
    std::vector<std::pair<int, Kind>> changes;
    // Call this after StartGame, since the manager it subscribes to lives in the loaded scene.
    // Changes are recorded in the order in which they are reported, and points scored earlier are
    // missing from the list.
    void Listen() {
        GamePointsManager::GetInstance()->OnGamePointsChangedEvent.AddListener(
            [this](int points, Kind kind) { changes.emplace_back(points, kind); });
    }
    std::string Label() { return GameObject::Find("GamePoints")->GetComponent<engine::Text>()->text(); }
};

TEST_F(PointsTest, TheLabelShowsTheStoredPointsAndTheManagerIsFoundBySearch) {
    // Stored before the scene loads, because the label takes its first text from the store.
    PlayerPrefs::SetInt("TotalScoreLevel", 7);
    StartGame();
    EXPECT_EQ(Label(), "7");
    // It leaves the slot free: its readers fill it by the scene search.
    EXPECT_TRUE(log.Contains("Instance not initialized! Have to seek it!"));
    EXPECT_EQ(GamePointsManager::GetInstance(), engine::FindObjectOfType<GamePointsManager>());
}

TEST_F(PointsTest, PlainHitsBecomeACombo) {
    StartGame();
    Listen();
    ComboManager& combo = *ComboManager::GetInstance();
    for (int i = 0; i < 4; ++i)
        combo.OnGoodHit(false, false);
    // At level index 0 the first two hits pay 1 each, the third 2 and the fourth 3. The sum, 1 + 1
    // + 2 + 3 = 7, is what the store and the label must show below.
    std::vector<std::pair<int, Kind>> expected = {
        {1, Kind::Simple}, {1, Kind::Simple}, {2, Kind::Combo}, {3, Kind::Combo}};
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(combo.ComboArrows(), 4);
    // ComboArrows is the whole row of 4 hits, while this number leaves out the first two: 4 - 2 =
    // 2. The fourth hit paid one more than it, 3.
    EXPECT_EQ(combo.ComboArrowsNum(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalScoreLevel"), 7);
    EXPECT_EQ(Label(), "7");

    std::vector<int> praised;
    // Two calls follow that could each report the row, but one event is expected: reporting the 4
    // clears the count, and a count of 0 is not praised.
    combo.arrowComboEvent.AddListener([&](int n) { praised.push_back(n); });
    combo.OnFeverFire();
    combo.PerformCombo();
    EXPECT_EQ(praised, std::vector<int>{4}) << "once, then the count is 0";
}

TEST_F(PointsTest, FireAndFeverHitsScaleWithTheLevel) {
    StartGame(2); // level index 2
    Listen();
    ComboManager& combo = *ComboManager::GetInstance();
    combo.OnGoodHit(false, false);
    combo.OnGoodHit(true, false);
    combo.OnGoodHit(false, true);
    // Level index 2 multiplies the points by 3: a plain hit gives 1 x 3 = 3, one with the first
    // flag 10 x 3 = 30, one with the second 20 x 3 = 60. Both flags are reported as Fever.
    std::vector<std::pair<int, Kind>> expected = {{3, Kind::Simple}, {30, Kind::Fever}, {60, Kind::Fever}};
    EXPECT_EQ(changes, expected);
    // The row goes to 1 with the plain hit, back to 0 with the second, and to 1 again with the
    // third.
    EXPECT_EQ(combo.ComboArrows(), 1) << "a fire hit clears the row";
}

TEST_F(PointsTest, PointsAboveTheBestRaiseTheBestAndALossResets) {
    PlayerPrefs::SetInt("TotalScoreLevel", 4);
    PlayerPrefs::SetInt("BestGamePoints", 5);
    StartGame();
    GamePointsManager& points = *GamePointsManager::GetInstance();
    // 4 + 1 = 5 only equals the stored best, so the best is left at 5. The next 2 points make 7,
    // which is above it and raises it.
    points.AddPoints(1, Kind::Simple);
    EXPECT_EQ(PlayerPrefs::GetInt("BestGamePoints"), 5);
    points.AddPoints(2, Kind::Simple);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalScoreLevel"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("BestGamePoints"), 7);
    EXPECT_EQ(Label(), "7");
    GameObject* anchor = GameObject::Find("PointsAnchor");
    ASSERT_TRUE(anchor);
    EXPECT_EQ(anchor->transform()->childCount(), 3 + 2) << "two floating texts beside the templates";

    // A loss sets the stored current points to 0 but leaves the best points alone.
    World().FailGame();
    EXPECT_EQ(PlayerPrefs::GetInt("TotalScoreLevel"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("BestGamePoints"), 7);
    EXPECT_EQ(Label(), "7") << "the label stays after a lost level";
    // Long enough for both floating texts to be gone, which leaves the three templates under the
    // anchor.
    engine.StepSeconds(10.5f);
    EXPECT_EQ(anchor->transform()->childCount(), 3);
}

TEST_F(PointsTest, PraiseTexts) {
    StartGame();
    GameObject* canvas = hub::ui::MakeCanvas("PraiseCanvas", 5);
    auto* perfect = canvas->AddComponent<UPerfect>();
    perfect->messageText =
        hub::ui::MakeLabel(canvas->transform(), "Praise", engine::Rect(0, 0, 300, 60), "", 30, hub::ui::Light());
    struct Case {
        int arrows;
        std::string text;
    };
    // The cases sit at the edges: 2 is still silent and 3 gets a word, 8 still gets a word and 9 a
    // number. That number is the arrows plus one: 9 gives x10, 12 gives x13.
    for (const Case& c :
         std::vector<Case>{{2, ""}, {3, "COOL!"}, {8, "FANTASTIC!"}, {9, "x10 OMG!"}, {12, "x13 OMG!"}}) {
        // Cleared before each case, so a call that writes nothing cannot pass with the text left
        // by the case before.
        hub::ui::SetText(perfect->messageText.get(), "");
        perfect->OnArrowEvent(c.arrows);
        EXPECT_EQ(perfect->messageText->text(), c.text) << c.arrows;
    }
}

TEST_F(PointsTest, TheFlashFadesOutFromHalf) {
    StartGame();
    GameObject* canvas = hub::ui::MakeCanvas("FlashCanvas", 5);
    auto* flash = canvas->AddComponent<FlashCanvas>();
    flash->alpha = canvas->AddComponent<engine::CanvasGroup>();
    // Starting from 0 shows that OnFeverFire itself sets the 0.5, at once and before a frame has
    // run.
    flash->alpha->SetAlpha(0.0f);
    flash->OnFeverFire();
    EXPECT_FLOAT_EQ(flash->alpha->alpha(), 0.5f);
    engine.StepSeconds(0.5f);
    EXPECT_GT(flash->alpha->alpha(), 0.2f) << "a circular ease-in keeps it bright at first";
    // 0.5 + 0.6 = 1.1 seconds after the flash the fade must have ended at exactly 0.
    engine.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(flash->alpha->alpha(), 0.0f);
}

} // namespace
