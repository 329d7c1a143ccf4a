// The table and the play screen inside the whole scene.
#include "tests/games/solitaire/SolitaireSceneFixture.h"
#include "engine/render/Texture2D.h"
#include "games/solitaire/table/CardArt.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "games/solitaire/table/CardArt.h"

#include <limits>

namespace solitaire::test {
namespace {

using SolitaireSceneTest = SolitaireSceneFixture;

TEST_F(SolitaireSceneTest, FirstRunWritesTheDefaultsAndDealsAClassicGame) {
    Start();
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("CARD_BACKKLONDIKE", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("CARD_FACE", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("BACK_GROUND", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("GAME_MODE", -1), 1);
    std::string progress = PlayerPrefs::GetString("USER_DATAKLONDIKE");
    // 15 maps, each a '*' and 20 records of 6 characters such as "+0-0-0": 15 * (1 + 20 * 6) =
    // 1815. The first 13 characters are one '*' and two records, the first level open and the
    // second locked.
    EXPECT_EQ(progress.size(), 1815u);
    EXPECT_EQ(progress.substr(0, 13), "*+1-0-0+0-0-0");
    // These are best times, where lower is better, so 10000 stands for an empty place that a
    // quicker win pushes out.
    for (const char* key : {"TOP_SCOREKLONDIKE1", "TOP_SCOREKLONDIKE2", "TOP_SCOREKLONDIKE3"})
        EXPECT_EQ(PlayerPrefs::GetInt(key), 10000);
    EXPECT_EQ(PlayerPrefs::GetString("IS_OFF_MUSIC"), "FALSE");
    std::string reason;
    auto saved = SavedGame::Read(PlayerPrefs::GetString("DATA_GAME_KLONDIKE"), reason);
    ASSERT_TRUE(saved) << reason;
    EXPECT_EQ(saved->board.collums, board().collums);
    // The cards mirror the board: every tableau top face up, at its place.
    for (int c = 0; c < 7; ++c) {
        Card& top = *table().Cards[board().collums[c].back()];
        EXPECT_TRUE(top.isFlip());
        EXPECT_EQ(top.Collum(), c);
        // Column c is dealt c + 1 cards, so its top card has index c.
        EXPECT_EQ(top.Index(), c);
    }
    EXPECT_EQ(Text("MoveText"), "Move : 0");
    EXPECT_EQ(SoluteSceneManager::instance->CurrentLevel, -1);
}

TEST_F(SolitaireSceneTest, StoredChoicesOutsideTheOffersReadAsTheFirst) {
    // Both sides of the range are covered, and the two int limits catch a check that does
    // arithmetic on the stored value before comparing it.
    const int cases[] = {-1, -3, 4, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (int stored : cases) {
        SCOPED_TRACE(stored);
        for (const char* key : {"CARD_BACKKLONDIKE", "CARD_FACE", "BACK_GROUND"})
            PlayerPrefs::SetInt(key, stored);
        // Each pass loads the scene again in the same engine, so the manager and the cards have to
        // be looked up anew afterwards.
        Start();
        SoluteSceneManager& manager = *SoluteSceneManager::instance;
        EXPECT_EQ(manager.GetCardBack(), 0);
        EXPECT_EQ(manager.GetCardFace(), 0);
        EXPECT_EQ(manager.GetBackGround(), 0);
        // Face-down cards show the first back, not some face.
        for (auto& card : table().Cards) {
            // The card array may hold empty entries, hence the null test; face-up cards are
            // skipped because they do not show a back.
            if (card && !card->isFlip()) {
                EXPECT_EQ(card->Background->sprite, CardArt::Get().backs[0]);
            }
        }
    }
}

TEST_F(SolitaireSceneTest, RestoreKeepsMovesAndStartsTheClockOnTheFirstPressOnly) {
    // flips counts the face-down cards at the bottom of a column, so in column 5 the nine is
    // hidden and the six is open. Suits 0 and 1 are black, 2 and 3 red, which makes the black six
    // fit the red seven, and the red seven the black eight.
    BoardBuilder b;
    b.collums[2] = {C(7, 2)};
    b.collums[5] = {C(9, 3), C(6, 1)};
    b.flips[5] = 1;
    b.collums[6] = {C(4, 2), C(8, 0)};
    b.flips[6] = 1;
    Plant(b.Build(), 65, 9);
    Start(1);
    EXPECT_EQ(play().MoveCount(), 9);
    // 65 planted seconds are 1 minute and 5 seconds, shown with both parts padded to two digits.
    EXPECT_EQ(Text("TimeText"), "Time 01:05");
    EXPECT_EQ(Text("MoveText"), "Move : 9");
    // Tap the six: onto the red seven; the nine turns face up.
    ClickCard(C(6, 1));
    engine.StepSeconds(0.5f);
    EXPECT_EQ(board().collums[2].back(), C(6, 1));
    EXPECT_TRUE(table().Cards[C(9, 3)]->isFlip());
    EXPECT_EQ(play().MoveCount(), 10);
    EXPECT_TRUE(play().ClockRunning());
    // The red seven with the six on it dragged onto the black eight.
    // Pressed near its top edge, above the six that covers the rest of it.
    engine::Vector3 top = table().Cards[C(7, 2)]->transform()->position() + engine::Vector3(0, 0.4f, 0);
    // Pressing the seven takes along the six that lies on it, so the whole run lands on column 6
    // as one move, from 10 to 11.
    Drag(top, table().Cards[C(8, 0)]->transform()->position());
    engine.StepSeconds(0.5f);
    EXPECT_EQ(board().collums[6], (std::vector<int>{C(4, 2), C(8, 0), C(7, 2), C(6, 1)}));
    EXPECT_EQ(play().MoveCount(), 11);
    // The saved game follows, undo by undo.
    engine::GameObject::Find("Undo")->GetComponent<engine::Button>()->onClick.Invoke();
    engine.StepSeconds(0.5f);
    // One undo takes back the whole dragged run and leaves the earlier tap in place. It counts as
    // a move itself, so the counter goes up to 12 instead of back to 10.
    EXPECT_EQ(board().collums[2], (std::vector<int>{C(7, 2), C(6, 1)}));
    EXPECT_EQ(play().MoveCount(), 12);
    std::string reason;
    auto saved = SavedGame::Read(PlayerPrefs::GetString("DATA_GAME_KLONDIKE"), reason);
    ASSERT_TRUE(saved) << reason;
    // Reading the stored text instead of the live board shows that the undo was saved too, with
    // both the board and the new move count.
    EXPECT_EQ(saved->board.collums[2].size(), 2u);
    EXPECT_EQ(saved->moves, 12);
}

TEST_F(SolitaireSceneTest, HintsShowInTurnThenGiveTheButtonsBackAndADraggedGroupLeadsThePointer) {
    // Exactly two moves matter here: the seven of column 0 onto the eight of column 3, and the ace
    // of column 5 to its foundation. Each has a face-down card beneath it.
    BoardBuilder b;
    b.collums[0] = {C(4, 2), C(7, 2)};
    b.flips[0] = 1;
    b.collums[3] = {C(5, 3), C(8, 0)};
    b.flips[3] = 1;
    b.collums[5] = {C(2, 2), C(1, 1)};
    b.flips[5] = 1;
    Plant(b.Build());
    Start(1);
    Press("Hint");
    // Undo is locked along with Hint, so the board cannot change while cards are away from their
    // places for show.
    EXPECT_FALSE(ButtonNamed("Hint")->IsInteractable());
    EXPECT_FALSE(ButtonNamed("Undo")->IsInteractable());
    // The red seven flies towards the black eight, highlighted.
    engine.StepSeconds(0.35f);
    EXPECT_TRUE(table().Cards[C(7, 2)]->HintShown());
    // 0.85 seconds after the press the first hint is over and the second one is running; one more
    // second ends them both.
    engine.StepSeconds(0.5f);
    EXPECT_FALSE(table().Cards[C(7, 2)]->HintShown());
    EXPECT_TRUE(table().Cards[C(1, 1)]->HintShown()) << "the ace's hint comes second";
    engine.StepSeconds(1);
    EXPECT_TRUE(ButtonNamed("Hint")->IsInteractable());
    EXPECT_EQ(board().collums[0].back(), C(7, 2)) << "a hint moves nothing";
    // The hinted card flew towards another column, so its x has to be back at column 0 even though
    // the board data never changed.
    EXPECT_NEAR(table().Cards[C(7, 2)]->transform()->position().x, table().compute.GetPositionCollum(0).x, 1e-4);

    // The red seven group dragged: it leads the pointer, in front of everything.
    engine::Vector3 from = table().Cards[C(8, 0)]->transform()->position();
    input->MouseDown(Pixel(from));
    engine.StepFrames(1);
    // The pressed card is the eight of column 3. The offset takes it 0.3 to the right and 1.0
    // down, where no column accepts it.
    input->MouseMove(Pixel(from + engine::Vector3(0.3f, -1.0f, 0)));
    engine.StepFrames(2);
    engine::Vector3 p = table().Cards[C(8, 0)]->transform()->position();
    // The negative DEPT puts the held card in front of the others, so it is not hidden behind the
    // columns it crosses.
    EXPECT_NEAR(p.z, -SoliteGameData::DEPT, 1e-4);
    EXPECT_NEAR(p.x, from.x + 0.3f, 0.02f);
    input->MouseUp(Pixel(from + engine::Vector3(0.3f, -1.0f, 0)));
    engine.StepFrames(2);
    EXPECT_NEAR(table().Cards[C(8, 0)]->transform()->position().y, from.y, 1e-4) << "an illegal drop lays it back";
}

TEST_F(SolitaireSceneTest, StockDrawsWithItsLockFanAndRecycle) {
    Start();
    // Kept to compare with the stock after the recycle, order included.
    std::vector<int> stock = board().stock;
    TapStock();
    EXPECT_EQ(board().waste.size(), 1u);
    // Only the two frames of the first click have passed, so the lock swallows this tap.
    TapStock(); // within 0.4 s
    EXPECT_EQ(board().waste.size(), 1u);
    for (int i = 0; i < 6; ++i) {
        // 0.45 seconds is just over the lock, so each of the six taps counts: 1 + 6 = 7 cards in
        // the waste.
        engine.StepSeconds(0.45f);
        TapStock();
    }
    engine.StepSeconds(0.5f);
    ASSERT_EQ(board().waste.size(), 7u);
    engine::Vector2 d = table().compute.GetPositionDraw();
    float r = SoliteGameData::CARDDRAW_RATIO;
    auto x = [&](int i) { return table().Cards[board().waste[i]]->transform()->position().x; };
    // The newest card lies at the draw position, the one before it a step to the left and the
    // third two steps. Older cards stay under the third, so card 0 has the same x as card 4.
    EXPECT_NEAR(x(6), d.x, 1e-3);
    EXPECT_NEAR(x(5), d.x - r, 1e-3);
    EXPECT_NEAR(x(4), d.x - 2 * r, 1e-3);
    EXPECT_NEAR(x(0), d.x - 2 * r, 1e-3);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(table().Cards[board().waste[i]]->Interactable(), i == 6) << i;
    EXPECT_EQ(play().MoveCount(), 7);
    // Through the rest of the stock, then the recycle: no move, the first card on top again.
    while (!board().stock.empty()) {
        engine.StepSeconds(0.45f);
        TapStock();
    }
    engine.StepSeconds(0.45f);
    TapStock();
    EXPECT_EQ(board().stock, stock);
    // 24 cards were drawn one at a time, 7 above and 17 in the loop, and turning the waste over
    // added nothing.
    EXPECT_EQ(play().MoveCount(), 24);
    EXPECT_FALSE(table().Cards[stock.back()]->isFlip());
}

TEST_F(SolitaireSceneTest, UndoWaitsForRunningAnimationsAndANewGameReplacesAPendingDeal) {
    Start();
    TapStock();
    // The drawn card is still flying: undo does nothing.
    table().HandleUndo();
    EXPECT_EQ(board().waste.size(), 1u);
    engine.StepSeconds(0.5f);
    table().HandleUndo();
    EXPECT_TRUE(board().waste.empty());
    // Two new games in a row deal once: every top card face up, no top turned twice.
    play().NewGame();
    engine.StepSeconds(0.3f);
    play().NewGame();
    engine.StepSeconds(4);
    for (int c = 0; c < 7; ++c)
        EXPECT_TRUE(table().Cards[board().collums[c].back()]->isFlip()) << c;
    // 52 cards less the 1 + 2 + ... + 7 = 28 on the tableau.
    EXPECT_EQ(board().stock.size(), 24u);
}

TEST_F(SolitaireSceneTest, AutoWinOfferLaterResumesTheClockAndAutoPlaysOut) {
    // One face-down card left; uncovering it brings the offer.
    BoardBuilder b;
    // Every card is placed by hand: 40 on the foundations and 12 on the tableau, so the stock
    // stays empty.
    b.fillStock = false;
    // Columns 7 to 10 are the foundations, one for each suit: column 7 + s holds suit s from ace
    // to ten.
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= 10; ++r)
            b.collums[7 + s].push_back(C(r, s));
    b.collums[0] = {C(13, 0), C(12, 2), C(11, 0)};
    b.collums[1] = {C(13, 2), C(12, 0), C(11, 2)};
    b.collums[2] = {C(13, 1), C(12, 3), C(11, 1)};
    b.collums[3] = {C(12, 1), C(11, 3)};
    b.collums[4] = {C(13, 3)};
    b.flips[3] = 1;
    Plant(b.Build(), 10, 3);
    Start(1);
    // The jack goes to its foundation, column 10, which ends at the ten of the same suit. No open
    // black queen could take it, and its leaving turns up the last hidden card.
    ClickCard(C(11, 3));
    engine.StepSeconds(0.5f);
    ASSERT_TRUE(play().AutoWinPopUp->activeSelf()) << board().collums[3].size();
    EXPECT_FALSE(play().ClockRunning());
    engine::GameObject::Find("Later")->GetComponent<engine::Button>()->onClick.Invoke();
    // The clock stood still while the offer was open, so declining it must start it again, or the
    // rest of the game would be free.
    EXPECT_TRUE(play().ClockRunning());
    EXPECT_EQ(Text("UndoLabel"), "Auto");
    // After Later the same button plays the game out instead of undoing, so it is still found
    // under the name Undo.
    engine::GameObject::Find("Undo")->GetComponent<engine::Button>()->onClick.Invoke();
    engine.StepSeconds(2);
    EXPECT_TRUE(PopupController::instance->Shown());
    // A full foundation has 13 cards, so all 52 have gone up and no king is left in a column.
    for (int f = 7; f < 11; ++f)
        EXPECT_EQ(board().collums[f].size(), 13u);
    // No press counts after the play-out.
    ClickCard(C(13, 3));
    EXPECT_EQ(board().collums[10].size(), 13u);
    // The game's own time takes first place because it beats the 10000 that a fresh store holds
    // there.
    EXPECT_EQ(PlayerPrefs::GetInt("TOP_SCOREKLONDIKE1"), play().Time());
}

TEST_F(SolitaireSceneTest, SpaceAndCWorkOnlyInADevelopmentBuild) {
    Start();
    // The pass with the flag off has to come first: the other one leaves both popups open, and
    // they would then still be showing.
    for (bool development : {false, true}) {
        engine::Application::SetDevelopmentBuild(development);
        input->KeyPress(engine::KeyCode::C);
        engine.StepFrames(2);
        EXPECT_EQ(play().LosePopUp->activeSelf(), development);
        input->KeyPress(engine::KeyCode::Space);
        engine.StepFrames(2);
        EXPECT_EQ(PopupController::instance->Shown(), development);
    }
    // The flag is set on the application class and not on this fixture's engine, so it is put back
    // for the tests that follow.
    engine::Application::SetDevelopmentBuild(false);
}

TEST_F(SolitaireSceneTest, WinShowLastsItsLengthCanBeStoppedAndEndsInOneNewGame) {
    Start();
    // Every check below is relative to this count, since Start has already dealt.
    int deals = table().DealCount();
    table().ShowAnimationWIn();
    // 52 cards at 0.1 seconds each plus 1.78 seconds of second phase make 6.98; the check is made
    // at 6.78, just before the end, when no new deal may have begun.
    engine.StepSeconds(52 * 0.1f + 1.78f - 0.2f);
    EXPECT_EQ(table().DealCount(), deals);
    // The kings went first: suit 3's pile is on top, then glides to the right.
    engine.StepSeconds(0.4f);
    engine.StepSeconds(0.7f);
    EXPECT_EQ(table().DealCount(), deals + 1);
    // Long enough for the new deal to finish and for a second one, started by mistake, to show in
    // the count.
    engine.StepSeconds(4);
    EXPECT_EQ(table().DealCount(), deals + 1);

    // A new game in the first phase stops the show; the next show starts from the first card.
    table().ShowAnimationWIn();
    engine.StepSeconds(1);
    // One second in, only about ten of the cards have been laid. The 10 seconds that follow are
    // longer than the whole show, so a show that was not stopped would end in a deal of its own
    // and make the count deals + 3.
    play().NewGame();
    engine.StepSeconds(10);
    EXPECT_EQ(table().DealCount(), deals + 2);
    EXPECT_EQ(table().rectange.index, 0);
    // In the second phase: exactly one new game.
    table().ShowAnimationWIn();
    // 5.7 seconds lies after the last card at 5.2 and before the end at 6.98, so the new game
    // meets the second phase. The deal made by the show's own end must not be added to it.
    engine.StepSeconds(52 * 0.1f + 0.5f);
    play().NewGame();
    engine.StepSeconds(10);
    EXPECT_EQ(table().DealCount(), deals + 3);
    // Stopped and started again without a reset: nothing moves.
    table().rectange.StopAnimation();
    // Setting the index back is not a reset: the stop still holds, so the call to DrawRectange
    // below must leave the cards alone.
    table().rectange.index = 0;
    engine::Vector3 before = table().Cards[51]->transform()->position();
    table().rectange.DrawRectange([this](int v) { return table().Cards[v].get(); }, table().CardValues);
    engine.StepSeconds(1);
    EXPECT_EQ(table().Cards[51]->transform()->position(), before);
}

TEST_F(SolitaireSceneTest, SoundSwitchSetsTheVolumeWhileTheSceneRuns) {
    // Stored before the scene loads, because this test covers the choice read at the start.
    PlayerPrefs::SetString("IS_OFF_MUSIC", "TRUE");
    Start(0.5f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    // The volume belongs to the listener class and outlives the scene, so leaving must restore it,
    // or a muted game would silence whatever is loaded next.
    engine.RegisterScene("Empty", [] {});
    engine.LoadSceneNow("Empty");
    engine.StepFrames(2);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
}

TEST(SolitaireShellTest, TextsScoresBestTimesAndProgress) {
    // The popup leaves the minutes unpadded and pads the seconds, as in 2:05s for 125, while the
    // clock on the play screen pads both.
    EXPECT_EQ(PopupController::YourTimeString(59), "Your Time : 0:59s");
    EXPECT_EQ(PopupController::YourTimeString(61), "Your Time : 1:01s");
    EXPECT_EQ(PopupController::TopString(1, 125), "TOP 1   2:05s");
    EXPECT_EQ(PlayGameController::MoveString(5), "Move : 5");
    EXPECT_EQ(PlayGameController::TimeString(65), "Time 01:05");
    struct Case {
        // The times sit on the borders: 119 still earns three stars, 120 gives two and 180 one.
        // From 1200 on the score stays at 1, so a very long game cannot reach zero or go below it.
        int time, star, score;
    } cases[] = {{119, 3, 6100}, {120, 2, 9000}, {180, 1, 1020}, {1200, 1, 1}, {5000, 1, 1}};
    for (const Case& c : cases) {
        int star = 0, score = 0;
        PlayGameController::Score(c.time, star, score);
        EXPECT_EQ(star, c.star) << c.time;
        EXPECT_EQ(score, c.score) << c.time;
    }

    engine::Engine engine;
    // This test has no fixture, so it needs an empty store of its own in place before the manager
    // is created.
    PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
    SoluteSceneManager* manager = nullptr;
    engine.RegisterScene("Manager",
                         [&manager] { manager = engine::GameObject::Create("M")->AddComponent<SoluteSceneManager>(); });
    engine.LoadSceneNow("Manager");
    // The list keeps three times in rising order. The two 200s and then the 100 push the defaults
    // out, giving 100, 200, 200, and the final 10000 is too slow to enter.
    manager->SaveTopScore(200);
    manager->SaveTopScore(200); // a tie goes second
    manager->SaveTopScore(100);
    manager->SaveTopScore(10000);
    EXPECT_EQ(manager->GetTopScore(), (std::vector<int>{100, 200, 200}));
    // Winning position 20 of map 3 unlocks map 4; the last level of map 15 unlocks nothing and replays.
    manager->m_GameMode = SoluteSceneManager::GameMode::Arcade;
    // Levels count from 0 through all maps, 20 to a map: 59 = 2 * 20 + 19 is the last of map 3,
    // and 60 the first of map 4.
    manager->CurrentLevel = 59;
    manager->CurrentMap = 3;
    // The assignment copies the record, so the stars and score set below reach the stored progress
    // only through SavePoint.
    manager->CurrentMapData = *manager->RecordOf(59);
    manager->CurrentMapData.Star = 3;
    manager->CurrentMapData.Score = 6100;
    manager->SavePoint();
    EXPECT_EQ(manager->CurrentMap, 4);
    EXPECT_FALSE(manager->RecordOf(60)->IsLock);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelMax"), 60);
    // 299 = 14 * 20 + 19 is the last level there is, so there is no level 300 to unlock or to move
    // on to.
    manager->CurrentLevel = 299;
    manager->CurrentMap = 15;
    manager->CurrentMapData = *manager->RecordOf(299);
    manager->SavePoint();
    EXPECT_EQ(manager->CurrentLevel, 299);
    EXPECT_EQ(manager->CurrentMap, 15);
    // The written progress reads back.
    std::string progress = PlayerPrefs::GetString("USER_DATAKLONDIKE");
    // A record reads open flag, stars, score. The searched text runs across a map border: the end
    // of level 59 with 3 stars and 6100 points, then the '*' of map 4 and its first level, now
    // open.
    EXPECT_NE(progress.find("-3-6100*+1-0-0"), std::string::npos);
}

TEST_F(SolitaireSceneTest, ArcadeProgressHoldsEveryMapAndLevelOrIsReplaced) {
    engine::LogSettings::SetForced(true);
    Start();
    SoluteSceneManager* manager = SoluteSceneManager::instance.get();
    std::string fresh;
    for (int m = 0; m < 15; ++m) {
        fresh += '*';
        for (int l = 0; l < 20; ++l)
            fresh += m == 0 && l == 0 ? "+1-0-0" : "+0-0-0";
    }
    std::string tooMany = fresh + "*+0-0-0";
    std::string longMap = fresh;
    // The search starts at 1 to skip the leading '*', so the extra record goes in just before map
    // 2 and gives map 1 a 21st level.
    longMap.insert(longMap.find('*', 1), "+0-0-0");
    struct Case {
        std::string stored;
        bool replaced;
    };
    // The order matters at the end: the checks after the loop read what the last case left in the
    // manager.
    const Case cases[] = {
        {"*+1-0-0+1-2-x", true},           // a letter in a score
        {"AAAA", true},                     // no map at all
        {"", true},
        {"42", true},
        {"*", true},                        // a map without levels
        {tooMany, true},                    // a map the game has not
        {longMap, true},                    // a level the map has not
        {std::string(10 * 1024 * 1024, '*'), true},
        {"*+1-0-0", false},                 // short: completed
        {"*+1-3-95+1-2-80*+1-0-0", false},
    };
    for (const Case& c : cases) {
        // The cut keeps the ten-megabyte case out of the failure message.
        SCOPED_TRACE(c.stored.substr(0, 40));
        PlayerPrefs::SetString("USER_DATAKLONDIKE", c.stored);
        engine::LogCapture log;
        manager->LoadUserData();
        EXPECT_EQ(log.Contains("unreadable arcade progress replaced by fresh progress"), c.replaced);
        // One warning for a whole replaced text, however many faults it has; a text that is merely
        // short is filled up without a word.
        EXPECT_EQ(log.Lines().size(), c.replaced ? 1u : 0u);
        ASSERT_EQ(manager->AllMapData.size(), 15u);
        for (const auto& [map, records] : manager->AllMapData)
            EXPECT_EQ(records.size(), 20u) << map;
        EXPECT_FALSE(manager->RecordOf(0)->IsLock);
        // The next line dereferences this record, so a null has to end the test here.
        ASSERT_NE(manager->RecordOf(299), nullptr);
        EXPECT_TRUE(manager->RecordOf(299)->IsLock);
    }
    // What a short text held is kept.
    EXPECT_EQ(manager->RecordOf(0)->Star, 3);
    // Level 20 is the first of map 2, although the stored map 1 had only two records. Missing
    // levels are filled in map by map, so the later map does not slide forward, and level 21,
    // which was not stored, comes out locked.
    EXPECT_FALSE(manager->RecordOf(20)->IsLock);
    EXPECT_TRUE(manager->RecordOf(21)->IsLock);
}

} // namespace
} // namespace solitaire::test

namespace solitaire::test {
namespace {

using SolitairePopupTest = SolitaireSceneFixture;

// Arcade shows the stars alone, Classic the best times and the player's time alone.
TEST_F(SolitairePopupTest, EachModesWinPopupShowsItsOwnGroup) {
    Start();
    PopupController& popup = *play().popup;
    auto shown = [](const char* name) {
        engine::GameObject* object = nullptr;
        // Looks at the whole object list and at activeInHierarchy, so an element under a hidden
        // group counts as hidden. An unknown name also reads as hidden, but each name below must
        // be visible in one of the two modes.
        engine::Engine::Current().ForEachObject([&](engine::GameObject& o) {
            if (o.name == name)
                object = &o;
        });
        return object && object->activeInHierarchy();
    };
    SoluteSceneManager& manager = *SoluteSceneManager::instance;
    manager.m_GameMode = SoluteSceneManager::GameMode::Arcade;
    // A Classic start leaves the level at -1, which is no arcade level.
    manager.CurrentLevel = 0;
    popup.ShowPopup(100);
    for (const char* name : {"Star0", "Star1", "Star2"})
        EXPECT_TRUE(shown(name)) << name;
    for (const char* name : {"Top0", "Top1", "Top2", "YourScore"})
        EXPECT_FALSE(shown(name)) << name;
    popup.HidePopup();

    // The same popup has just shown the stars, so this half also proves that showing it again
    // turns the other group off.
    manager.m_GameMode = SoluteSceneManager::GameMode::Classis;
    popup.ShowPopup(100);
    for (const char* name : {"Top0", "Top1", "Top2", "YourScore"})
        EXPECT_TRUE(shown(name)) << name;
    for (const char* name : {"Star0", "Star1", "Star2"})
        EXPECT_FALSE(shown(name)) << name;
}

} // namespace
} // namespace solitaire::test


namespace solitaire::test {
namespace {

// The rank in the top-left corner stays whole under the next card of a fan:
// a third of the width in the waste, a third of the height in a column.
TEST(SolitaireCardArtTest, EveryRankLabelFitsTheFanSteps) {
    // The constants are divisors, not percentages: a card's size divided by one of them is the
    // strip left uncovered by the next card.
    const int stepX = CardArt::WIDTH / static_cast<int>(SoliteGameData::CARDDRAW_PERCENT);
    const int stepY = CardArt::HEIGHT / static_cast<int>(SoliteGameData::CARD_PERCENT);
    for (int value = 0; value < 52; ++value) {
        SCOPED_TRACE(value);
        const auto& texture = CardArt::Get().faces[value]->texture();
        std::vector<engine::Color32> rows = texture->GetPixelsTopDown();
        int right = 0, bottom = 0;
        // The label's rows, above the small suit; the 2-pixel frame aside.
        for (int y = 2; y < 28; ++y)
            for (int x = 2; x < CardArt::WIDTH / 2; ++x) {
                const engine::Color32 p = rows[static_cast<std::size_t>(y * CardArt::WIDTH + x)];
                // A light pixel has both channels high. Black ink lowers both and red ink lowers
                // green, so testing these two finds either colour.
                if (p.r < 230 || p.g < 230) {
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
            }
        // Pixels count from 0, so a strip of stepX pixels ends at stepX - 1 and the comparison has
        // to be strict.
        EXPECT_LT(right, stepX);
        EXPECT_LT(bottom, stepY);
    }
}

// Window size in pixels, the parameter of the win show test below.
struct WinShowSize {
    int width;
    int height;
};

// The fixture is already a ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
struct SolitaireWinShowTest : SolitaireSceneFixture, ::testing::WithParamInterface<WinShowSize> {};

// Every card of the win show stays inside the window, in both phases.
TEST_P(SolitaireWinShowTest, TheWinShowStaysInsideTheWindow) {
    const WinShowSize size = GetParam();
    // Set before the scene loads, with a frame to take effect, so that the table is laid out for
    // this window from the start.
    input->SetScreenSize(size.width, size.height);
    engine.StepFrames(1);
    Start();
    table().ShowAnimationWIn();
    // Half the window in world units at 100 pixels to a unit: 540 by 960 gives 2.7 and 4.8.
    const float halfWidth = size.width / 200.0f, halfHeight = size.height / 200.0f;
    const float cardHalfWidth = SoliteGameData::CARD_WIDTH * 0.5f, cardHalfHeight = SoliteGameData::CARD_HEIGHT * 0.5f;
    float widest = 0.0f, highest = 0.0f;
    // 80 steps of 0.1 seconds make 8 seconds, which covers the 6.98 of the show and the start of
    // the deal that follows it.
    for (int step = 0; step < 80; ++step) {
        engine.StepSeconds(0.1f);
        for (int v = 0; v < 52; ++v) {
            const engine::Vector3 at = table().Cards[v]->transform()->position();
            // Positions are card centres, so half a card is added to get the outer edge; the
            // absolute value covers both sides with one maximum.
            widest = std::max(widest, std::fabs(at.x) + cardHalfWidth);
            highest = std::max(highest, std::fabs(at.y) + cardHalfHeight);
        }
    }
    EXPECT_LE(widest, halfWidth);
    EXPECT_LE(highest, halfHeight);
}

// One width at three heights, then a wider window. The narrow, tall shapes leave the show least
// room sideways for their height, and 720 by 960 is the least tall for its width.
INSTANTIATE_TEST_SUITE_P(Portrait, SolitaireWinShowTest,
                         ::testing::Values(WinShowSize{540, 960}, WinShowSize{540, 1170}, WinShowSize{540, 1260},
                                           WinShowSize{720, 960}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, hence the plain x.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
} // namespace solitaire::test
