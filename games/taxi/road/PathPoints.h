#pragma once
// The data every road piece carries: its drivable path, the offsets that chain
// it to its neighbours, and the spots for roadside location tags.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace taxi {

class FollowPath;

class PathPoints : public engine::Behaviour {
public:
    engine::Ref<FollowPath> m_pathController;
    // From the anchor to the piece's position, and on to the next anchor.
    engine::Vector3 placeGap;
    engine::Vector3 nextPlaceGap;
    engine::Vector3 PointerPositionLeft;
    engine::Vector3 PointerPositionRight;
    engine::Vector3 PointerPositionLeftCrossing;
    engine::Vector3 PointerPositionRightCrossing;
    bool FixedLocationPointters = false;
    std::vector<engine::Vector3> FixedPoints = std::vector<engine::Vector3>(2);
    std::vector<int> FixedPointTypeIndex = std::vector<int>(2, 0);

    PathPoints() { SetReceivesFrameCallbacks(false); }

    // Nothing can drive on this piece afterwards.
    void DestroyTheFollowPath();
    engine::Vector3 ReturnPointerPositioin(bool Left, bool Crossing) const;
};

} // namespace taxi
