#pragma once
// A Box2D query callback that keeps every fixture whose box the query meets.
#include <box2d/box2d.h>

#include <vector>

namespace engine {

struct FixtureCollector : public b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
};

} // namespace engine
