#pragma once
// The few outside services the hub calls, in one place: analytics, opening a
// link, reachability, the installed-app check and the mediation start.
#include <string>

namespace hub {

void LogAnalytics(const std::string& event, const std::string& parameter, const std::string& value);
// Opens a link when its scheme is http, https or the store's own; anything
// else is refused with a log line. Returns whether it was opened.
bool OpenLink(const std::string& url);
bool IsNetworkReachable();
void InitialiseMediationAdapter();

} // namespace hub

namespace hub {
// Engine-wide physics and input settings the hub changes and restores.
void SetGravity2D(float x, float y);
void SetGravity3D(float x, float y, float z);
void SetLayerZeroCollisionsIgnored2D(bool ignored);
void SetMultiTouchEnabled(bool enabled);
// Sends the window to the background (the phone's back key).
void MoveTaskToBack();
} // namespace hub
