/*
 * Answers a small, fixed set of Android reads and calls from constants and per-engine settings.
 * Handles are plain pairs of class name and id: a caller gets the activity first, from it the
 * package manager or the player view, and from the package manager a launch intent, then passes
 * them to the calls that act on them. Those reads and calls test the failing switch first, then
 * their names or handles, and only then record or answer, so a refused call leaves no journal
 * entry. The settings functions skip the failing test.
 */
#include "engine/services/AndroidBridge.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
constexpr const char* ACTIVITY_CLASS = "android.app.Activity";
constexpr const char* PACKAGE_MANAGER_CLASS = "android.content.pm.PackageManager";
constexpr const char* INTENT_CLASS = "android.content.Intent";
constexpr const char* VIEW_CLASS = "android.view.View";

// The feedback constants the games read, with Android's values.
struct StaticInt {
    const char* name;
    int value;
};
constexpr StaticInt HAPTIC_CONSTANTS[] = {{"LONG_PRESS", 0}, {"VIRTUAL_KEY", 1}, {"KEYBOARD_TAP", 3}};

// The ordered json type keeps the fields in the order they are listed, with "call" first.
void Record(const nlohmann::ordered_json& fields) {
    Engine::Current().Journals().Write("android", fields);
}
} // namespace

// Engine::Current is used without an Exists test, so the functions that come through here need a
// running engine; ParsePackageList does not.
AndroidBridge& AndroidBridge::Current() {
    return Engine::Current().System<AndroidBridge>();
}

void AndroidBridge::Check(const char* call) const {
    if (failing)
        throw AndroidBridgeError(std::string(call) + ": " + failure);
}

// The class name is the whole test of a handle; the id, such as an intent's package, is left to
// the call that uses it.
void AndroidBridge::Expect(const AndroidObject& object, const char* className, const char* call) {
    if (object.className != className)
        throw AndroidBridgeError(std::string(call) + ": expected a " + className + ", got '" + object.className + "'");
}

int AndroidBridge::GetStaticInt(const std::string& className, const std::string& field) {
    Current().Check("GetStaticInt");
    // An unknown class and an unknown field both end at the same throw below.
    if (className == HAPTIC_CONSTANTS_CLASS)
        for (const StaticInt& constant : HAPTIC_CONSTANTS)
            if (field == constant.name)
                return constant.value;
    throw AndroidBridgeError("GetStaticInt: no static int field '" + field + "' in '" + className + "'");
}

AndroidObject AndroidBridge::GetStaticObject(const std::string& className, const std::string& field) {
    Current().Check("GetStaticObject");
    if (className == PLAYER_CLASS && field == CURRENT_ACTIVITY_FIELD)
        return {ACTIVITY_CLASS, "main"};
    throw AndroidBridgeError("GetStaticObject: no static object field '" + field + "' in '" + className + "'");
}

AndroidObject AndroidBridge::GetObject(const AndroidObject& target, const std::string& field) {
    Current().Check("GetObject");
    if (target.className == ACTIVITY_CLASS && field == PLAYER_VIEW_FIELD)
        return {VIEW_CLASS, "player"};
    throw AndroidBridgeError("GetObject: no object field '" + field + "' in '" + target.className + "'");
}

AndroidObject AndroidBridge::CurrentActivity() {
    // The failing test happens inside GetStaticObject, so an error raised here carries that name.
    return GetStaticObject(PLAYER_CLASS, CURRENT_ACTIVITY_FIELD);
}

AndroidObject AndroidBridge::GetPackageManager(const AndroidObject& activity) {
    Current().Check("getPackageManager");
    Expect(activity, ACTIVITY_CLASS, "getPackageManager");
    return {PACKAGE_MANAGER_CLASS, "packages"};
}

std::optional<AndroidObject> AndroidBridge::GetLaunchIntentForPackage(const AndroidObject& packageManager,
                                                                      const std::string& package) {
    AndroidBridge& bridge = Current();
    bridge.Check("getLaunchIntentForPackage");
    Expect(packageManager, PACKAGE_MANAGER_CLASS, "getLaunchIntentForPackage");
    // A package that is not installed is an ordinary answer and not an error; a wrong handle or a
    // failing bridge throws before this point.
    if (!bridge.installed.count(package))
        return std::nullopt;
    // The package travels as the intent's id, which StartActivity later writes to the journal.
    return AndroidObject{INTENT_CLASS, package};
}

void AndroidBridge::StartActivity(const AndroidObject& activity, const AndroidObject& intent) {
    Current().Check("startActivity");
    Expect(activity, ACTIVITY_CLASS, "startActivity");
    Expect(intent, INTENT_CLASS, "startActivity");
    Record({{"call", "startActivity"}, {"package", intent.id}});
}

bool AndroidBridge::MoveTaskToBack(const AndroidObject& activity, bool nonRoot) {
    AndroidBridge& bridge = Current();
    bridge.Check("moveTaskToBack");
    Expect(activity, ACTIVITY_CLASS, "moveTaskToBack");
    Record({{"call", "moveTaskToBack"}, {"nonRoot", nonRoot}});
    // The hook may be empty; the call is then still recorded and answers true. The entry is
    // written before the hook runs.
    if (bridge.moveToBackHook)
        bridge.moveToBackHook();
    return true;
}

bool AndroidBridge::PerformHapticFeedback(const AndroidObject& view, int feedbackConstant) {
    Current().Check("performHapticFeedback");
    Expect(view, VIEW_CLASS, "performHapticFeedback");
    Record({{"call", "performHapticFeedback"}, {"constant", feedbackConstant}});
    return true;
}

void AndroidBridge::SetInstalledPackages(std::vector<std::string> packages) {
    // Replaces the whole set instead of adding to it, and repeated names collapse into one.
    Current().installed = std::set<std::string>(packages.begin(), packages.end());
}

std::vector<std::string> AndroidBridge::ParsePackageList(const std::string& list) {
    std::vector<std::string> packages;
    std::size_t start = 0;
    // For "a.b, c.d", 8 characters long, the first comma is at 3 and the next piece starts at 4;
    // no comma follows, so the piece runs to 8 and start becomes 9, which ends the loop. Setting
    // start past the size is what stops it after the last piece.
    while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        if (comma == std::string::npos)
            comma = list.size();
        std::string item = list.substr(start, comma - start);
        std::size_t first = item.find_first_not_of(" \t");
        std::size_t last = item.find_last_not_of(" \t");
        // A piece that is empty or all blanks has no first character; without this test substr
        // would be given npos and throw.
        if (first != std::string::npos)
            packages.push_back(item.substr(first, last - first + 1));
        start = comma + 1;
    }
    return packages;
}

void AndroidBridge::SetMoveTaskToBackHook(std::function<void()> hook) {
    // Passing an empty function removes the hook.
    Current().moveToBackHook = std::move(hook);
}

void AndroidBridge::SetFailing(bool fail, std::string message) {
    AndroidBridge& bridge = Current();
    bridge.failing = fail;
    bridge.failure = std::move(message);
}

} // namespace engine
