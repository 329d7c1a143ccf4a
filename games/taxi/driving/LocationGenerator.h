#pragma once
// Deals the level city's place names, freshly shuffled with their icons, to
// the location tags under it when it starts.
#include "engine/core/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace taxi {

class LocationGenerator : public engine::Behaviour {
public:
    LocationGenerator();
    LocationGenerator(const LocationGenerator& other) = default;

    std::vector<std::shared_ptr<engine::Sprite>> locationSprite{8};
    std::vector<std::string> NewYorkLocations;
    std::vector<std::string> LondonLocations;
    std::vector<std::string> CairoLocations;
    std::vector<std::string> PisaLocations;
    std::vector<std::string> Paris_Locations;
    std::vector<std::string> SydneyLocations;
    std::vector<std::string> MoscowLocations;
    std::vector<std::string> AgraLocations;
    std::vector<std::string> SanFranciscoLocqtions;
    std::vector<std::string> BrazilLocations;
    std::vector<std::string> LosAngelesLocations;
    std::vector<std::string> SouthKoreaLocations;
    std::vector<std::string> WashingtonDCLocations;
    // Icon index of the name at the same position, shared by all cities.
    std::vector<int> Location_Index;

    void Start() override;

    // The names list of a city by its number (0 to 12); empty for others.
    const std::vector<std::string>& NamesOfCity(int city) const;
    void assignlocationandName(std::vector<std::string> names, std::vector<int> iconIndexes);
    static void ReshuffleLocation(std::vector<std::string>& names, std::vector<int>& iconIndexes);
};

} // namespace taxi
