/*
 * Hands the neighbouring adapter to the call manager if the subclass's condition allows it.
 */
#include "framework/support/ads/AdsCallerSelector.h"

#include "framework/support/ads/AdsCallManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace UniAds {

// Runs in Start because the call manager claims its instance in Awake.
void AdsCallerSelector::Start() {
    if (!ShouldSelect())
        return;
    if (AdsCallManager* calls = AdsCallManager::Instance())
        calls->Select(GetComponent<AdsCaller>());
    else
        engine::LogWarning("AdsCallerSelector : no ad call manager");
}

} // namespace UniAds
