#pragma once
// The platform bridge to Android's classes and objects, as the desktop
// stand-in answers it:
// - the package manager knows the packages of the installed set (the
//   --installed option, or a test) and nothing else;
// - starting an activity is recorded and launches nothing;
// - moving the task to the back calls the hook the window fills (it
//   minimises itself);
// - the static fields and the player view used for haptic feedback exist,
//   and performing the feedback is recorded.
// Recorded calls go to the "android" journal as {"call", ...}. Any call
// throws AndroidBridgeError when it names something that does not exist, or
// while a test has made the bridge fail. One per engine, created on first use.
#include "engine/core/EngineSystem.h"
#include "engine/services/AndroidBridgeError.h"
#include "engine/services/AndroidObject.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class AndroidBridge : public EngineSystem {
public:
    // The engine's player class, its current-activity field, and the
    // activity's field holding the player view.
    static constexpr const char* PLAYER_CLASS = "engine.player.Player";
    static constexpr const char* CURRENT_ACTIVITY_FIELD = "currentActivity";
    static constexpr const char* PLAYER_VIEW_FIELD = "playerView";
    static constexpr const char* HAPTIC_CONSTANTS_CLASS = "android.view.HapticFeedbackConstants";

    // Class and object reads.
    static int GetStaticInt(const std::string& className, const std::string& field);
    static AndroidObject GetStaticObject(const std::string& className, const std::string& field);
    static AndroidObject GetObject(const AndroidObject& target, const std::string& field);
    static AndroidObject CurrentActivity();

    // Activity and package manager calls.
    static AndroidObject GetPackageManager(const AndroidObject& activity);
    // The launch intent of an installed package, or nothing.
    static std::optional<AndroidObject> GetLaunchIntentForPackage(const AndroidObject& packageManager,
                                                                  const std::string& package);
    static void StartActivity(const AndroidObject& activity, const AndroidObject& intent);
    static bool MoveTaskToBack(const AndroidObject& activity, bool nonRoot);
    // On a view.
    static bool PerformHapticFeedback(const AndroidObject& view, int feedbackConstant);

    // Desktop settings and test control.
    static void SetInstalledPackages(std::vector<std::string> packages);
    // "a.b, c.d" -> {"a.b", "c.d"}; blanks are skipped.
    static std::vector<std::string> ParsePackageList(const std::string& list);
    static void SetMoveTaskToBackHook(std::function<void()> hook);
    // While failing, every call throws AndroidBridgeError with `message`.
    static void SetFailing(bool failing, std::string message = "the platform bridge is not available");

private:
    static AndroidBridge& Current();
    void Check(const char* call) const;
    static void Expect(const AndroidObject& object, const char* className, const char* call);

    std::set<std::string> installed;
    std::function<void()> moveToBackHook;
    bool failing = false;
    std::string failure;
};

} // namespace engine
