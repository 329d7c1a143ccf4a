/*
 * Checks how hub::MyAds shows its tiles, reads a promotion list, loads icons and rotates records.
 * The slot tests drive a bare component over plain objects, while the PromotionTest ones feed list
 * text through a local server and read the records, sprites and tile texts that come out. Two
 * clocks matter: engine seconds drive the rotation and the retries, while answers from the server
 * need real time, which StepUntil gives them. A test therefore sets the server up first, calls
 * Start, waits for the list or the icons, and then steps the engine clock.
 */
#include "PromotionFixture.h"

#include "hub/PromotionList.h"

#include "engine/core/SceneManager.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/Sprite.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"

namespace {

using engine::GameObject;
using hub::MyAds;
using promotion_test::PromotionTest;
using promotion_test::Record;

// Slot switching needs no list: four bare slot objects under a kept object.
class MyAdsSlotTest : public testing::Test {
protected:
    void SetUp() override {
        hub::DataGame::url = ""; // the download fails at once
        engine.RegisterScene("slots", [] {
            GameObject* root = GameObject::Create("Promotion");
            // The slots are children of this object, so they survive a scene load with it. The
            // test that loads "other" reads them afterwards.
            engine::DontDestroyOnLoad(root);
            auto* ads = root->AddComponent<MyAds>();
            for (int i = 0; i < 4; ++i)
                ads->_WERE_APP_APPEAR.push_back(GameObject::Create("Slot", root->transform()));
        });
        engine.RegisterScene("other", [] {});
        engine.LoadSceneNow("slots");
        // Visible and SetVisible go through MyAds::instance, so it has to be set by the end of
        // this frame.
        engine.StepFrames(1);
    }
    // "1101": slots 0, 1 and 3 shown.
    std::string Visible() const {
        std::string shown;
        for (const auto& slot : MyAds::instance->_WERE_APP_APPEAR)
            shown += slot->activeSelf() ? '1' : '0';
        return shown;
    }
    // Writes the active flags directly instead of calling the methods under test, so a starting
    // state does not depend on them. The pattern needs one character for each of the four slots.
    void SetVisible(const std::string& pattern) {
        for (int i = 0; i < 4; ++i)
            MyAds::instance->_WERE_APP_APPEAR[i]->SetActive(pattern[i] == '1');
    }
    // googletest builds a new fixture for each test, so slots and waiting calls do not carry over
    // from one test to the next.
    engine::Engine engine;
};

// Slots 0 to 2 exclude one another, while slot 3, the banner, keeps its state when one of them is
// shown. From "1110", Show(1) hides 0 and 2, shows 1 and leaves 3 hidden, which gives "0100". Hide
// with an index outside the slots changes nothing, whereas Show with one still hides slots 0 to 2.
TEST_F(MyAdsSlotTest, ShowAndHideTable) {
    struct Case {
        const char* before;
        std::function<void(MyAds&)> call;
        const char* after;
    };
    const Case cases[] = {
        {"0000", [](MyAds& a) { a.Show(0); }, "1000"},
        {"1111", [](MyAds& a) { a.Show(1); }, "0101"}, // banner left as it was
        {"1110", [](MyAds& a) { a.Show(1); }, "0100"},
        {"1110", [](MyAds& a) { a.Show(2); }, "0010"},
        {"0000", [](MyAds& a) { a.Show(3); }, "0001"},
        {"1111", [](MyAds& a) { a.Show(-1); }, "0001"}, // outside 0..3: nothing shown, others hidden
        {"1110", [](MyAds& a) { a.Show(4); }, "0000"},
        {"1111", [](MyAds& a) { a.HideAll(); }, "0001"},
        {"1110", [](MyAds& a) { a.HideAll(); }, "0000"},
        {"1111", [](MyAds& a) { a.Hide(1); }, "1011"},
        {"1111", [](MyAds& a) { a.Hide(9); }, "1111"},
        {"0000", [](MyAds& a) { a.ShowBanner(); }, "0001"},
        {"1111", [](MyAds& a) { a.HideBanner(); }, "1110"},
    };
    // One component serves the whole table. Setting the pattern before each call makes a row
    // independent of the rows above it, and EXPECT lets the later rows run after a mismatch.
    for (const Case& c : cases) {
        SetVisible(c.before);
        c.call(*MyAds::instance);
        EXPECT_EQ(Visible(), c.after) << "from " << c.before;
    }
}

// ShowDelay works in two phases. Slots before the requested one are hidden during the call; the
// requested slot is shown, and later ones hidden, a frame afterwards.
TEST_F(MyAdsSlotTest, ShowDelayShowsTheSlotOneFrameLater) {
    SetVisible("1111");
    MyAds::instance->ShowDelay(2);
    EXPECT_EQ(Visible(), "0011"); // slots before 2 hidden at once; 2 was already shown
    // No frame has run since the first call. Both calls name slot 2, so the result below is the
    // same whether or not the first one is still waiting.
    SetVisible("1101");
    MyAds::instance->ShowDelay(2);
    EXPECT_EQ(Visible(), "0001");
    engine.StepFrames(1);
    EXPECT_EQ(Visible(), "0011");

    // Index 0 has no slot before it, so the immediate phase has nothing to hide. After the wait
    // slot 0 appears, 1 and 2 go, and the banner stays.
    SetVisible("0111");
    MyAds::instance->ShowDelay(0);
    EXPECT_EQ(Visible(), "0111"); // nothing changes before the wait
    engine.StepFrames(1);
    EXPECT_EQ(Visible(), "1001"); // later slots hidden in the same later frame
}

// The wait is still open when the scene changes. The single step below has to complete both the
// switch to "other" and the delayed show.
TEST_F(MyAdsSlotTest, ShowDelayThenASceneLoadShowsTheSlotInTheNewScene) {
    SetVisible("0000");
    MyAds::instance->ShowDelay(2);
    engine::SceneManager::LoadScene("other");
    engine.StepFrames(1);
    EXPECT_EQ(engine.ActiveScene().name, "other");
    EXPECT_EQ(Visible(), "0010");
}

// Show does not cancel a waiting ShowDelay. Show(1) gives "0100" at once, then the delayed call
// for slot 0 runs a frame later, hides slot 1 and leaves "1000".
TEST_F(MyAdsSlotTest, ShowDelayThenShowInTheSameFrame) {
    SetVisible("0000");
    MyAds::instance->ShowDelay(0);
    MyAds::instance->Show(1);
    engine.StepFrames(1);
    EXPECT_EQ(Visible(), "1000");
}

// Uses plain TEST with its own engine, because the slot fixture would already have created an
// instance before the first check for null.
TEST(MyAdsInstanceTest, GetInstanceFindsTheFirstAndKeepsIt) {
    engine::Engine engine;
    hub::DataGame::url = "";
    EXPECT_EQ(MyAds::GetInstance(), nullptr);
    engine.RegisterScene("s", [] { GameObject::Create("First")->AddComponent<MyAds>(); });
    engine.LoadSceneNow("s");
    MyAds* first = MyAds::GetInstance();
    ASSERT_NE(first, nullptr);
    // The frame after this gives the second component its chance to register itself; the first one
    // must still be the instance.
    GameObject::Create("Second")->AddComponent<MyAds>();
    engine.StepFrames(1);
    EXPECT_EQ(MyAds::GetInstance(), first);
    EXPECT_EQ(MyAds::instance.get(), first);
}

// Against the local server.

TEST_F(PromotionTest, TwoRecordsSetTheDelaysAndAskForTheLargerIcon) {
    Start("header" + Record(0, "key_a", "App A", "https://s.example/a", "com.a", 60, server.Icon("a=s144")) +
          Record(1, "key_b", "App B", "https://s.example/b", "com.b", 30, server.Icon("b")));
    ASSERT_TRUE(WaitForList());
    EXPECT_EQ(ads()->_numberAds, 2);
    EXPECT_FLOAT_EQ(hub::AdsAll::firstDelayBetweenInterstitial, 60.0f);
    EXPECT_FLOAT_EQ(hub::AdsAll::delayBetweenInterstitial, 30.0f);
    // The size suffix is rewritten while the list is read, so the stored link already asks for 256
    // instead of 144. The server counts requests by full name, suffix included, which lets the two
    // checks below tell the sizes apart.
    EXPECT_EQ(ads()->MyAdsClass[0]._LinkImage, server.Icon("a=s256"));
    ASSERT_TRUE(WaitForIcons());
    EXPECT_EQ(server.IconRequests("a=s256"), 1);
    EXPECT_EQ(server.IconRequests("a=s144"), 0);
    // Record 0's icon on every slot, the scene's names until the first rotation.
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(ads()->_APP_APPEAR_Image[slot]->sprite(), ads()->_SpriteAdsGame[0]);
        EXPECT_NE(ads()->_APP_APPEAR_Text[slot]->text(), "App A");
    }
}

// The text has all the fields of a record but no leading star, so it yields no records and counts
// as a failed list.
TEST_F(PromotionTest, ATextWithoutStarsIsAskedForAgainTenSecondsLater) {
    Start("0,key_a,App A,https://s.example/a,com.a,60," + server.Icon("a") + ",d");
    // The server counts a request before it answers, so the count alone does not mean that the
    // text has arrived. The next wait covers the rest of the download.
    ASSERT_TRUE(StepUntil([this] { return server.ListRequests() == 1; }));
    ASSERT_TRUE(StepUntil([this] { return ads() && !ads()->IsListDownloading(); }));
    EXPECT_EQ(ads()->_numberAds, 0);
    EXPECT_FLOAT_EQ(hub::AdsAll::firstDelayBetweenInterstitial, 60.0f); // unchanged default
    // 9.5 s stays short of the ten second wait and leaves room for frames already run by the waits
    // above. The further 0.6 s brings the total to 10.1 s, past the wait.
    engine.StepSeconds(9.5f);
    EXPECT_EQ(server.ListRequests(), 1);
    engine.StepSeconds(0.6f);
    EXPECT_TRUE(StepUntil([this] { return server.ListRequests() == 2; }));
}

TEST_F(PromotionTest, ATrailingStarAddsNoRecord) {
    Start("h" + Record(0, "key_a", "App A", "https://s.example/a", "com.a", 5, server.Icon("a")) + "*");
    ASSERT_TRUE(WaitForList());
    EXPECT_EQ(ads()->_numberAds, 1);
    // The records, sprites and install flags are parallel lists indexed by record number, so an
    // empty piece after the last star must not lengthen any of them.
    EXPECT_EQ(ads()->MyAdsClass.size(), 1u);
    EXPECT_EQ(ads()->_SpriteAdsGame.size(), 1u);
    EXPECT_EQ(ads()->isAppInstall.size(), 1u);
}

// The list shared by most server tests. Packages com.a to com.c let a test choose which records
// count as installed, and the icon names a to c let it fail, hold or count each icon separately.
// The server is passed in because its port differs from run to run.
std::string ThreeRecords(const promotion_test::PromotionServer& server) {
    return "h" + Record(0, "key_a", "App A", "https://s.example/a", "com.a", 60, server.Icon("a")) +
           Record(1, "key_b", "App B", "https://s.example/b", "com.b", 30, server.Icon("b")) +
           Record(2, "key_c", "App C", "https://s.example/c", "com.c", 0, server.Icon("c"));
}

// Both indexes wrap around and pass over record 1. Starting at 0, the first turn puts the tiles on
// 2 and the banner on the next usable record, 0; the second turn puts the tiles on 0 and the
// banner on 2. The pair then repeats.
TEST_F(PromotionTest, RotationSkipsTheInstalledRecordWithTheBannerOneAhead) {
    engine::AndroidBridge::SetInstalledPackages({"com.b"});
    Start(ThreeRecords(server));
    ASSERT_TRUE(WaitForIcons());
    EXPECT_EQ(ads()->_indexAds, 0);
    const char* names[] = {"App A", "App B", "App C"};
    for (int turn = 0; turn < 4; ++turn) {
        // Each step is expected to hold exactly one turn. The extra 0.1 s carries it past the
        // seven second mark, and over four turns it adds up to 0.4 s, far too little for an
        // additional turn.
        engine.StepSeconds(7.1f);
        const int tiles = turn % 2 == 0 ? 2 : 0;
        const int banner = turn % 2 == 0 ? 0 : 2;
        EXPECT_EQ(ads()->_indexAds, tiles) << "turn " << turn;
        EXPECT_EQ(ads()->idadsbanner, banner) << "turn " << turn;
        // Slots 0 to 2 share the tile record; slot 3 has the banner's own record and is checked
        // separately.
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(ads()->_APP_APPEAR_Text[slot]->text(), names[tiles]);
            EXPECT_EQ(ads()->_APP_APPEAR_Image[slot]->sprite(), ads()->_SpriteAdsGame[tiles]);
        }
        EXPECT_EQ(ads()->_APP_APPEAR_Text[3]->text(), names[banner]);
    }
    // The rotation passes record 1 several times, but its install is reported once. The value is
    // "OK" followed by the record's key.
    EXPECT_EQ(AnalyticsValues("Myads"), std::vector<std::string>{"CheckMyAds/OKkey_b"});
}

// With no record left to advertise, the search for the next one must still end, and it falls back
// to record 0 instead of leaving the tiles empty.
TEST_F(PromotionTest, AllInstalledAlwaysShowsRecordZero) {
    engine::AndroidBridge::SetInstalledPackages({"com.a", "com.b", "com.c"});
    Start(ThreeRecords(server));
    ASSERT_TRUE(WaitForIcons());
    for (int turn = 0; turn < 3; ++turn) {
        engine.StepSeconds(7.1f);
        EXPECT_EQ(ads()->_indexAds, 0);
        EXPECT_EQ(ads()->_APP_APPEAR_Text[0]->text(), "App A");
    }
    EXPECT_EQ(AnalyticsValues("Myads").size(), 3u); // once per record
}

TEST_F(PromotionTest, FailingIconsAreRetriedWithBackoffAndReportTheInstallOnce) {
    engine::AndroidBridge::SetInstalledPackages({"com.b"});
    // Set before Start, because the icons are requested as soon as the list is in. Requests 1 to 3
    // fail and the fourth succeeds.
    server.FailIcon("b", 3);
    Start(ThreeRecords(server));
    ASSERT_TRUE(WaitForList());
    ASSERT_TRUE(StepUntil([this] { return server.IconRequests("b") == 1; }));
    // Retries after 2 s, then 4 s, then 8 s.
    for (auto [before, requests] : {std::pair{1.5f, 1}, std::pair{3.5f, 2}, std::pair{7.5f, 3}}) {
        // Each step stops half a second short of its wait (1.5 of 2, 3.5 of 4, 7.5 of 8), so the
        // count must not have moved yet. StepUntil then runs the clock over the edge and gives the
        // request time to reach the server.
        engine.StepSeconds(before);
        EXPECT_EQ(server.IconRequests("b"), requests);
        ASSERT_TRUE(StepUntil([&] { return server.IconRequests("b") == requests + 1; }));
    }
    ASSERT_TRUE(WaitForIcons());
    EXPECT_EQ(server.IconRequests("a"), 1); // a present icon is not fetched again
    EXPECT_NE(ads()->_SpriteAdsGame[1], nullptr);
    EXPECT_EQ(AnalyticsValues("Myads"), std::vector<std::string>{"CheckMyAds/OKkey_b"});
    // The waits of 2, 4 and 8 s are used up, so the next one would be 16 s, even though no icon is
    // missing any more.
    EXPECT_FLOAT_EQ(ads()->IconRetryDelay(), 16.0f);
    // A new list starts the wait again.
    ads()->InitAds();
    ASSERT_TRUE(StepUntil([this] { return server.ListRequests() == 2 && ads()->_numberAds == 3; }));
    EXPECT_FLOAT_EQ(ads()->IconRetryDelay(), 2.0f);
}

TEST_F(PromotionTest, TheRotationSkipsARecordWhoseIconKeepsFailing) {
    server.FailIcon("c", 1000);
    Start(ThreeRecords(server));
    // WaitForIcons would time out here, since it wants as many loaded icons as records and record
    // 2 never gets one.
    ASSERT_TRUE(StepUntil([this] { return ads() && ads()->_numAdsLoaded == 2; }));
    for (int turn = 0; turn < 4; ++turn) {
        engine.StepSeconds(7.1f);
        // From 0 the tiles move to 1, and the banner, one ahead, passes over 2 and lands on 0. The
        // next turn swaps them, so the two indexes add up to 1 each time.
        const int tiles = turn % 2 == 0 ? 1 : 0;
        EXPECT_EQ(ads()->_indexAds, tiles) << "turn " << turn;
        EXPECT_EQ(ads()->idadsbanner, 1 - tiles) << "turn " << turn;
        EXPECT_EQ(ads()->_APP_APPEAR_Image[0]->sprite(), ads()->_SpriteAdsGame[tiles]);
    }
    EXPECT_EQ(ads()->_SpriteAdsGame[2], nullptr);
    // Retries went on, further and further apart: at 2, 6 and 14 s of the 28.
    EXPECT_FLOAT_EQ(ads()->IconRetryDelay(), 16.0f);
    // At most the first request plus the retries at 2, 6 and 14 s. The next retry would be due at
    // 30 s, beyond the four turns.
    EXPECT_LE(server.IconRequests("c"), 4);
}

TEST_F(PromotionTest, AnIconOverTheSizeCapIsNotAskedForAgain) {
    server.HugeIcon("b");
    Start(ThreeRecords(server));
    ASSERT_TRUE(StepUntil([this] { return ads() && ads()->_numAdsLoaded == 2 && server.IconRequests("b") == 1; }));
    // Real time lets the oversized answer arrive and be refused before the engine clock jumps
    // ahead. Waits of 2, 4, 8 and 16 s add up to 30, so 40 s would bring out a retry if one were
    // planned, and the second pause lets it reach the server.
    StepForRealTime(0.3);
    engine.StepSeconds(40.0f);
    StepForRealTime(0.3);
    EXPECT_EQ(server.IconRequests("b"), 1);
    EXPECT_EQ(ads()->_SpriteAdsGame[1], nullptr);
}

// Encodes a plain image whose colour and alpha bytes are all 200. The result is built from an
// iterator range because PNG data contains zero bytes, which would cut a C string short.
std::string PlainPng(int width, int height) {
    // The cast comes first so that the whole product is computed as size_t and not as int.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 200);
    std::string error;
    std::vector<std::uint8_t> bytes = engine::PngEncoder::Encode(width, height, rgba.data(), error);
    return std::string(bytes.begin(), bytes.end());
}

TEST_F(PromotionTest, AnIconLargerThanATileNeedsIsRefusedWithTheDecodersReason) {
    // One pixel over the limit on one side and very small in area, so it is the side length that
    // gets it refused and not the number of bytes.
    server.ServeIcon("wide", PlainPng(513, 8));
    // Has to exist before Start so that it catches the message of the first failed download.
    engine::LogCapture log;
    Start("h" + Record(0, "key_a", "App A", "https://s.example/a", "com.a", 60, server.Icon("wide")));
    ASSERT_TRUE(StepUntil([] { return ads() && ads()->_numberAds > 0 && !ads()->_SpriteAdsGame.empty(); }));
    ASSERT_TRUE(StepUntil([&] { return log.Contains("icon 0 download failed"); }));
    EXPECT_TRUE(log.Contains("an image of 513x8 is refused (largest side 512)"));
    EXPECT_FALSE(ads()->_SpriteAdsGame[0]);
}

// A 512x512 icon takes 512 * 512 * 4 = 1,048,576 bytes once decoded, so 32 of the 40 fit and the
// other 8 have to be fetched again before their turn.
TEST_F(PromotionTest, IconsStayUnderTheBudgetAndComeBackBeforeTheyAreShown) {
    // 40 icons of 1 MB each against a budget of 32 MB.
    server.ServeIcon("big", PlainPng(512, 512));
    // The number after the question mark makes each link different for the client. The server
    // routes by path without the query, so one stored image answers them all.
    std::string list = "h";
    for (int i = 0; i < 40; ++i)
        list +=
            Record(i, "key_" + std::to_string(i), "App " + std::to_string(i), "https://s.example/" + std::to_string(i),
                   "com.app" + std::to_string(i), 0, server.Icon("big?" + std::to_string(i)));
    Start(list);
    // This wait ends when 40 icons are counted as loaded although 32 are held, so the count
    // includes icons that were dropped again for the budget.
    ASSERT_TRUE(WaitForIcons());
    EXPECT_LE(ads()->IconBytes(), hub::MyAds::ICON_BUDGET_BYTES);
    int held = 0;
    for (const auto& sprite : ads()->_SpriteAdsGame)
        held += sprite != nullptr;
    EXPECT_EQ(held, 32);
    // Every turn of the rotation finds its record's icon on the tiles.
    for (int turn = 0; turn < 45; ++turn) {
        // 45 turns are more than the 40 records, so the rotation also wraps from 39 to 0 and comes
        // back to records whose icons had to make room.
        const int before = ads()->_indexAds;
        engine.StepSeconds(6.0f); // short of the turn; the rest in real time, for the downloads
        ASSERT_TRUE(StepUntil([&] { return ads()->_indexAds != before; }, 20.0)) << "turn " << turn;
        // Checked right at the turn: an icon that arrived later would leave the tiles without a
        // picture for a while.
        ASSERT_TRUE(ads()->_SpriteAdsGame[ads()->_indexAds]) << "turn " << turn;
        EXPECT_EQ(ads()->_indexAds, (before + 1) % 40) << "turn " << turn;
        EXPECT_EQ(ads()->_APP_APPEAR_Image[0]->sprite(), ads()->_SpriteAdsGame[ads()->_indexAds]);
        EXPECT_LE(ads()->IconBytes(), hub::MyAds::ICON_BUDGET_BYTES);
    }
}

TEST_F(PromotionTest, ASlowListIsNotAskedForTwice) {
    server.HoldList(true);
    Start(ThreeRecords(server));
    ASSERT_TRUE(StepUntil([this] { return server.ListRequests() == 1; }));
    // Long enough for two of the ten second repeats. A download still in progress must hold them
    // back, so the count stays at 1.
    engine.StepSeconds(25.0f);
    EXPECT_EQ(server.ListRequests(), 1);
    EXPECT_TRUE(ads()->IsListDownloading());
    EXPECT_EQ(ads()->_numberAds, 0);
    // Lets the waiting handler finish. The list arrives through the first request, as the
    // unchanged count at the end confirms.
    server.HoldList(false);
    ASSERT_TRUE(WaitForList());
    EXPECT_EQ(ads()->_numberAds, 3);
    EXPECT_EQ(server.ListRequests(), 1);
}

// The order matters: the old icon requests must be waiting in the server when the new list
// replaces the old one, and be released only afterwards, so that their answers arrive late.
TEST_F(PromotionTest, IconsOfAReplacedListAreDropped) {
    server.HoldIcons(true);
    Start(ThreeRecords(server));
    ASSERT_TRUE(WaitForList());
    ASSERT_TRUE(StepUntil([this] { return server.IconRequests("c") == 1; }));
    // A new, shorter list whose only icon fails.
    server.SetList("h" + Record(0, "key_z", "App Z", "https://s.example/z", "com.z", 60, server.Icon("z")));
    // With its own icon failing every time, record 0 could get a sprite only from an old answer,
    // which makes the null check below meaningful.
    server.FailIcon("z", 1000);
    ads()->InitAds();
    ASSERT_TRUE(StepUntil([this] { return ads()->_numberAds == 1; }));
    server.HoldIcons(false);
    ASSERT_TRUE(StepUntil([this] { return server.IconRequests("z") >= 1; }));
    StepForRealTime(0.3); // the old answers arrive
    // ASSERT, because the next line indexes the list.
    ASSERT_EQ(ads()->_SpriteAdsGame.size(), 1u);
    EXPECT_EQ(ads()->_SpriteAdsGame[0], nullptr); // old icon 0 did not land on record 0
    EXPECT_EQ(ads()->_numAdsLoaded, 0);
}

TEST_F(PromotionTest, TileClicksOpenTheShownRecordOrAskForTheNetwork) {
    Start(ThreeRecords(server));
    ASSERT_TRUE(WaitForIcons());
    // Click finds its target among active objects only, so both tiles have to be shown first.
    ads()->Show(MyAds::_SHOW_TOP_RIGHT);
    ads()->ShowBanner();
    engine.StepSeconds(7.1f); // tiles on record 1, banner on 2
    Click("MyAdsTopRight");
    Click("MyAdsBanner");
    EXPECT_EQ(OpenedUrls(), (std::vector<std::string>{"https://s.example/b", "https://s.example/c"}));

    // The list and icons are still loaded, so it is the network state at the moment of the click
    // that decides. The toast appears and the number of opened links stays at 2.
    engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    Click("MyAdsTopRight");
    engine.StepFrames(1);
    EXPECT_EQ(Toast(), "Please connect network!");
    EXPECT_EQ(OpenedUrls().size(), 2u);
}

TEST_F(PromotionTest, TileClickWithoutAListAsksForTheNetwork) {
    Start("no records here");
    // The request count is part of the condition because "not downloading" could also hold before
    // the download has begun.
    ASSERT_TRUE(StepUntil([this] { return ads() && !ads()->IsListDownloading() && server.ListRequests() == 1; }));
    ads()->Show(MyAds::_SHOW_MIDLE_MAIN);
    Click("MyAdsMiddle");
    engine.StepFrames(1);
    // The fixture reports a working network here, so the missing list alone leads to the same
    // message.
    EXPECT_EQ(Toast(), "Please connect network!");
    EXPECT_TRUE(OpenedUrls().empty());
}

TEST_F(PromotionTest, LaunchingAnInstalledAppStoresItsStateOnce) {
    engine::AndroidBridge::SetInstalledPackages({"com.b"});
    // Stored before Start because saved states are read into the records while the list is loaded.
    engine::PlayerPrefs::SetInt("key_c", 1);
    Start(ThreeRecords(server));
    ASSERT_TRUE(WaitForList());
    EXPECT_EQ(ads()->MyAdsClass[2]._StateSave, 1); // loaded with the list
    ads()->CheckAppInstall(0);                     // not installed: nothing
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("key_a"));
    ads()->CheckAppInstall(1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("key_b", 0), 1);
    EXPECT_EQ(ads()->MyAdsClass[1]._StateSave, 1);
    // A second launch starts the app again, which is why two starts are expected, both for record
    // 1. Record 0 adds none.
    ads()->CheckAppInstall(1);
    std::size_t starts = 0;
    for (const auto& entry : engine.Journals().Entries("android"))
        starts += entry["call"] == "startActivity";
    EXPECT_EQ(starts, 2u);
}

TEST_F(PromotionTest, TheListRowsOpenLinksAndLaunchApps) {
    engine::AndroidBridge::SetInstalledPackages({"com.c"});
    Start(ThreeRecords(server));
    ASSERT_TRUE(WaitForList());
    GameObject* list = ads()->_ListGame.get();
    ASSERT_EQ(list->transform()->childCount(), 3);
    // The list has one row per record. Passing the row itself opens the record's link.
    ads()->checkSceneObject(list->transform()->GetChild(1)->gameObject());
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{"https://s.example/b"});
    // Here the row's first child is passed instead. Its app is installed, so it is launched and
    // its state stored under key_c.
    ads()->checkSceneObject(list->transform()->GetChild(2)->GetChild(0)->gameObject());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("key_c", 0), 1);

    ads()->VideoAdsObject->SetActive(true);
    ads()->checkSceneObject(ads()->VideoAdsObject.get());
    EXPECT_FALSE(ads()->VideoAdsObject->activeSelf());
    engine.StepFrames(1);
    EXPECT_EQ(Toast(), "No Video available! Check Wifi"); // no network video in this scene
}

TEST_F(PromotionTest, AHostileListChangesNoSystemKeyAndOpensNothingUnsafe) {
    engine::PlayerPrefs::SetInt("FIRSTTIMETOPLAYZZZ", 1);
    engine::PlayerPrefs::SetInt("AdsManager_FirstInterstitial8", 1);
    engine::PlayerPrefs::SetInt("CurrentLevel", 7);
    // With each package installed, CheckAppInstall would store 1 under the key of any accepted
    // record. CurrentLevel holds 7, so such a write would show.
    engine::AndroidBridge::SetInstalledPackages({"com.a", "com.b", "com.c", "com.d", "com.e"});
    std::string list = "h";
    list += Record(0, "FIRSTTIMETOPLAYZZZ", "Key", "https://s.example/a", "com.a", 0, server.Icon("a"));
    list += Record(1, "CurrentLevel", "Key", "https://s.example/b", "com.b", 0, server.Icon("b"));
    list += Record(2, "key_js", "Js", "javascript:alert(1)", "com.c", 1, server.Icon("c"));
    list += Record(3, "key_file", "File", "file:///etc/passwd", "com.d", 1, server.Icon("d"));
    list += Record(4, "key_ficon", "FileIcon", "https://s.example/e", "com.e", 1, "file:///etc/passwd");
    // A piece with too few fields, a lone comma and an empty piece. The next record brings its own
    // star, so the text continues correctly.
    list += "*5,short,record*,*";
    list += Record(6, "key_ok", "Fine", "https://s.example/ok", "com.e", 1, server.Icon("ok"));
    Start(list);
    ASSERT_TRUE(WaitForIcons());
    ASSERT_EQ(ads()->_numberAds, 1);
    // Accepted records are numbered anew: the one sent with number 6 ends up at index 0. Its bonus
    // of 1 does not become the first delay, so the delays do not simply follow the new index.
    EXPECT_EQ(ads()->MyAdsClass[0]._dbName, "key_ok");
    EXPECT_FLOAT_EQ(hub::AdsAll::firstDelayBetweenInterstitial, 60.0f); // records 0 and 1 were refused
    EXPECT_FLOAT_EQ(hub::AdsAll::delayBetweenInterstitial, 35.0f);
    ads()->Show(MyAds::_SHOW_TOP_RIGHT);
    Click("MyAdsTopRight");
    // One record is left, so indexes 1 to 7 lie outside the list and must be ignored.
    for (int i = 0; i < 8; ++i)
        ads()->CheckAppInstall(i);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FIRSTTIMETOPLAYZZZ", -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AdsManager_FirstInterstitial8", -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevel", -1), 7);
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{"https://s.example/ok"});
    for (const char* icon : {"a", "b", "c", "d"})
        EXPECT_EQ(server.IconRequests(icon), 0) << icon;
}

TEST_F(PromotionTest, AHugeBodyIsRefusedAndAskedForAgain) {
    std::string huge = "h";
    // Repeats a valid record until the body reaches 4 MiB. Since each piece is well formed, zero
    // records afterwards means that the body was refused as a whole and not cut off.
    while (huge.size() < 4u * 1024u * 1024u)
        huge += Record(0, "key", "Name", "https://s.example/a", "com.a", 1, "x");
    Start(huge);
    ASSERT_TRUE(StepUntil([this] { return server.ListRequests() == 1; }));
    ASSERT_TRUE(StepUntil([this] { return ads() && !ads()->IsListDownloading(); }, 10.0));
    EXPECT_EQ(ads()->_numberAds, 0);
    // A long list under the size cap keeps the first records only.
    std::string longList = "h";
    for (int i = 0; i < 1000; ++i)
        longList += Record(i, "key" + std::to_string(i), "N", "https://s.example/a", "com.a", 1, server.Icon("a"));
    // Replaced before the ten second repeat, so the component's own next request picks up the new
    // list without a call to InitAds.
    server.SetList(longList);
    engine.StepSeconds(10.0f);
    ASSERT_TRUE(WaitForList());
    EXPECT_EQ(ads()->_numberAds, static_cast<int>(hub::PromotionList::MAX_RECORDS));
}

} // namespace
