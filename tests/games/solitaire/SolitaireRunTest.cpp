// The solitaire from outside, as a player drives it from the hub: scripts in,
// the settings file and the journals out. Saved games are planted in the
// store between two launches.
#include "engine/store/SettingsStore.h"
#include "games/solitaire/table/SavedGame.h"

#include "tests/app/ProgramRunFixture.h"
#include "tests/games/solitaire/BoardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace solitaire::test {
namespace {

namespace fs = std::filesystem;

// Every call opens the settings file anew, so it sees what the last run wrote. Planting belongs
// between two runs, so that the next launch finds the value when it starts.
struct SolitaireRunTest : ProgramRunFixture {
    SolitaireRunTest() : ProgramRunFixture("solitaire") {}

    std::shared_ptr<engine::SettingsStore> Store() { return engine::SettingsStore::OpenFile(SettingsFile()); }
    void Plant(const std::string& value) { Store()->SetString("DATA_GAME_KLONDIKE", value); }
    std::string Saved() { return Store()->GetString("DATA_GAME_KLONDIKE"); }
    // A fresh deal: seven columns of 1 to 7 cards, 24 in the stock, no move yet.
    void ExpectFreshDeal(const std::string& text) {
        std::string reason;
        auto data = SavedGame::Read(text, reason);
        ASSERT_TRUE(data) << reason << " in " << text;
        // Column c holds c + 1 cards, of which c are face down. The columns take 1 + 2 + ... + 7 =
        // 28 cards, which leaves 24 of 52 for the stock.
        for (int c = 0; c < 7; ++c) {
            EXPECT_EQ(data->board.collums[c].size(), static_cast<std::size_t>(c + 1));
            EXPECT_EQ(data->board.cardFlip[c], c);
        }
        EXPECT_EQ(data->board.stock.size(), 24u);
        EXPECT_EQ(data->moves, 0);
        EXPECT_TRUE(data->board.undo.empty());
    }
};

Deck Identity() {
    Deck deck;
    CardControl::InitCardValue(deck);
    return deck;
}

// All but the king of the fourth suit on the foundations, that king alone on the first column.
Board NearWon() {
    // Places 51 cards on the foundations. The face-up flags are not set here.
    Board board;
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= 13; ++r)
            if (!(s == 3 && r == 13))
                board.collums[7 + s].push_back(C(r, s));
    board.collums[0] = {C(13, 3)};
    return board;
}

TEST_F(SolitaireRunTest, NearWonClassicGameIsRestoredWonRecordedAndFollowedByANewDeal) {
    // A plain first launch goes ahead of the planting, so the runs that follow start from an
    // existing store and not as the very first launch.
    ASSERT_EQ(Run("first", "wait 7\nquit\n"), 0) << errors;
    Board board = NearWon();
    for (int v = 0; v < 52; ++v)
        board.faceUp[v] = true;
    // The planted game has 100 on its clock and 90 moves, and moving the one king left wins it.
    std::string nearWon = SavedGame::Write(-1, Identity(), board, 100, 90);
    Plant(nearWon);

    ASSERT_EQ(Run("win", "wait 7\nads close\nframes 2\nclick PlaySolite\nwait 1.5\nclick Classic\nframes 2\nclick "
                         "Card51\nwait 1\nquit\n"),
              0)
        << errors;
    EXPECT_EQ(Store()->GetInt("TOP_SCOREKLONDIKE1"), 101);
    // Second place still has its 10000, so the win was entered once. The repeated win in the next
    // run fills it with 101 as well.
    EXPECT_EQ(Store()->GetInt("TOP_SCOREKLONDIKE2"), 10000);

    // Once more, then Next deals and Back leaves through the return scene.
    Plant(nearWon);

    ASSERT_EQ(Run("next", "wait 7\nads close\nframes 2\nclick PlaySolite\nwait 1.5\nclick Classic\nframes 2\nclick "
                          "Card51\nwait 1\nclick WinNext\nwait 10\nclick PlayBack\nframes 2\n"
                          "click Back\nwait 4\ntap 270 300\nwait 1\nquit\n"),
              0)
        << errors << "|";
    ExpectFreshDeal(Saved());
    std::vector<std::string> scenes = Scenes("next");
    // Stops the test before the indexed reads below if the run visited fewer scenes.
    ASSERT_GE(scenes.size(), 5u);
    EXPECT_EQ(scenes[2], "OneSceneOnly");
    EXPECT_EQ(scenes[3], "LoadingBackMM");
    EXPECT_EQ(scenes[4], "MainMenuGame");
    EXPECT_EQ(Store()->GetInt("TOP_SCOREKLONDIKE2"), 101);
}

TEST_F(SolitaireRunTest, NearWonArcadeLevelIsResumedFromTheMapWonRecordedAndTheNextLevelDealt) {
    ASSERT_EQ(Run("first", "wait 7\nquit\n"), 0) << errors;
    Board board = NearWon();
    // Index 0 is the level behind the button Level1, so picking it on the map continues this game
    // instead of dealing.
    Plant(SavedGame::Write(0, Identity(), board, 50, 40));
    ASSERT_EQ(Run("arcade", "wait 7\nads close\nframes 2\nclick PlaySolite\nwait 1.5\nclick Arcade\nwait 0.6\n"
                            "click Level1\nframes 2\nclick Card51\nwait 1\nclick WinNext\nwait 10\nquit\n"),
              0)
        << errors;
    std::string progress = Store()->GetString("USER_DATAKLONDIKE");
    // The first record now holds the result of the win, and the second one has become open. The
    // saved game then begins with 1, the index of the second level.
    EXPECT_EQ(progress.substr(0, 16), "*+1-3-12900+1-0-") << progress.substr(0, 40);
    EXPECT_EQ(Store()->GetInt("LevelMax"), 1);
    std::string saved = Saved();
    EXPECT_EQ(saved.substr(0, 2), "1*");
    ExpectFreshDeal(saved);
}

// The last script clicks a control that does not exist. Reaching that line would fail the run, so
// an exit code of 0 shows that the back key ended the program first.
TEST_F(SolitaireRunTest, HomeQuitAndMoreLeaveTheirTraces) {
    ASSERT_EQ(Run("first", "wait 7\nquit\n"), 0) << errors;
    ASSERT_EQ(Run("home", "wait 7\nads close\nframes 2\nclick PlaySolite\nwait 1.5\nclick More\nframes 2\n"
                          "click Home\nwait 1\nquit\n"),
              0)
        << errors;
    std::vector<std::string> scenes = Scenes("home");
    ASSERT_GE(scenes.size(), 4u);
    EXPECT_EQ(scenes[3], "Startup");
    auto urls = Journal("home", "urls");
    ASSERT_FALSE(urls.empty());
    EXPECT_EQ(urls[0]["url"], "market://search?q=pub:Minigames%20Collection");
    // The back key on home ends the run before the script does.
    ASSERT_EQ(Run("escape", "wait 7\nads close\nframes 2\nclick PlaySolite\nwait 1.5\nkey Escape\nframes 2\n"
                            "click NoSuchControl\nquit\n"),
              0)
        << errors;
}

TEST_F(SolitaireRunTest, LostGameShowsTheLosePopupAndItsNewGameDeals) {
    ASSERT_EQ(Run("first", "wait 7\nquit\n"), 0) << errors;
    // Seven black tops from the two up, nothing else face up, no stock, no waste: no move at all.
    Board board;
    // All tops are black, so none can go on another. There is no ace among them for the empty
    // foundations, and no column is empty.
    std::vector<int> tops = {C(2, 0), C(3, 0), C(4, 0), C(5, 0), C(6, 0), C(7, 0), C(8, 0)};
    std::vector<int> rest;
    for (int v = 0; v < 52; ++v)
        if (std::find(tops.begin(), tops.end(), v) == tops.end())
            rest.push_back(v);
    std::size_t next = 0;
    for (int c = 0; c < 7; ++c) {
        // The 45 other cards are used up exactly: six columns of 6 and one of 9.
        int down = c < 6 ? 6 : 9;
        for (int k = 0; k < down; ++k)
            board.collums[c].push_back(rest[next++]);
        board.collums[c].push_back(tops[c]);
        // The count of face-down cards must match the flags: everything below the top is down, and
        // only the top is marked face up.
        board.cardFlip[c] = down;
        board.faceUp[tops[c]] = true;
    }
    Plant(SavedGame::Write(-1, Identity(), board, 30, 12));
    // The loss becomes visible by asking for a hint; the popup's button then has to lead to a new
    // deal.
    ASSERT_EQ(Run("lose", "wait 7\nads close\nframes 2\nclick PlaySolite\nwait 1.5\nclick Classic\nframes 2\nclick "
                          "Hint\nframes 2\nclick "
                          "LoseNewGame\nwait 4\nquit\n"),
              0)
        << errors << "|";
    ExpectFreshDeal(Saved());
}

TEST_F(SolitaireRunTest, ADamagedSavedGameIsDiscardedAndADealFollows) {
    ASSERT_EQ(Run("first", "wait 7\nquit\n"), 0) << errors;
    // Only three star-separated fields instead of nine, so reading must refuse it.
    Plant("-1*1_0_1*garbage");
    ASSERT_EQ(
        Run("damaged", "wait 7\nads close\nframes 2\nclick PlaySolite\nwait 1.5\nclick Classic\nwait 4\nscreenshot " +
                           (dir / "dealt.png").string() + "\nquit\n"),
        0)
        << errors << "|";
    // The saved text is now a complete fresh deal, so the damaged one was replaced and not kept.
    ExpectFreshDeal(Saved());
    EXPECT_TRUE(fs::exists(dir / "dealt.png"));
}

} // namespace
} // namespace solitaire::test
