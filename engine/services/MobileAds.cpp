/*
 * Starts the ad network and reads or sets its global flags. Changes need a running engine, while
 * the queries go through Find and answer false when there is no network.
 */
#include "engine/services/MobileAds.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/AdNetwork.h"

namespace engine {

void MobileAds::Initialize(std::function<void()> completion) {
    if (!Engine::Exists()) {
        LogError("The ad network cannot start without a running engine");
        return;
    }
    AdNetwork::Current(); // created now, so the completion finds it
    Engine::Current().Post([completion = std::move(completion)] {
        // The network is looked up again when the queue runs this; if it is gone, only the marking
        // is skipped and the completion still runs.
        if (AdNetwork* alive = AdNetwork::Find())
            alive->MarkInitialized();
        if (completion)
            completion();
    });
}

bool MobileAds::IsInitialized() {
    AdNetwork* network = AdNetwork::Find();
    return network && network->Initialized();
}

void MobileAds::SetiOSAppPauseOnBackground(bool pause) {
    if (Engine::Exists())
        AdNetwork::Current().SetPausesOnBackground(pause);
}

bool MobileAds::AppPausesOnBackground() {
    AdNetwork* network = AdNetwork::Find();
    return network && network->PausesOnBackground();
}

} // namespace engine
