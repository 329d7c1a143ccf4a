/*
 * Hands the current city's place names, in random order, to the tags found under this object's
 * children. The name and icon-index lists are passed as copies, shuffled together and dealt out in
 * child order, so the stored lists keep their order.
 */
#include "games/taxi/driving/LocationGenerator.h"

#include "games/taxi/driving/LocationControl.h"
#include "games/taxi/shell/GameCanvasControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace taxi {

LocationGenerator::LocationGenerator() = default;

const std::vector<std::string>& LocationGenerator::NamesOfCity(int city) const {
    // The result is a reference, so the empty list for unknown cities has to outlive the call.
    static const std::vector<std::string> none;
    switch (city) {
    case 0:
        return NewYorkLocations;
    case 1:
        return LondonLocations;
    case 2:
        return CairoLocations;
    case 3:
        return PisaLocations;
    case 4:
        return Paris_Locations;
    case 5:
        return SydneyLocations;
    case 6:
        return MoscowLocations;
    case 7:
        return AgraLocations;
    case 8:
        return SanFranciscoLocqtions;
    case 9:
        return BrazilLocations;
    case 10:
        return LosAngelesLocations;
    case 11:
        return SouthKoreaLocations;
    case 12:
        return WashingtonDCLocations;
    default:
        return none;
    }
}

void LocationGenerator::Start() {
    const GameCanvasControl* hud = GameCanvasControl::Instance.get();
    // Without a game canvas the names of city 0 are used.
    const int city = hud ? static_cast<int>(hud->City) : 0;
    assignlocationandName(NamesOfCity(city), Location_Index);
}

// A Fisher-Yates shuffle: with three names, place 0 draws from 0 to 2, place 1 from 1 to 2, and
// place 2 keeps what is left. The icon index moves along with its name, as long as both places
// exist in the icon list.
void LocationGenerator::ReshuffleLocation(std::vector<std::string>& names, std::vector<int>& iconIndexes) {
    const int n = static_cast<int>(names.size());
    for (int i = 0; i < n; ++i) {
        const int r = engine::Random::Range(i, n);
        std::swap(names[static_cast<std::size_t>(i)], names[static_cast<std::size_t>(r)]);
        if (r < static_cast<int>(iconIndexes.size()) && i < static_cast<int>(iconIndexes.size()))
            std::swap(iconIndexes[static_cast<std::size_t>(i)], iconIndexes[static_cast<std::size_t>(r)]);
    }
}

void LocationGenerator::assignlocationandName(std::vector<std::string> names, std::vector<int> iconIndexes) {
    ReshuffleLocation(names, iconIndexes);
    // With no names the tags stay untouched; going on would index an empty list and take a
    // remainder by zero.
    if (names.empty())
        return;
    std::size_t j = 0;
    engine::Transform* self = transform();
    for (int c = 0; c < self->childCount(); ++c) {
        LocationControl* tag = self->GetChild(c)->gameObject()->GetComponentInChildren<LocationControl>(true);
        // A child without a tag uses up no name.
        if (!tag)
            continue;
        std::shared_ptr<engine::Sprite> icon;
        if (j < iconIndexes.size()) {
            const int k = iconIndexes[j];
            // An icon index outside the sprite list leaves the icon null, while the name is still
            // set.
            if (k >= 0 && k < static_cast<int>(locationSprite.size()))
                icon = locationSprite[static_cast<std::size_t>(k)];
        }
        tag->setSpriteAndName(icon, names[j]);
        // Names repeat when tags outnumber them: three names over five tags are dealt 0, 1, 2, 0,
        // 1.
        j = (j + 1) % names.size();
    }
}

} // namespace taxi
