// The toast and the rate popup of the kept hub root.
#include "HubFixture.h"

#include "hub/DataGame.h"
#include "hub/MyRate.h"
#include "hub/MyTipView.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace {

using hub::MyRate;
using hub::MyTipView;

struct ToastAndRate : HubFixture {
    // Frames of 1/4 s, so the 2-second timers end on a known frame.
    void Seconds(float seconds) {
        // A quarter is exact in binary, so the sum gathers no rounding error: Seconds(0.75f) runs
        // exactly three frames.
        for (float t = 0.0f; t < seconds; t += 0.25f) {
            clock += 0.25;
            engine.Step(0.25f);
        }
    }
    static bool ToastShown() { return MyTipView::instance->gameObject()->activeSelf(); }
    static std::string ToastText() { return MyTipView::instance->lblText->text(); }
};

TEST_F(ToastAndRate, ToastAndPopupStartHidden) {
    StartHub();
    ASSERT_TRUE(MyTipView::instance);
    ASSERT_TRUE(MyRate::instance);
    EXPECT_FALSE(ToastShown());
    EXPECT_FALSE(RatePopupShown());
}

TEST_F(ToastAndRate, SecondToastReplacesTheFirstAndGoesWithTheFirstTimer) {
    StartHub();
    MyTipView::ShowTips("Please connect network!");
    EXPECT_TRUE(ToastShown());
    EXPECT_EQ(ToastText(), "Please connect network!");
    Seconds(1.0f);
    MyTipView::ShowTips("No Video available! Check Wifi");
    EXPECT_EQ(ToastText(), "No Video available! Check Wifi");
    Seconds(0.75f);
    EXPECT_TRUE(ToastShown());
    Seconds(0.5f); // 2.25 s after the first toast
    EXPECT_FALSE(ToastShown());
    Seconds(1.5f); // the second timer ends on a hidden toast
    EXPECT_FALSE(ToastShown());
}

TEST_F(ToastAndRate, ToastIsDrawnOverItsSiblings) {
    StartHub();
    engine::Transform* toast = MyTipView::instance->transform();
    ASSERT_NE(toast->parent(), nullptr);
    const int last = toast->parent()->childCount() - 1;
    // Moved to the bottom first; otherwise the toast might already be last and the check would
    // pass without ShowTips moving it.
    toast->SetSiblingIndex(0);
    MyTipView::ShowTips("Full screen Ads Removed!");
    EXPECT_EQ(toast->GetSiblingIndex(), last);
}

TEST_F(ToastAndRate, ToastStaysWhileTimeStandsStill) {
    StartHub();
    // Ten seconds of frames at scale 0 use up none of the toast's two seconds. Back at scale 1 the
    // full length is still ahead: shown after 1.75 s, hidden after 2.25 s.
    engine::Time::SetTimeScale(0.0f);
    MyTipView::ShowTips("You must installed this game!");
    Seconds(10.0f);
    EXPECT_TRUE(ToastShown());
    engine::Time::SetTimeScale(1.0f);
    Seconds(1.75f);
    EXPECT_TRUE(ToastShown());
    Seconds(0.5f);
    EXPECT_FALSE(ToastShown());
}

TEST_F(ToastAndRate, ShowWhileOpenChangesNothingAndRateOpensTheStoreAndCloses) {
    hub::HubConfig& config = hub::HubConfig::Current();
    config.storePrefix = "market://details?id=";
    config.applicationId = "org.example.games";
    StartHub();
    MyRate& popup = *MyRate::instance;
    // Counted before the first Show, so an equal count afterwards means that neither call created
    // an object.
    const std::size_t objects = engine.ObjectCount();
    popup.Show();
    popup.Show();
    EXPECT_TRUE(RatePopupShown());
    EXPECT_EQ(engine.ObjectCount(), objects);
    // Showing the popup opens no address by itself; the single entry below comes from Rate, and
    // CloseRate at the end adds none.
    EXPECT_TRUE(engine.Journals().Entries("urls").empty());

    popup.Rate();
    EXPECT_FALSE(RatePopupShown());
    const auto& urls = engine.Journals().Entries("urls");
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0]["url"], "market://details?id=org.example.games");

    popup.Show(); // nothing remembers the rating
    EXPECT_TRUE(RatePopupShown());
    popup.CloseRate();
    EXPECT_FALSE(RatePopupShown());
    EXPECT_EQ(engine.Journals().Entries("urls").size(), 1u);
}

TEST_F(ToastAndRate, FirstRatePopupStaysRegistered) {
    StartHub();
    MyRate* first = MyRate::instance.get();
    engine::GameObject::Create("SecondRate")->AddComponent<MyRate>();
    // A frame runs between adding the second component and comparing, so a late registration would
    // show too.
    engine.StepFrames(1);
    EXPECT_EQ(MyRate::instance.get(), first);
}

} // namespace
