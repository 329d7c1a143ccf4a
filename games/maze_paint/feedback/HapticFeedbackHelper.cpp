/*
 * Sends each pulse through one path: the public calls go to Pulse, which checks the player's
 * setting and catches failures, then on to a shared manager that talks to the Android bridge. The
 * manager is built on the first pulse that passes the checks and is kept for later ones.
 */
#include "games/maze_paint/feedback/HapticFeedbackHelper.h"

#include "games/maze_paint/store/PlayerAccount.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/services/AndroidBridge.h"

#include <exception>

namespace maze_paint {

using engine::AndroidBridge;

HapticFeedbackHelper::HapticFeedbackManager::HapticFeedbackManager() {
    engine::Log("Android haptic");
    HapticFeedbackConstantsKey = AndroidBridge::GetStaticInt(AndroidBridge::HAPTIC_CONSTANTS_CLASS, "VIRTUAL_KEY");
    engine::AndroidObject activity =
        AndroidBridge::GetStaticObject(AndroidBridge::PLAYER_CLASS, AndroidBridge::CURRENT_ACTIVITY_FIELD);
    EnginePlayerView = AndroidBridge::GetObject(activity, AndroidBridge::PLAYER_VIEW_FIELD);
}

bool HapticFeedbackHelper::HapticFeedbackManager::Execute(HapticForce force) {
    // Execute tells Light from everything else, so Medium and Heavy would feel the same.
    int key = force == HapticForce::Light ? HapticFeedbackConstantsKey : HapticFeedbackMediumKey;
    return AndroidBridge::PerformHapticFeedback(EnginePlayerView, key);
}

std::unique_ptr<HapticFeedbackHelper::HapticFeedbackManager>& HapticFeedbackHelper::Manager() {
    static std::unique_ptr<HapticFeedbackManager> mHapticFeedbackManager;
    return mHapticFeedbackManager;
}

void HapticFeedbackHelper::DoLight() {
    Pulse(HapticForce::Light);
}
void HapticFeedbackHelper::DoMedium() {
    Pulse(HapticForce::Medium);
}
void HapticFeedbackHelper::DoHeavy() {
    Pulse(HapticForce::Medium);
}

void HapticFeedbackHelper::Pulse(HapticForce force) {
    // In the editor it stops before the bridge is touched.
    if (!PlayerAccount::GetOrCreateInstance()->IsVibroOn().Value() || engine::Application::isEditor())
        return;
    try {
        AnroidHapticFeedback(force);
    } catch (const std::exception& e) {
        engine::LogError(e.what());
    }
}

bool HapticFeedbackHelper::AnroidHapticFeedback(HapticForce force) {
    // If the constructor throws, nothing is assigned and the pointer stays null, so the next pulse
    // builds the manager afresh.
    if (!Manager())
        Manager() = std::make_unique<HapticFeedbackManager>();
    return Manager()->Execute(force);
}

} // namespace maze_paint
