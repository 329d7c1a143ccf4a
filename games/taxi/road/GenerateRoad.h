#pragma once
// "Roads": lays the chosen level's pieces end to end (connectors before
// turns), places what each segment code asks for, groups the crossings into
// the stretches between drop-off points and closes the road with its end,
// the last drop-off point, the last destination and the finish. Its children
// are exactly the laid pieces in driving order.
#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
}

namespace taxi {

class CrossingControl;
class DropLineControl;
class GameCanvasControl;
class LastDestinationControl;
class LevelGenerator;
class LocationControl;
class LocationGenerator;
class ManSpawner;
class PickUpLineControl;
class TargetWalker;

class GenerateRoad : public engine::Behaviour {
public:
    static constexpr int SEGMENT_LISTS = 5;

    engine::Ref<LevelGenerator> LG;
    float initialGapY = 6.5f;
    std::vector<engine::Ref<engine::GameObject>> Roads = std::vector<engine::Ref<engine::GameObject>>(8);
    std::vector<engine::Ref<engine::GameObject>> crossings = std::vector<engine::Ref<engine::GameObject>>(1);
    engine::Ref<engine::GameObject> previousRoad;
    std::vector<int> RoadTypes;
    std::vector<int> crossingIndex;
    engine::Vector3 previousPlaceGap;
    engine::Vector3 currentRoadPlaceGap;
    std::vector<engine::Ref<engine::GameObject>> pickUpLines = std::vector<engine::Ref<engine::GameObject>>(4);
    std::vector<engine::Ref<engine::GameObject>> DropLines = std::vector<engine::Ref<engine::GameObject>>(4);
    std::vector<engine::Ref<engine::GameObject>> Decos = std::vector<engine::Ref<engine::GameObject>>(4);
    engine::Ref<engine::GameObject> PickUpPoints;
    engine::Ref<engine::GameObject> DropOffPoints;
    engine::Ref<engine::GameObject> Crossings;
    engine::Ref<engine::GameObject> Decorations;
    engine::Ref<engine::GameObject> EnemyCarsContainer;
    engine::Ref<GameCanvasControl> GCC;
    engine::Ref<ManSpawner> MS;
    engine::Ref<LastDestinationControl> LDC;
    engine::Ref<LocationControl> LocationPoint;
    engine::Ref<LocationGenerator> LoGe;
    engine::Ref<TargetWalker> Car;
    std::vector<engine::Ref<CrossingControl>> FirstCrossings;
    std::vector<engine::Ref<CrossingControl>> SeccondCrossings;
    std::vector<engine::Ref<CrossingControl>> ThirdCrossings;
    std::vector<engine::Ref<CrossingControl>> FourthCrossings;
    std::vector<engine::Ref<CrossingControl>> FifthCrossings;
    int RoadSegment = 0;

    GenerateRoad() { SetReceivesFrameCallbacks(false); }

    void DrawRoad();
    int GetCityInfoIndex() const;
    int GetLastLoctionIndex() const;
    void AssignCrosssings(engine::GameObject* crossing);
    void SpawnCarForSegment(int segmentNumber);
    void StopSpawnCarForSegment(int segmentNumber);

    // Turn piece id -> connector id; -1 for a piece that is no turn.
    static int ConnectorOf(int piece);
    static bool IsTurnPiece(int piece) { return ConnectorOf(piece) >= 0; }
    // The crossing list of a stretch, null outside 0..4.
    std::vector<engine::Ref<CrossingControl>>* SegmentList(int segmentNumber);

    // The draws of a build; tests seed it. The tags' shifts draw from their
    // own stream, so where the tags stand leaves the rest of a build alone.
    engine::Random random{0};
    engine::Random tagRandom{0};

private:
    engine::GameObject* LayPiece(int piece, bool chain);
    void PlaceCode(int piece, int code, engine::GameObject* laid);
    void PlaceCrossing(int templateIndex, int piece, int code, engine::GameObject* laid);
    void WireCrossing(engine::GameObject* crossing);
    void LayRoadEnd();
    // Location tags: a clone of the tag under the Location Generator, at
    // `at` (or where the clone was made when `at` is empty), its text
    // aligned right when `alignRight`.
    LocationControl* PlaceTag(const std::optional<engine::Vector3>& at, bool alignRight);
    void PlaceFirstTag(engine::GameObject* piece);
    void PlaceSegmentTag(std::size_t i, std::size_t count, engine::GameObject* laid);
    void PlaceEndTag(engine::GameObject* piece, int endPiece);

    bool crossingFlag = false;
    bool sideFlag = false;
    int pickUpCount = 0;
    int dropOffCount = 0;
};

} // namespace taxi
