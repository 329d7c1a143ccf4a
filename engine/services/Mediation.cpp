/*
 * Passes mediation adapters on to the ad network, which keeps the list. Starting one without a
 * running engine is logged and dropped; listing goes through Find and gives an empty list when no
 * network exists.
 */
#include "engine/services/Mediation.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/AdNetwork.h"

namespace engine {

void Mediation::InitializeAdapter(const std::string& partner) {
    if (!Engine::Exists()) {
        LogError(Str("The mediation adapter '", partner, "' cannot start without a running engine"));
        return;
    }
    AdNetwork::Current().AddMediationAdapter(partner);
}

std::vector<std::string> Mediation::InitializedAdapters() {
    AdNetwork* network = AdNetwork::Find();
    return network ? network->MediationAdapters() : std::vector<std::string>{};
}

} // namespace engine
