// The shell around the table: loading, home, map, settings and choosers,
// the back key, and what each path costs in interstitial opportunities.
#include "tests/games/solitaire/SolitaireSceneFixture.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "games/solitaire/shell/ChooserController.h"
#include "games/solitaire/shell/ChooserItem.h"
#include "games/solitaire/shell/LevelController.h"
#include "games/solitaire/shell/LoadingController.h"
#include "games/solitaire/shell/MainMenuController.h"
#include "games/solitaire/shell/MainSettingController.h"
#include "games/solitaire/shell/MapBoxController.h"
#include "games/solitaire/shell/MapController.h"
#include "games/solitaire/shell/PopUpRateController.h"
#include "games/solitaire/shell/SettingController.h"
#include "hub/AdsAll.h"

namespace solitaire::test {
namespace {

// The helpers look up the current instance at each call, because several tests load the scene more
// than once and a kept reference could belong to the earlier load.
struct SolitaireNavigationTest : SolitaireSceneFixture {
    SoluteSceneManager& manager() { return *SoluteSceneManager::instance; }
    SoluteHomeController& home() { return *SoluteHomeController::instance; }
    MapController& map() { return *manager().map; }
    MainSettingController& settings() { return *MainSettingController::Instance; }
    void Loaded() {
        engine.LoadSceneNow(SolitaireScene::NAME);
        // Long enough for the loading panel to give way to home, which the tests then operate.
        engine.StepSeconds(1.2f);
    }
    // The press is only queued work until frames run, so two frames pass before a test looks at
    // the result.
    void Escape() {
        input->KeyPress(engine::KeyCode::Escape);
        engine.StepFrames(2);
    }
    // Levels won, from the first: score 1 each.
    void Won(int count) {
        std::string text;
        // Writes 15 maps of 20 records, each map opened by a star. For a count of 25, the records
        // 0 to 24 are won, record 25 is open but not won, and the rest are locked; that open
        // record is the sixth of map 2. For 300 every record is won and no open one is left.
        for (int m = 0; m < 15; ++m) {
            text += '*';
            for (int l = 0; l < 20; ++l)
                text += m * 20 + l < count ? "+1-1-1" : (m * 20 + l == count ? "+1-0-0" : "+0-0-0");
        }
        PlayerPrefs::SetString("USER_DATAKLONDIKE", text);
    }
    // Two boxes take turns showing a map, so this has to be asked again after every slide.
    MapBoxController& Shown() { return map().isShowMap1 ? *map().MapBox1 : *map().MapBox2; }
    // The touch goes down in the middle of the 540 by 960 window. A frame runs between down and up
    // so that they arrive as separate events, and the last wait lets the slide finish before the
    // next gesture.
    void Swipe(float dx) {
        input->TouchDown({270, 480});
        engine.StepFrames(1);
        input->TouchUp({270 + dx, 480});
        engine.StepFrames(1);
        engine.StepSeconds(0.3f);
    }
};

TEST_F(SolitaireNavigationTest, MapOpensOnTheFirstLevelNotWonAndSlidesWithinItsBounds) {
    struct Case {
        int won, map;
    } cases[] = {{0, 1}, {25, 2}, {300, 14}};
    // The progress must be stored before the scene loads, since the map is chosen from what was
    // loaded. The last case has all 300 levels won and expects map 14.
    for (const Case& c : cases) {
        Won(c.won);
        Loaded();
        home().OnButtonArcadeClick();
        engine.StepSeconds(0.6f);
        EXPECT_EQ(map()._currentLevel, c.map) << c.won;
        EXPECT_EQ(manager().CurrentMap, c.map);
        EXPECT_TRUE(map().MiniMap[c.map - 1]->activeSelf());
    }
    Won(0);
    Loaded();
    home().OnButtonArcadeClick();
    engine.StepSeconds(0.6f);
    // Map 1: level 1 open, the other 19 covered.
    EXPECT_FALSE(Shown().CurrentLevelList[0]->IsLock);
    EXPECT_TRUE(Shown().CurrentLevelList[1]->IsLock);
    EXPECT_EQ(Shown().CurrentLevelList[0]->gameObject()->name, "Level1");
    // On map 1 the previous-map key and a rightward swipe do nothing; 3 px leftward does nothing either.
    input->KeyPress(engine::KeyCode::RightArrow);
    engine.StepSeconds(0.3f);
    // Both bounds are tried on map 1: rightward has no earlier map to go to, and leftward needs
    // more than 3 px, so -3 stays and -4 slides. Rightward, 3 px are already enough.
    Swipe(3);
    EXPECT_EQ(map()._currentLevel, 1);
    Swipe(-3);
    EXPECT_EQ(map()._currentLevel, 1);
    Swipe(-4);
    EXPECT_EQ(map()._currentLevel, 2);
    EXPECT_EQ(Shown().CurrentLevelList[0]->gameObject()->name, "Level21");
    Swipe(3); // exactly 3 px to the right slides back
    EXPECT_EQ(map()._currentLevel, 1);
    // From map 1, fourteen presses reach map 15; the two further ones must leave it there.
    for (int i = 0; i < 16; ++i) {
        input->KeyPress(engine::KeyCode::LeftArrow);
        engine.StepSeconds(0.3f);
    }
    EXPECT_EQ(map()._currentLevel, 15);
    Swipe(-10);
    EXPECT_EQ(map()._currentLevel, 15);
    // A hidden map takes no keys.
    map().OnBackClick();
    EXPECT_TRUE(home().InView());
    // The right arrow is the telling key here: on a visible map 15 it would slide back to 14,
    // while the left one would change nothing anyway.
    input->KeyPress(engine::KeyCode::RightArrow);
    engine.StepSeconds(0.3f);
    EXPECT_EQ(map()._currentLevel, 15);
    EXPECT_EQ(manager().CurrentMap, 15);
}

TEST_F(SolitaireNavigationTest, LevelPicksClassicTwiceAndResumesCostTheRightInterstitials) {
    LoadWithHub();
    engine.StepSeconds(1.2f);
    hub::AdsAll& ads = *hub::AdsAll::Instance;
    // Loading may already have counted opportunities; from here on the count holds just those
    // caused by the clicks below.
    ads.ClearInterstitialCounter();
    // Classic, back to home, Classic: one new game.
    home().OnButtonClassisClick();
    // Four seconds let the deal finish before the game is left.
    engine.StepSeconds(4);
    Press("PlayBack");
    home().OnButtonClassisClick();
    engine.StepSeconds(1);
    EXPECT_EQ(ads.OpportunityCount(), 1);
    // Arcade: a locked tap does nothing; level 1 deals; picking it again continues.
    Press("PlayBack");
    home().OnButtonArcadeClick();
    engine.StepSeconds(0.6f);
    // Level 2 is still locked, so the tap must leave the map in view and start no game. Only the
    // tap on level 1 adds the second opportunity.
    Shown().CurrentLevelList[1]->OnThisLevelClick();
    EXPECT_TRUE(map().InView());
    Shown().CurrentLevelList[0]->OnThisLevelClick();
    engine.StepSeconds(4);
    EXPECT_EQ(ads.OpportunityCount(), 2);
    // Levels are counted from 0 inside and from 1 on screen.
    EXPECT_EQ(manager().CurrentLevel, 0);
    EXPECT_EQ(Text("LevelText"), "Level: 1");
    int deals = table().DealCount();
    Press("PlayBack");
    home().OnButtonArcadeClick();
    engine.StepSeconds(0.6f);
    Shown().CurrentLevelList[0]->OnThisLevelClick();
    engine.StepSeconds(1);
    // An unchanged deal count is what proves that the level was continued and not dealt anew; the
    // interstitial count must stay at 2 for the same reason.
    EXPECT_EQ(table().DealCount(), deals);
    EXPECT_EQ(ads.OpportunityCount(), 2);
}

TEST_F(SolitaireNavigationTest, SavedArcadeOrClassicGameAtStart) {
    BoardBuilder b;
    b.collums[0] = {C(9, 2)};
    Board board = b.Build();
    Deck deck;
    CardControl::InitCardValue(deck);
    // Level -1 marks a Classic game, and a level from 0 up an Arcade one. The save is stored
    // before loading because the scene restores it while it starts.
    for (int level : {-1, 4}) {
        PlayerPrefs::SetString("DATA_GAME_KLONDIKE", SavedGame::Write(level, deck, board, 5, 2));
        Loaded();
        EXPECT_EQ(manager().CurrentLevel, level);
        EXPECT_EQ(manager().m_GameMode,
                  level < 0 ? SoluteSceneManager::GameMode::Classis : SoluteSceneManager::GameMode::Arcade);
        int deals = table().DealCount();
        home().OnButtonClassisClick();
        engine.StepSeconds(1);
        // A Classic game continues; over an arcade one Classic deals anew.
        EXPECT_EQ(table().DealCount(), deals + (level < 0 ? 0 : 1)) << level;
    }
    // A level past the last one is damaged: discarded, nothing restored.
    PlayerPrefs::SetString("DATA_GAME_KLONDIKE", SavedGame::Write(300, deck, board, 5, 2));
    // With 15 maps of 20 levels the last index is 299, so 300 is the first one refused.
    Loaded();
    EXPECT_EQ(manager().CurrentLevel, -1);
    // The level alone cannot tell that nothing was restored, since a Classic game has -1 too; the
    // mode and the emptied store settle it.
    EXPECT_EQ(manager().m_GameMode, SoluteSceneManager::GameMode::None);
    EXPECT_EQ(PlayerPrefs::GetString("DATA_GAME_KLONDIKE"), "");
}

// Ends with the program quitting: ctest runs every test in a process of its own.
TEST_F(SolitaireNavigationTest, BackKeyTable) {
    Loaded();
    // During loading the back key shows home at once.
    engine.LoadSceneNow(SolitaireScene::NAME);
    // Three frames are far less than the loading time, so the back key arrives while the loading
    // panel is still up.
    engine.StepFrames(3);
    Escape();
    EXPECT_TRUE(home().InView());
    // The key brings home up without ending the loading, so both are in view until the loading
    // runs out.
    EXPECT_TRUE(manager().loading->InView());
    engine.StepSeconds(1.2f);
    EXPECT_FALSE(manager().loading->InView());
    // Settings from play, a chooser, back twice: the play screen.
    home().OnButtonClassisClick();
    engine.StepSeconds(4);
    Press("PlaySettings");
    EXPECT_TRUE(settings().InView());
    Press("OpenCardPack");
    EXPECT_TRUE(manager().cardPack->InView());
    // Each press undoes one step: the chooser returns to the settings, and the settings return to
    // the play screen because they were opened from there.
    Escape();
    EXPECT_TRUE(settings().InView());
    Escape();
    EXPECT_TRUE(SolitairePanel::InView(play().PlayGame.get()));
    // Play: home, reached from play; the map: home; home: the program ends.
    Escape();
    EXPECT_TRUE(home().InView());
    EXPECT_TRUE(home().isPlayGame);
    home().OnButtonArcadeClick();
    Escape();
    EXPECT_TRUE(home().InView());
    // Home came up again through the map, and that press must not count as quitting; only the next
    // one, pressed on home itself, does.
    EXPECT_FALSE(engine::Application::QuitRequested());
    Escape();
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(SolitaireNavigationTest, WinPopupLeftWithTheBackKeyIsThereAgainOnReturn) {
    Start();
    // The popup is called up directly, without playing a game to its end.
    play().ShowWin();
    ASSERT_TRUE(PopupController::instance->Shown());
    Escape();
    EXPECT_TRUE(home().InView());
    home().OnButtonClassisClick();
    EXPECT_TRUE(PopupController::instance->Shown());
    // Coming back to a finished game must not start its clock again while the popup stands.
    EXPECT_FALSE(play().ClockRunning());
}

TEST_F(SolitaireNavigationTest, ArcadeWinPopupRateEveryTwentiethAndRetryRecordsNothing) {
    Loaded();
    home().OnButtonArcadeClick();
    engine.StepSeconds(0.6f);
    Shown().CurrentLevelList[0]->OnThisLevelClick();
    engine.StepSeconds(4);
    // Levels are indexed from 0, so 19 is the twentieth and brings up the rating popup, while 20
    // is the twenty-first and does not.
    for (int level : {19, 20}) {
        manager().CurrentLevel = level;
        // Hidden first, so that what is seen after ShowWin() comes from this win and not from the
        // one before.
        manager().rate->HidePopUpRate();
        play().ShowWin();
        EXPECT_EQ(manager().rate->Shown(), level == 19) << level;
        EXPECT_EQ(Text("WinLevel"), "Level " + std::to_string(level + 1));
        PopupController::instance->HidePopup();
    }
    // Retry: the win show, then the same level again; nothing recorded.
    manager().CurrentLevel = 0;
    // Kept as text, so the comparison after the retry would notice a change in any record and not
    // just in level 1.
    std::string progress = PlayerPrefs::GetString("USER_DATAKLONDIKE");
    int deals = table().DealCount();
    play().ShowWin();
    Press("WinRetry");
    engine.StepSeconds(12);
    EXPECT_EQ(table().DealCount(), deals + 1);
    EXPECT_EQ(manager().CurrentLevel, 0);
    EXPECT_EQ(PlayerPrefs::GetString("USER_DATAKLONDIKE"), progress);
    EXPECT_EQ(Text("LevelText"), "Level: 1");
}

TEST_F(SolitaireNavigationTest, ChooserMarksFollowTheStoredChoice) {
    // The chooser has items 0 to 3, so a stored 7 matches none and no mark may appear.
    PlayerPrefs::SetInt("CARD_BACKKLONDIKE", 7);
    Loaded();
    ChooserController& backs = *manager().cardPack;
    ChooserController& faces = *manager().cardFace;
    // Counting all marks, instead of looking at one item, also catches an old mark left behind
    // after a new choice.
    auto markedItems = [](ChooserController& c) {
        int n = 0;
        for (auto& item : c.items)
            n += item->BlockCard->activeSelf();
        return n;
    };
    EXPECT_EQ(markedItems(backs), 0);
    EXPECT_TRUE(faces.items[0]->BlockCard->activeSelf());
    EXPECT_EQ(markedItems(faces), 1);
    backs.OnCardBackClick(backs.items[2]->gameObject());
    EXPECT_EQ(PlayerPrefs::GetInt("CARD_BACKKLONDIKE"), 2);
    EXPECT_TRUE(backs.items[2]->BlockCard->activeSelf());
    EXPECT_EQ(table().cardBackIndex, 2);
    // Choosing the marked item again must keep its mark and not switch it off.
    backs.OnCardBackClick(backs.items[2]->gameObject());
    EXPECT_EQ(markedItems(backs), 1);
    // Draw three chosen: stored as 3; the game in progress keeps its mode.
    home().OnButtonClassisClick();
    engine.StepSeconds(4);
    settings().ChangeDrawModeKlondike(3);
    EXPECT_EQ(PlayerPrefs::GetInt("GAME_MODE"), 3);
    EXPECT_EQ(SoliteGameData::MODEDRAW, SoliteGameData::eModeDraw::OneCard);
    // The stored choice reaches MODEDRAW only when a new game begins, so a game already dealt is
    // played to its end by the rule it started with.
    play().NewGame();
    EXPECT_EQ(SoliteGameData::MODEDRAW, SoliteGameData::eModeDraw::ThreeCard);
}

TEST_F(SolitaireNavigationTest, EveryPanelHoldsItsItemsAndEveryControlLiesInsideTheWindow) {
    Loaded();
    EXPECT_EQ(manager().cardPack->items.size(), 4u);
    EXPECT_EQ(manager().cardFace->items.size(), 4u);
    EXPECT_EQ(manager().backGround->items.size(), 3u);
    EXPECT_EQ(map().MiniMap.size(), 15u);
    EXPECT_EQ(map().MapBox1->CurrentLevelList.size(), 20u);
    EXPECT_EQ(map().MapBox2->CurrentLevelList.size(), 20u);
    // Screen rectangles come with the origin at the bottom left.
    auto check = [&](engine::GameObject* panel, bool clearOfTile, engine::GameObject* skip = nullptr) {
        // A panel was usually opened just before the call; one frame lets its layout settle before
        // rectangles are read.
        engine.StepFrames(1);
        for (engine::Button* button : panel->GetComponentsInChildren<engine::Button>()) {
            bool hidden = false;
            // A button counts as hidden when it, or any parent up to the root, has a canvas group
            // of alpha 0 or is the object to skip. Such buttons are left out, as their place does
            // not matter.
            for (engine::Transform* t = button->transform(); t; t = t->parent()) {
                auto* group = t->gameObject()->GetComponent<engine::CanvasGroup>();
                hidden |= (group && group->alpha() == 0.0f) || t->gameObject() == skip;
            }
            if (hidden)
                continue;
            // A button with no screen rectangle gets one at -1, which fails the first check below,
            // so it cannot pass unnoticed.
            engine::Rect r =
                engine::CanvasSystem::ScreenRectOf(*button->gameObject()).value_or(engine::Rect(-1, -1, 0, 0));
            std::string name = button->gameObject()->name;
            // Turns the rectangle to a top-left origin in the 960 px high window: y 100 with
            // height 50 becomes top 810 and bottom 860. The limits further down allow half a pixel
            // for rounding.
            float top = 960 - r.y - r.height, bottom = 960 - r.y;
            EXPECT_GE(r.x, 0) << name;
            EXPECT_GE(top, 0) << name;
            EXPECT_LE(r.x + r.width, 540.5f) << name;
            EXPECT_LE(bottom, 890.5f) << name;
            // True when the button overlaps the area from 410 to 530 across and 420 to 560 down.
            // Touching an edge is no overlap: a button ending exactly at x 410 is clear.
            bool overTile = r.x + r.width > 410 && r.x < 530 && bottom > 420 && top < 560;
            if (clearOfTile) {
                EXPECT_FALSE(overTile) << name;
            }
        }
    };
    check(home().gameObject(), true);
    home().OnButtonArcadeClick();
    check(map().gameObject(), true, map().MapBox2->gameObject());
    map().HideMap();
    settings().ShowMainSetting(false);
    check(settings().gameObject(), true);
    settings().HideMainSetting();
    for (ChooserController* c : {manager().cardPack.get(), manager().cardFace.get(), manager().backGround.get()}) {
        c->Show(false);
        check(c->gameObject(), true);
        c->Hide();
    }
    // The title panel and the compact settings, though nothing opens them.
    auto* title = engine::GameObject::Find("TitlePanel")->GetComponent<MainMenuController>();
    title->ShowHome();
    check(title->gameObject(), true);
    title->OnSettingClick();
    EXPECT_TRUE(settings().InView());
    EXPECT_FALSE(settings().IsPlayGame);
    settings().HideMainSetting();
    auto* compact = engine::GameObject::Find("CompactSettings")->GetComponent<SettingController>();
    compact->ShowSetting(false);
    check(compact->gameObject(), true);
    compact->SettingMode(false);
    // In this panel false stands for drawing three, stored as 3 just as the main settings store
    // it.
    EXPECT_EQ(PlayerPrefs::GetInt("GAME_MODE"), 3);
    compact->OnBackClick();
    EXPECT_TRUE(home().InView());
    home().OnButtonClassisClick();
    engine.StepSeconds(4);
    // The play screen is checked against the window only; its buttons may overlap the tile area.
    check(play().gameObject(), false);
    play().ShowWin();
    check(PopupController::instance->gameObject(), true);
    play().ShowAutoWin();
    check(play().AutoWinPopUp.get(), true);
    play().ShowLose();
    check(play().LosePopUp.get(), true);
    manager().rate->ShowPopUpRate();
    check(manager().rate->gameObject(), true);
}

} // namespace
} // namespace solitaire::test

namespace solitaire::test {
namespace {

// A won game, stored from either mode or left by an accepted auto-win, is
// over at the next start: nothing is restored, and Classic deals.
TEST_F(SolitaireNavigationTest, AWonGameIsNotRestored) {
    BoardBuilder won;
    // All 52 cards are on the foundations, so nothing may be added as stock.
    won.fillStock = false;
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= 13; ++r)
            won.collums[7 + s].push_back(C(r, s));
    Deck deck;
    CardControl::InitCardValue(deck);
    for (int level : {-1, 4}) {
        SCOPED_TRACE(level);
        PlayerPrefs::SetString("DATA_GAME_KLONDIKE", SavedGame::Write(level, deck, won.Build(), 50, 60));
        Loaded();
        EXPECT_EQ(manager().m_GameMode, SoluteSceneManager::GameMode::None);
        EXPECT_EQ(PlayerPrefs::GetString("DATA_GAME_KLONDIKE"), "");
        int deals = table().DealCount();
        home().OnButtonClassisClick();
        engine.StepSeconds(1);
        EXPECT_EQ(table().DealCount(), deals + 1);
    }

    // Accepting the auto-win offer finishes the game too.
    BoardBuilder b;
    b.fillStock = false;
    // The foundations hold 44 cards, ace to jack in each suit. The other eight lie in four
    // columns, each with the queen on top of her king, so every queen can go up at once and free
    // the king after her.
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= 11; ++r)
            b.collums[7 + s].push_back(C(r, s));
    b.collums[0] = {C(13, 0), C(12, 0)};
    b.collums[1] = {C(13, 1), C(12, 1)};
    b.collums[2] = {C(13, 2), C(12, 2)};
    b.collums[3] = {C(13, 3), C(12, 3)};
    Plant(b.Build(), 10, 3);
    Start(1);
    play().RunAutoWin();
    engine.StepSeconds(0.2f);
    // The score is read before the reload, so a second recording at the next start would show as a
    // changed first place or a filled second one.
    const int recorded = PlayerPrefs::GetInt("TOP_SCOREKLONDIKE1");
    Loaded();
    EXPECT_EQ(manager().m_GameMode, SoluteSceneManager::GameMode::None);
    EXPECT_EQ(PlayerPrefs::GetString("DATA_GAME_KLONDIKE"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("TOP_SCOREKLONDIKE1"), recorded);
    EXPECT_EQ(PlayerPrefs::GetInt("TOP_SCOREKLONDIKE2"), 10000); // recorded once
}

// Progress that cannot be played is replaced by fresh progress, with one log line.
TEST_F(SolitaireNavigationTest, UnreadableArcadeProgressIsReplacedByFreshProgress) {
    engine::LogSettings::SetEnabled(true); // an earlier test's ad policy may have switched it off
    // In turn: no text, records without a map, a map without records, a single level where 300
    // belong, and a letter in place of a number.
    for (const char* damaged : {"", "+1-0-0+0-0-0", "*", "*+1-0-0*", "*+1-x-0"}) {
        SCOPED_TRACE(damaged);
        PlayerPrefs::SetString("USER_DATAKLONDIKE", damaged);
        // The capture must exist before the scene loads, because the line is written during
        // loading.
        engine::LogCapture log;
        Loaded();
        int lines = 0;
        for (const auto& line : log.Lines())
            lines += line.text == "[SoluteSceneManager] unreadable arcade progress replaced by fresh progress" ? 1 : 0;
        EXPECT_EQ(lines, 1);
        EXPECT_EQ(manager().AllMapData.size(), 15u);
        ASSERT_NE(manager().RecordOf(0), nullptr);
        EXPECT_FALSE(manager().RecordOf(0)->IsLock);
        // Fresh progress has one star and twenty six-character records for each map: 15 * (1 + 20
        // * 6) = 1815.
        EXPECT_EQ(PlayerPrefs::GetString("USER_DATAKLONDIKE").size(), 1815u);
    }
}

// A look at the Arcade map keeps the Classic game in progress.
TEST_F(SolitaireNavigationTest, ClassicResumesAfterAVisitToTheMap) {
    Loaded();
    home().OnButtonClassisClick();
    engine.StepSeconds(4);
    const int deals = table().DealCount();
    Press("PlayBack");
    home().OnButtonArcadeClick();
    engine.StepSeconds(0.6f);
    // Opening the map alone must leave the mode as it was; the Classic button can then continue
    // the game instead of dealing.
    EXPECT_EQ(manager().m_GameMode, SoluteSceneManager::GameMode::Classis);
    manager().OnButtonBackNativeClick(); // the map's Back
    EXPECT_TRUE(home().InView());
    home().OnButtonClassisClick();
    engine.StepSeconds(1);
    EXPECT_EQ(table().DealCount(), deals);
    EXPECT_EQ(manager().m_GameMode, SoluteSceneManager::GameMode::Classis);
    // Picking a level is what makes the mode Arcade.
    Press("PlayBack");
    home().OnButtonArcadeClick();
    engine.StepSeconds(0.6f);
    Shown().CurrentLevelList[0]->OnThisLevelClick();
    EXPECT_EQ(manager().m_GameMode, SoluteSceneManager::GameMode::Arcade);
}

} // namespace
} // namespace solitaire::test
