/*
 * Gives a hub test its engine, a wall clock it can move by hand, and counters over the recorded
 * ads and analytics. The constructor installs the clock, settings store and network state before a
 * test builds the hub with StartHub, and Policy can be used only after that. Frames and wall clock
 * are separate: Wait moves both, while stepping the engine directly leaves the clock alone.
 */
#pragma once
// The smallest world the hub runs in: an engine with a fake wall clock, an
// in-memory settings store, the stand-in ad network, and the kept hub root.
#include "hub/AdsAdmob.h"
#include "hub/AdsAll.h"
#include "hub/HubRoot.h"
#include "hub/MyRate.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/Reachability.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Analytics.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <string>

struct HubFixture : ::testing::Test {
    engine::Engine engine;
    // Seconds, held as a double so that small steps are not lost at this size. The start is large
    // enough to move back an hour and stay positive.
    double clock = 1.0e9;

    HubFixture() {
        engine::LogSettings::SetForced(true);
        // The engine reads the member through this, so a change to clock takes effect at the next
        // reading.
        engine.SetWallClock([this] { return clock; });
        engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
        engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    // The override is global and would otherwise reach the next test.
    ~HubFixture() override { engine::Reachability::SetOverride(std::nullopt); }

    void StartHub() {
        engine.RegisterScene("HubTest", [] { hub::BuildHubRoot(); });
        engine.LoadSceneNow("HubTest");
        engine.StepFrames(1);
    }

    // Advances the frames and the wall clock together.
    void Wait(float seconds) {
        // The clock jumps by the full time before the first frame runs, so those frames already
        // see the end time.
        clock += seconds;
        engine.StepSeconds(seconds, 30.0f);
    }

    hub::AdsAll& Policy() { return *hub::AdsAll::Instance; }

    int CountAnalytics(const std::string& value) const {
        int n = 0;
        for (const auto& e : engine::Analytics::LoggedEvents())
            if (e.value == value)
                ++n;
        return n;
    }

    int CountAds(const std::string& format, const std::string& action) {
        int n = 0;
        for (const auto& line : engine.Journals().Entries("ads"))
            if (line["format"] == format && line["action"] == action)
                ++n;
        return n;
    }

    bool RatePopupShown() { return hub::MyRate::instance && hub::MyRate::instance->gameObject()->activeSelf(); }
};
