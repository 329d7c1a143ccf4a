/*
 * Keeps the rating state in PlayerPrefs and reports through two static events. Each opportunity
 * raises either the ask or the pass-on event. After an ask, NotifyHandleAskRateEnd has to be
 * called for the pass-on event to follow.
 */
#include "framework/support/rate/SnakeRateManager.h"

#include "hub/MainAll.h"

#include "engine/core/Application.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Saturating.h"
#include "engine/store/PlayerPrefs.h"

namespace UniRate {

using engine::PlayerPrefs;

const std::string SnakeRateManager::opportunityCount_saveKey = "RateManager_OpportunityCount2";
const std::string SnakeRateManager::lastVersion_saveKey = "RateManager_LastVersion2";
const std::string SnakeRateManager::alreadyAsked_saveKey = "RateManager_AlreadyAsked2";
const std::string SnakeRateManager::alreadyRated_saveKey = "RateManager_AlreadyRated2";
engine::Event<> SnakeRateManager::onAskToRate;
engine::Event<> SnakeRateManager::afterRateOpportunity;
engine::Ref<SnakeRateManager> SnakeRateManager::instance;

void SnakeRateManager::Awake() {
    engine::ClaimInstance(instance, this, engine::InstancePolicy::FirstStays);
}

void SnakeRateManager::OnDestroy() {
    // A duplicate that lost the claim in Awake must not clear the first one's reference.
    if (instance.get() == this)
        instance.reset();
}

void SnakeRateManager::NotifyRateOpportunity() {
    int count = PlayerPrefs::GetInt(opportunityCount_saveKey, 0);
    bool asked = PlayerPrefs::GetInt(alreadyAsked_saveKey, 0) == 1;
    const bool rated = PlayerPrefs::GetInt(alreadyRated_saveKey, 0) == 1;
    const std::string version = engine::Application::version();
    // A new version clears the count and the ask but not the rating; the current opportunity then
    // counts as the first, storing 1.
    if (version != PlayerPrefs::GetString(lastVersion_saveKey, "")) {
        PlayerPrefs::SetString(lastVersion_saveKey, version);
        PlayerPrefs::SetInt(alreadyAsked_saveKey, 0);
        asked = false;
        count = 0;
    }
    // Saturates: a wrapped count would never reach the ask again.
    PlayerPrefs::SetInt(opportunityCount_saveKey, engine::SaturatingAdd(count, 1));
    const int counted = PlayerPrefs::GetInt(opportunityCount_saveKey, 0);
    // With the default of 10, opportunities 1 to 9 pass on and the tenth asks; the debug flag asks
    // each time, even after a rating.
    if (debug_forceCanRate)
        AskToRate();
    else if (rated || asked || counted < opportunityCountBeforeCanRate)
        AfterRateOpportunity();
    else
        AskToRate();
}

void SnakeRateManager::NotifyHandleAskRateEnd() {
    afterRateOpportunity.Raise();
}

void SnakeRateManager::Rate() {
    PlayerPrefs::SetInt(alreadyRated_saveKey, 1);
    hub::MainAll::Rating2(); // the hub's store link
}

void SnakeRateManager::AskToRate() {
    // Stored before the event, so without the debug flag an opportunity notified by a handler
    // passes on instead of asking again.
    PlayerPrefs::SetInt(alreadyAsked_saveKey, 1);
    onAskToRate.Raise();
}

void SnakeRateManager::AfterRateOpportunity() {
    afterRateOpportunity.Raise();
}

} // namespace UniRate
