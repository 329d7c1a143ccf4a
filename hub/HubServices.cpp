/*
 * Thin forwarding functions between the hub and the engine's services and global settings. Two do
 * more than forward: OpenLink checks the address first, and MoveTaskToBack turns an exception into
 * a log line.
 */
#include "hub/HubServices.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/net/Reachability.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics.h"
#include "engine/services/Analytics.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/Mediation.h"
#include "engine/services/UrlOpener.h"

namespace hub {

void LogAnalytics(const std::string& event, const std::string& parameter, const std::string& value) {
    engine::Analytics::LogEvent(event, parameter, value);
}

bool OpenLink(const std::string& url) {
    // The check comes before OpenURL, so a refused address never reaches it; callers learn of the
    // refusal from the false result.
    if (!engine::UrlOpener::IsAllowed(url)) {
        engine::LogWarning("Refused to open \"" + url + "\": only http, https and store links are opened");
        return false;
    }
    engine::UrlOpener::OpenURL(url);
    return true;
}

// Any state other than NotReachable counts as reachable.
bool IsNetworkReachable() {
    return engine::Reachability::internetReachability() != engine::NetworkReachability::NotReachable;
}

void InitialiseMediationAdapter() {
    engine::Mediation::InitializeAdapter("partner");
}

void SetGravity2D(float x, float y) {
    engine::Physics2D::SetGravity(engine::Vector2(x, y));
}
void SetGravity3D(float x, float y, float z) {
    engine::Physics::SetGravity(engine::Vector3(x, y, z));
}
// Affects only pairs in which both objects are on layer 0.
void SetLayerZeroCollisionsIgnored2D(bool ignored) {
    engine::Physics2D::IgnoreLayerCollision(0, 0, ignored);
}
void SetMultiTouchEnabled(bool enabled) {
    engine::Input::SetMultiTouchEnabled(enabled);
}

// The argument true lets Android move the task even when this activity is not its root. A
// std::exception is logged and goes no further.
void MoveTaskToBack() {
    try {
        engine::AndroidBridge::MoveTaskToBack(engine::AndroidBridge::CurrentActivity(), true);
    } catch (const std::exception& e) {
        engine::LogError(std::string("moveTaskToBack failed: ") + e.what());
    }
}

} // namespace hub
