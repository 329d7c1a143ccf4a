#pragma once
// A text known by its localisation id.
#include <string>

namespace UniLocalisation {

class LocalisedString {
public:
    LocalisedString() = default;
    explicit LocalisedString(std::string id) : localisationID(std::move(id)) {}

    std::string Value() const;

private:
    std::string localisationID;
};

} // namespace UniLocalisation
