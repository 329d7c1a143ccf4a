#pragma once
// The settings sent with an ad load, made with a builder:
//
//     AdRequest request = AdRequest::Builder()
//                             .AddTestDevice(AdRequest::TEST_DEVICE_SIMULATOR)
//                             .AddKeyword("game")
//                             .SetGender(Gender::Male)
//                             .SetBirthday(std::chrono::year{1985} / 1 / 1)
//                             .TagForChildDirectedTreatment(false)
//                             .AddExtra("color_bg", "9B30FF")
//                             .Build();
//
// A plain request is `AdRequest::Builder().Build()`. The stand-in network
// keeps the request of each load so tests can read what was asked.
#include "engine/services/Gender.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class AdRequest {
public:
    // The network's marker for the emulator.
    static constexpr const char* TEST_DEVICE_SIMULATOR = "SIMULATOR";

    class Builder;

    const std::vector<std::string>& TestDevices() const { return testDevices; }
    const std::vector<std::string>& Keywords() const { return keywords; }
    std::optional<Gender> GetGender() const { return gender; }
    std::optional<std::chrono::year_month_day> Birthday() const { return birthday; }
    std::optional<bool> ChildDirectedTreatment() const { return childDirected; }
    // In the order they were added.
    const std::vector<std::pair<std::string, std::string>>& Extras() const { return extras; }
    // The extra's value, or nothing.
    std::optional<std::string> Extra(const std::string& key) const;

private:
    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    std::optional<Gender> gender;
    std::optional<std::chrono::year_month_day> birthday;
    std::optional<bool> childDirected;
    std::vector<std::pair<std::string, std::string>> extras;
};

class AdRequest::Builder {
public:
    Builder& AddTestDevice(std::string deviceId);
    Builder& AddKeyword(std::string keyword);
    Builder& SetGender(Gender gender);
    Builder& SetBirthday(std::chrono::year_month_day birthday);
    Builder& TagForChildDirectedTreatment(bool childDirected);
    // A later value for the same key replaces the earlier one.
    Builder& AddExtra(const std::string& key, std::string value);
    AdRequest Build() const { return request; }

private:
    AdRequest request;
};

} // namespace engine
