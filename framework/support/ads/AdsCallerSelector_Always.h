/*
 * Makes the selection unconditional, so the adapter is selected whenever Start runs.
 */
#pragma once
#include "framework/support/ads/AdsCallerSelector.h"

namespace UniAds {

class AdsCallerSelector_Always : public AdsCallerSelector {
public:
    bool ShouldSelect() const override { return true; }
};

} // namespace UniAds
