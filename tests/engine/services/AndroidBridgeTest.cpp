/*
 * Plays through the Android calls a game makes, against a bridge whose installed packages, hook
 * and failure switch are set by the test. Calls pass typed handles from one to the next: activity
 * to package manager to launch intent, or activity to view to haptic feedback. Calls with an
 * outside effect leave entries in the "android" journal, which the tests read back.
 */
#include "engine/services/AndroidBridge.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::AndroidBridge;
using engine::AndroidBridgeError;
using engine::Engine;

namespace {

TEST(AndroidBridgeTest, InstalledSetDecidesLaunchIntents) {
    Engine engine;
    EXPECT_EQ(AndroidBridge::ParsePackageList(" a.b, c.d ,,"), (std::vector<std::string>{"a.b", "c.d"}));
    EXPECT_TRUE(AndroidBridge::ParsePackageList("").empty());
    AndroidBridge::SetInstalledPackages(AndroidBridge::ParsePackageList("a.b,c.d"));

    auto activity = AndroidBridge::CurrentActivity();
    auto packages = AndroidBridge::GetPackageManager(activity);
    auto intent = AndroidBridge::GetLaunchIntentForPackage(packages, "c.d");
    ASSERT_TRUE(intent);
    // An unknown package gives an empty result, not an exception.
    EXPECT_FALSE(AndroidBridge::GetLaunchIntentForPackage(packages, "x.y"));
    AndroidBridge::StartActivity(activity, *intent);

    int minimised = 0;
    AndroidBridge::SetMoveTaskToBackHook([&] { ++minimised; });
    EXPECT_TRUE(AndroidBridge::MoveTaskToBack(activity, true));
    EXPECT_EQ(minimised, 1);

    const auto& calls = engine.Journals().Entries("android");
    // Lookups leave no entry, so the two calls that act are the whole list.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]["call"], "startActivity");
    EXPECT_EQ(calls[0]["package"], "c.d");
    EXPECT_EQ(calls[1]["call"], "moveTaskToBack");
}

TEST(AndroidBridgeTest, HapticPathAndFailures) {
    Engine engine;
    int key = AndroidBridge::GetStaticInt(AndroidBridge::HAPTIC_CONSTANTS_CLASS, "VIRTUAL_KEY");
    EXPECT_EQ(key, 1);
    auto activity = AndroidBridge::GetStaticObject(AndroidBridge::PLAYER_CLASS, AndroidBridge::CURRENT_ACTIVITY_FIELD);
    auto view = AndroidBridge::GetObject(activity, AndroidBridge::PLAYER_VIEW_FIELD);
    EXPECT_TRUE(AndroidBridge::PerformHapticFeedback(view, key));
    ASSERT_EQ(engine.Journals().Entries("android").size(), 1u);
    EXPECT_EQ(engine.Journals().Entries("android")[0]["constant"], 1);

    // Names that do not exist, and objects of the wrong kind.
    EXPECT_THROW(AndroidBridge::GetStaticInt(AndroidBridge::HAPTIC_CONSTANTS_CLASS, "NOPE"), AndroidBridgeError);
    // Each handle from here on is real but of a kind the call does not take, so the bridge has to
    // check the kind.
    EXPECT_THROW(AndroidBridge::GetObject(view, AndroidBridge::PLAYER_VIEW_FIELD), AndroidBridgeError);
    EXPECT_THROW(AndroidBridge::PerformHapticFeedback(activity, key), AndroidBridgeError);
    EXPECT_THROW(AndroidBridge::StartActivity(activity, view), AndroidBridgeError);

    AndroidBridge::SetInstalledPackages({"a.b"});
    AndroidBridge::SetFailing(true);
    EXPECT_THROW(AndroidBridge::CurrentActivity(), AndroidBridgeError);
    // The handle is written out by hand because getting an activity the usual way now throws. The
    // package is installed, so the exception comes from the failure switch.
    EXPECT_THROW(AndroidBridge::GetLaunchIntentForPackage({"android.content.pm.PackageManager", ""}, "a.b"),
                 AndroidBridgeError);
    EXPECT_THROW(AndroidBridge::PerformHapticFeedback(view, key), AndroidBridgeError);
    AndroidBridge::SetFailing(false);
    EXPECT_TRUE(AndroidBridge::PerformHapticFeedback(view, key));
}

} // namespace
