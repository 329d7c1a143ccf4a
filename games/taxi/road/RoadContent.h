#pragma once
// The road's own content, made in code: a template for every road piece id,
// the crossing templates, the decorations, the pick-up and drop-off lines,
// the start and finish lines, the last destination, and the small tables of
// the cities and the normal destinations. Templates are built as live
// objects under `holder`, which the scene keeps inactive.
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace taxi {

class LastDestinationControl;

class RoadContent {
public:
    static constexpr int PIECE_IDS = 49;
    static constexpr int CROSSING_ENTRIES = 43;
    static constexpr int LINE_KINDS = 5;
    static constexpr int CITIES = 13;
    static constexpr int NORMAL_DESTINATIONS = 10;

    // Entry and exit run of a piece (0 up, 1 down, 2 +x, 3 -x).
    static int EntryRun(int piece);
    static int ExitRun(int piece);
    // The piece ids the table uses (each has a template).
    static bool PieceUsed(int piece);
    // The crossing entries that exist.
    static bool CrossingUsed(int entry);

    struct Shape {
        engine::Vector3 placeGap;
        engine::Vector3 nextPlaceGap;
        // Half the piece's extent along x and y, about its position.
        engine::Vector2 half;
    };
    static Shape ShapeOf(int piece);

    // Indexed by piece id; empty for ids the table never uses. Piece 0
    // stands 6.5 below where the first piece goes.
    static std::vector<engine::Ref<engine::GameObject>> RoadTemplates(engine::Transform* holder);
    // Indexed by crossing entry; empty for entries that do not exist.
    static std::vector<engine::Ref<engine::GameObject>> CrossingTemplates(engine::Transform* holder);
    static std::vector<engine::Ref<engine::GameObject>> DecorationTemplates(engine::Transform* holder);
    static std::vector<engine::Ref<engine::GameObject>> PickUpLineTemplates(engine::Transform* holder);
    static std::vector<engine::Ref<engine::GameObject>> DropLineTemplates(engine::Transform* holder);
    // Scene objects: the start line (with its label) and the one "Finish".
    static engine::GameObject* StartLine();
    static engine::GameObject* FinishLine();
    // "Last Destination" (inactive until the road builder places it), its
    // name label cloned from `locationTag`.
    static engine::GameObject* LastDestinationTemplate(engine::Transform* holder, engine::GameObject* locationTag);
    static void FillDestinations(LastDestinationControl& destination);

    // The cities, by city index 0..12.
    static const std::vector<std::string>& CityNames();
    static const std::vector<engine::Color>& CityColors();
    static const std::vector<engine::Color>& CityBannerColors();
    // Monument names by city index, entry 13 the second New York monument.
    static const std::vector<std::string>& MonumentNames();
    // The passengers' calls, by passenger number.
    static const std::vector<std::string>& CallTexts();
};

} // namespace taxi
