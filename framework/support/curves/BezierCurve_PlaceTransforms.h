#pragma once
// Places transforms along a curve, by even parameter steps or by a spacing
// walked along the curve. The automatic run is an authoring aid (only while
// the app is not playing); Place() runs it on request.
#include "framework/support/curves/BezierCurve.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace vashk {

enum class EPlacementMode { Percent = 0, Spacing = 1 };

class BezierCurve_PlaceTransforms : public engine::Behaviour {
public:
    struct SpacingInfos {
        float spacing = 1.0f;
        float step = 0.01f;
    };

    bool autoFill = true;
    engine::Ref<BezierCurve> bezierCurve;
    EPlacementMode placementMode = EPlacementMode::Percent;
    SpacingInfos spacing;
    std::vector<engine::Ref<engine::Transform>> transforms;
    std::vector<float> percents;

    float GetPercent(int index) const;
    void Place();
    void Update() override;
};

} // namespace vashk
