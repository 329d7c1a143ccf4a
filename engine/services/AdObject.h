#pragma once
// What the banner view, the interstitial and the rewarded video share: a
// unit id, a loaded state, the last request, and a life token so that a
// notification queued for an object destroyed in the meantime is dropped.
// Every notification reaches the handlers through the engine's main-thread
// queue (Engine::Post), whichever thread raised it.
#include "engine/services/AdFormat.h"
#include "engine/services/AdRequest.h"
#include "engine/services/Reward.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AdNetwork;

class AdObject {
public:
    virtual ~AdObject();
    AdObject(const AdObject&) = delete;
    AdObject& operator=(const AdObject&) = delete;

    AdFormat format() const { return kind; }
    const std::string& unitId() const { return unit; }
    bool IsLoaded() const { return loaded && !destroyed; }
    bool IsDestroyed() const { return destroyed; }
    // On screen now (full-window ads, between their show and their close).
    bool IsShowing() const;
    // The request of the last load (a plain one before any load).
    const AdRequest& LastRequest() const { return lastRequest; }

protected:
    AdObject(AdFormat format, std::string unitId);

    // Asks the network for an ad; the answer comes after the load delay.
    void BeginLoad(const AdRequest& request);
    // Puts the ad on screen when it is loaded and nothing else is showing.
    bool BeginShow();
    // Queues `raise` for the main thread; dropped if this object is gone by then.
    void Deliver(std::function<void()> raise);
    void MarkDestroyed();
    void SetUnit(std::string unitId) { unit = std::move(unitId); }

private:
    friend class AdNetwork;
    // Called on the main thread when the network answers a load.
    virtual void LoadAnswered(bool filled, const std::string& message) = 0;
    virtual void Opened() {}
    virtual void Completed() {}
    virtual void Rewarded(const Reward& reward) {}
    virtual void Closed() {}

    AdFormat kind;
    std::string unit;
    bool loaded = false;
    bool destroyed = false;
    AdRequest lastRequest;
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

} // namespace engine
