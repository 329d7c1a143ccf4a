/*
 * Carries an ad's requests to the AdNetwork and the network's answers back to the ad's handlers.
 * Loading and showing need a running engine and an ad that is not destroyed, while teardown and
 * notification look the network up with Find and do nothing when there is none. Destroying is
 * one-way: nothing here clears the flag again.
 */
#include "engine/services/AdObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/AdNetwork.h"

namespace engine {

AdObject::AdObject(AdFormat format, std::string unitId) : kind(format), unit(std::move(unitId)) {}

AdObject::~AdObject() {
    if (AdNetwork* network = AdNetwork::Find())
        network->Forget(*this);
}

bool AdObject::IsShowing() const {
    AdNetwork* network = AdNetwork::Find();
    return network && !destroyed && network->ShowingAd() == this;
}

void AdObject::BeginLoad(const AdRequest& request) {
    if (destroyed) {
        LogWarning(Str("The ", AdFormatName(kind), " ad '", unit, "' was destroyed; load ignored"));
        return;
    }
    if (!Engine::Exists()) {
        LogError(Str("The ", AdFormatName(kind), " ad '", unit, "' cannot load without a running engine"));
        return;
    }
    // Stored before the network is asked, since RequestLoad is handed the ad and not the request.
    lastRequest = request;
    AdNetwork::Current().RequestLoad(*this);
}

bool AdObject::BeginShow() {
    if (destroyed)
        return false;
    if (!loaded) {
        LogWarning(Str("The ", AdFormatName(kind), " ad '", unit, "' is not loaded yet"));
        return false;
    }
    return Engine::Exists() && AdNetwork::Current().Present(*this);
}

void AdObject::Deliver(std::function<void()> raise) {
    if (AdNetwork* network = AdNetwork::Find())
        network->Notify(life, [this, raise = std::move(raise)] {
            // Tested when the notification runs, not when it is queued: an ad marked destroyed in
            // between stays silent even though its object still exists.
            if (!destroyed)
                raise();
        });
}

void AdObject::MarkDestroyed() {
    if (destroyed)
        return;
    destroyed = true;
    loaded = false;
    if (AdNetwork* network = AdNetwork::Find())
        network->Forget(*this);
}

} // namespace engine
