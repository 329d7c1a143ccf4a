#pragma once
// At its first frame, selects the adapter on its own object in the call
// manager when ShouldSelect holds.
#include "engine/core/Behaviour.h"

namespace UniAds {

class AdsCallerSelector : public engine::Behaviour {
public:
    virtual bool ShouldSelect() const { return false; }
    void Start() override;
};

} // namespace UniAds
