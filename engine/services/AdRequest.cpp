/*
 * Gathers the settings of an ad load in a request held by the builder, whose setters return the
 * builder so that calls can be chained. Test devices and keywords are appended as given, repeats
 * included, while a single-value setting keeps the last value set.
 */
#include "engine/services/AdRequest.h"

namespace engine {

AdRequest::Builder& AdRequest::Builder::AddTestDevice(std::string deviceId) {
    request.testDevices.push_back(std::move(deviceId));
    return *this;
}

AdRequest::Builder& AdRequest::Builder::AddKeyword(std::string keyword) {
    request.keywords.push_back(std::move(keyword));
    return *this;
}

AdRequest::Builder& AdRequest::Builder::SetGender(Gender value) {
    request.gender = value;
    return *this;
}

AdRequest::Builder& AdRequest::Builder::SetBirthday(std::chrono::year_month_day value) {
    request.birthday = value;
    return *this;
}

AdRequest::Builder& AdRequest::Builder::TagForChildDirectedTreatment(bool value) {
    request.childDirected = value;
    return *this;
}

AdRequest::Builder& AdRequest::Builder::AddExtra(const std::string& key, std::string value) {
    // Replacing in place keeps the key's position: adding a, b and then a again leaves a first,
    // with its new value.
    for (auto& [existing, stored] : request.extras)
        if (existing == key) {
            stored = std::move(value);
            return *this;
        }
    request.extras.emplace_back(key, std::move(value));
    return *this;
}

std::optional<std::string> AdRequest::Extra(const std::string& key) const {
    for (const auto& [existing, value] : extras)
        if (existing == key)
            return value;
    // Differs from an extra stored with an empty value, which is returned as an empty string.
    return std::nullopt;
}

} // namespace engine
