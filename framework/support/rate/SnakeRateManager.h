#pragma once
// Decides when the player is asked to rate the app: it counts rate
// opportunities per app version in the settings store and asks once per
// version after opportunityCountBeforeCanRate of them, unless the player went
// to the store page already. Every other opportunity, and the end of an ask,
// is passed on (afterRateOpportunity).
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>

namespace UniRate {

class SnakeRateManager : public engine::Behaviour {
public:
    int opportunityCountBeforeCanRate = 10;
    int goodPreRating = 4;
    std::string iTunesAppId; // read by nothing
    bool debug_forceCanRate = false;

    static const std::string opportunityCount_saveKey;
    static const std::string lastVersion_saveKey;
    static const std::string alreadyAsked_saveKey;
    static const std::string alreadyRated_saveKey;
    static engine::Event<> onAskToRate;
    static engine::Event<> afterRateOpportunity;

    static SnakeRateManager* Instance() { return instance.get(); }

    void NotifyRateOpportunity();
    void NotifyHandleAskRateEnd();
    // Remembers the rating and opens the app's store page.
    void Rate();

    void Awake() override;
    void OnDestroy() override;

private:
    void AskToRate();
    void AfterRateOpportunity();

    static engine::Ref<SnakeRateManager> instance;
};

} // namespace UniRate
